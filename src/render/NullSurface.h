#pragma once
// A DrawingSurface of a given size that draws nothing: for loading and measuring a board
// without a window (ovdtool info, benchmarks). It keeps only the current position.

#include <memory>

#include "model/DrawingSurface.h"

namespace orvane {

class NullSurface : public DrawingSurface {
 public:
  NullSurface(float width, float height) : width_(width), height_(height) {}

  float Width() const override { return width_; }
  float Height() const override { return height_; }
  Rgb ForeColour() const override { return {}; }
  void Clear() override { x_ = y_ = 0; }
  void SetBackgroundPicture(PictureRef) override {}
  PictureRef Snapshot() override { return std::make_shared<const Picture>(); }
  void Line(float, float, float x2, float y2, Rgb) override { x_ = x2, y_ = y2; }
  void Box(float, float, float x2, float y2, Rgb) override { x_ = x2, y_ = y2; }
  void Circle(float x, float y, float, Rgb) override { x_ = x, y_ = y; }
  void Print(const std::string&) override {}
  void PaintPicture(const PictureRef&, float, float, float, float, float, float, float,
                    float) override {}
  void ClipColumns(float, float) override {}
  void EndClip() override {}
  void SetFaint(bool) override {}
  float CurrentX() const override { return x_; }
  void MoveTo(float x, float y) override { x_ = x, y_ = y; }
  float CurrentY() const override { return y_; }

 private:
  float width_, height_;
  float x_ = 0, y_ = 0;
};

}  // namespace orvane
