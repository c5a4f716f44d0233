#pragma once
// Where the file's own units lie on the canvas now. A load places a record at
// (x * scale, -y * scale) and every pan, zoom and turn then rewrites the coordinates by a
// map of one axis at a time, so per axis the canvas value is an exact linear map of the
// file's value: canvas = scale * file + offset. The frame follows each rewrite with the
// same arithmetic, so it never drifts like the rounded BoardScale and always takes a canvas
// point back to the file's units and a file position onto the canvas.

#include <cmath>

namespace orvane {

// A position in the file's units, y as the file holds it (upwards).
struct FilePoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const FilePoint&, const FilePoint&) = default;
};

// What one file unit is, as the user says it; never guessed. File: not known, numbers stay
// in file units and say so.
enum class LengthUnit { File, Inch, Mil, Mm };

struct FileFrame {
  double scaleX = 1, offsetX = 0;   // canvas x = scaleX * file x + offsetX
  double scaleY = -1, offsetY = 0;  // canvas y = scaleY * file y + offsetY
  double fitScale = 1;              // the scale the load fitted the board at

  // The frame of records just read at the fitted scale, before the load centres them.
  static FileFrame AtLoad(double boardScale) { return {boardScale, 0, -boardScale, 0, boardScale}; }

  double CanvasX(double x) const { return scaleX * x + offsetX; }
  double CanvasY(double y) const { return scaleY * y + offsetY; }
  // 0 - v keeps a zero positive, as the file wrote it.
  double FileX(double canvasX) const { return 0.0 + (canvasX - offsetX) / scaleX; }
  double FileY(double canvasY) const { return 0.0 + (canvasY - offsetY) / scaleY; }
  FilePoint ToFile(double canvasX, double canvasY) const {
    return {FileX(canvasX), FileY(canvasY)};
  }

  // Canvas units per file unit: the exact scale of the view. Both axes keep the same size.
  double CanvasPerFileUnit() const { return std::abs(scaleY); }
  // The scale against the load's fit: 2 after one zoom in from it.
  double ZoomLevel() const { return fitScale > 0 ? CanvasPerFileUnit() / fitScale : 1; }
  // True while the picture is mirrored left to right (the bottom side shown).
  bool Mirrored() const { return (scaleX < 0) != (scaleY > 0); }

  // The rewrites of the coordinates, done to the frame: v -> c + (v - c) * f per axis ...
  void Zoom(double factor, double cx, double cy) {
    scaleX *= factor, offsetX = cx + (offsetX - cx) * factor;
    scaleY *= factor, offsetY = cy + (offsetY - cy) * factor;
  }
  // ... v -> v + d ...
  void Shift(double dx, double dy) { offsetX += dx, offsetY += dy; }
  // ... and x -> w - x.
  void Mirror(double width) { scaleX = -scaleX, offsetX = width - offsetX; }
};

}  // namespace orvane
