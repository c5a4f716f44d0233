#include "model/SideViews.h"

#include <algorithm>
#include <cmath>

namespace orvane {

PaneGeometry PanesOf(double width, const PixelGrid& grid) {
  if (grid.pixelsPerTwip > 0 && grid.columns > kDividerPixels) {
    const int pane = (grid.columns - kDividerPixels) / 2;
    return {pane / grid.pixelsPerTwip, (grid.columns - pane) / grid.pixelsPerTwip};
  }
  const double pane = std::max(0.0, (width - kDividerTwips) / 2);
  return {pane, width - pane};
}

double PaneSurface::ToTarget(double x) const {
  if (mode_ != PaneMode::Right) return x;
  const PaneGeometry panes = Panes();
  return panes.rightLeft + (panes.width - x);
}

double PaneSurface::FromTarget(double x) const {
  if (mode_ != PaneMode::Right) return x;
  const PaneGeometry panes = Panes();
  return panes.width - (x - panes.rightLeft);
}

float PaneSurface::Width() const {
  if (mode_ == PaneMode::Whole) return target_->Width();
  return static_cast<float>(Panes().width);
}

void PaneSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  target_->Line(X(x1), y1, X(x2), y2, colour);
}

void PaneSurface::Diamond(float x, float y, float left, float top, float right, float bottom,
                          Rgb colour) {
  // Mirrored, the left corner is the right one: the surface gets them in its own order.
  if (mode_ == PaneMode::Right)
    target_->Diamond(X(x), y, X(right), top, X(left), bottom, colour);
  else
    target_->Diamond(x, y, left, top, right, bottom, colour);
}

void PaneSurface::Box(float x1, float y1, float x2, float y2, Rgb colour) {
  target_->Box(X(x1), y1, X(x2), y2, colour);
}

void PaneSurface::Circle(float x, float y, float radius, Rgb colour) {
  target_->Circle(X(x), y, radius, colour);
}

void PaneSurface::ClipColumns(float left, float right) {
  const float a = X(left), b = X(right);
  target_->ClipColumns(std::min(a, b), std::max(a, b));
}

void PaneSurface::SetFaint(bool faint) {
  if (faint == faint_) return;
  faint_ = faint;
  target_->SetFaint(faint);
}

void PaneSurface::Print(const std::string& text) {
  if (!faint_) target_->Print(text);
}

void PaneSurface::PaintPicture(const PictureRef& picture, float x, float y, float width,
                               float height, float srcX, float srcY, float srcWidth,
                               float srcHeight) {
  if (mode_ == PaneMode::Right) {
    target_->PaintPicture(picture, X(x) - width, y, width, height, srcX + srcWidth, srcY, -srcWidth,
                          srcHeight);
    return;
  }
  target_->PaintPicture(picture, x, y, width, height, srcX, srcY, srcWidth, srcHeight);
}

// The pane's pixels numbered as the surface's: the right pane's column c is the surface's
// column right + columns - 1 - c.
PixelGrid PaneSurface::Pixels() const {
  PixelGrid grid = target_->Pixels();
  if (mode_ == PaneMode::Whole || !(grid.pixelsPerTwip > 0)) return grid;
  const PaneGeometry panes = Panes();
  grid.stride = grid.RowStride();
  grid.columns = static_cast<int>(std::lround(panes.width * grid.pixelsPerTwip));
  if (mode_ == PaneMode::Right) {
    const int right = static_cast<int>(std::lround(panes.rightLeft * grid.pixelsPerTwip));
    grid.origin += grid.step * (right + grid.columns - 1);
    grid.step = -grid.step;
  }
  return grid;
}

void PaneSurface::Dots(const int32_t* pixels, size_t count, Rgb colour) {
  target_->Dots(pixels, count, colour);
}

float PaneSurface::CurrentX() const {
  return static_cast<float>(FromTarget(target_->CurrentX()));
}

void PaneSurface::MoveTo(float x, float y) {
  target_->MoveTo(X(x), y);
}

PaneClip::PaneClip(PaneSurface& pane) {
  if (pane.Mode() == PaneMode::Whole) return;
  pane_ = &pane;
  pane.ClipColumns(0, pane.Width());
}

PaneClip::~PaneClip() {
  if (pane_) pane_->EndClip();
}

std::string SideNote(const SideViews& sides, bool top) {
  if (sides.view != SideView::BothSides) return {};
  return top ? "  Side:TOP" : "  Side:Bottom";
}

}  // namespace orvane
