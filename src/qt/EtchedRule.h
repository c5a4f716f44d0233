#pragma once
// An etched horizontal rule across its parent: a dark line and a light line just below.

#include <QColor>
#include <QWidget>

namespace orvane {

class EtchedRule : public QWidget {
 public:
  struct Style {
    QColor dark, light;
    int lightWidth = 1;  // pixels
  };

  // Spans the parent's width from darkY (twips) to the light line at lightY (twips).
  EtchedRule(QWidget* parent, int darkY, int lightY, const Style& style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Style style_;
  int lightOffset_;  // pixels from the dark line down to the light one
};

}  // namespace orvane
