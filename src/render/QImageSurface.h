#pragma once
// The drawing surface of the canvas and navigator: a QImage in device pixels, addressed
// in twips.

#include <QImage>

#include "render/DrawingSurface.h"

namespace orvane {

class QImageSurface : public DrawingSurface {
 public:
  QImageSurface() = default;
};

}  // namespace orvane
