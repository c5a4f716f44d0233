#pragma once
// The view of the board: the side shown, the scale and centre the drawing works with, and
// the exact map between the file's units and the canvas that every pan, zoom and turn keeps.

#include <cstdint>

#include "model/DrawingSurface.h"
#include "model/FileFrame.h"

namespace orvane {

struct View {
  bool ShowTop = false;
  // Canvas twips per file unit, rounded after a zoom: what the drawing and the probes size
  // their marks by. Frame holds the exact scale.
  int32_t BoardScale = 250;
  double CentreX = 0;
  double CentreY = 0;
  double ExtentX = 0;
  double ExtentY = 0;
  // The file's units on the canvas as the view holds them now, kept by every rewrite.
  FileFrame Frame;
  FileFrame ThumbnailFrame;            // the file's units on the navigator's thumbnail
  PictureRef NavigatorImage;           // the thumbnail: the outline as the load drew it
  LengthUnit Unit = LengthUnit::File;  // what one file unit is, as View > Units says

  // A canvas point (twips) in the file's units, and back.
  FilePoint ToFile(double canvasX, double canvasY) const { return Frame.ToFile(canvasX, canvasY); }
  FilePoint ToCanvas(const FilePoint& at) const {
    return {Frame.CanvasX(at.x), Frame.CanvasY(at.y)};
  }
  // A length on the canvas (twips) in file units, and back, at the exact scale.
  double FileLength(double canvasLength) const { return canvasLength / Frame.CanvasPerFileUnit(); }
  double CanvasLength(double fileLength) const { return fileLength * Frame.CanvasPerFileUnit(); }
};

}  // namespace orvane
