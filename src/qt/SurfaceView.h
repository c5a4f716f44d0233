#pragma once
// A picture area of the main window (the canvas Picture1, the navigator picNavigate): a
// widget that owns a drawing surface kept at its own size and whose paint event only
// copies the surface's image.

#include <QWidget>
#include <memory>

#include "qt/QImageSurface.h"

namespace orvane {

class SurfaceView : public QWidget {
 public:
  explicit SurfaceView(QWidget* parent);
  ~SurfaceView() override;

  QImageSurface& Surface() { return *surface_; }

  // Brings the surface to the widget's size now. The window's layout calls it right
  // after placing the widget, so that it can draw before the widget's own resize event.
  void SyncSurfaceSize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::unique_ptr<QImageSurface> surface_;
};

}  // namespace orvane
