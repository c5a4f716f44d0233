#pragma once
// The views of both sides at once: the other side drawn faint under the shown one
// (see-through), or the canvas split into two panes, the shown side on the left and the
// other side on the right, mirrored as a turn would show it (both sides).
//
// The core sees the canvas through a PaneSurface. With one side shown it passes every
// call through. With both sides shown it is the left pane between redraws, so that the
// fit, zoom, turn, pan, finds and hit tests all work on the pane as they do on the whole
// canvas; the other pane is the same view with the side flag flipped and the surface
// mirrored onto the right pane, so that no record is copied.

#include <cstdint>
#include <string>
#include <vector>

#include "model/DrawingSurface.h"

namespace orvane {

enum class SideView { OneSide, SeeThrough, BothSides };

// Where the calls of a PaneSurface land on the surface it stands for.
enum class PaneMode {
  Whole,  // the whole surface, unchanged
  Left,   // the left pane, unmirrored
  Right,  // the right pane, mirrored left to right within it
};

// The geometry of the two panes on a surface of the given width (twips) and pixels: the
// pane's width, and where the right pane starts. On a surface of pixels both are whole
// pixels, with a divider of kDividerPixels between them.
struct PaneGeometry {
  double width = 0;
  double rightLeft = 0;
};
inline constexpr int kDividerPixels = 2;
inline constexpr double kDividerTwips = 30;
PaneGeometry PanesOf(double width, const PixelGrid& grid);

// A drawing surface that stands for one pane of another, or for the whole of it. In the
// faint mode the surface draws at low contrast and text is left out: the other side seen
// through.
class PaneSurface final : public DrawingSurface {
 public:
  explicit PaneSurface(DrawingSurface& target) : target_(&target) {}
  PaneSurface(const PaneSurface&) = delete;
  PaneSurface& operator=(const PaneSurface&) = delete;

  DrawingSurface& Target() const { return *target_; }
  PaneMode Mode() const { return mode_; }
  void SetMode(PaneMode mode) { mode_ = mode; }
  bool Faint() const { return faint_; }

  // Where a point of the pane lies on the surface, and back.
  double ToTarget(double x) const;
  double FromTarget(double x) const;
  // The pane geometry on the surface as it is now.
  PaneGeometry Panes() const { return PanesOf(target_->Width(), target_->Pixels()); }

  float Width() const override;
  float Height() const override { return target_->Height(); }
  Rgb ForeColour() const override { return target_->ForeColour(); }
  void Clear() override { target_->Clear(); }
  void SetBackgroundPicture(PictureRef picture) override {
    target_->SetBackgroundPicture(std::move(picture));
  }
  PictureRef Snapshot() override { return target_->Snapshot(); }
  bool KeepsPictures() const override { return target_->KeepsPictures(); }
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Diamond(float x, float y, float left, float top, float right, float bottom,
               Rgb colour) override;
  void Box(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Circle(float x, float y, float radius, Rgb colour) override;
  void Print(const std::string& text) override;
  void PaintPicture(const PictureRef& picture, float x, float y, float width, float height,
                    float srcX, float srcY, float srcWidth, float srcHeight) override;
  PixelGrid Pixels() const override;
  void Dots(const int32_t* pixels, size_t count, Rgb colour) override;
  float CurrentX() const override;
  float CurrentY() const override { return target_->CurrentY(); }
  void MoveTo(float x, float y) override;
  // In the pane's own columns, kept on the surface's.
  void ClipColumns(float left, float right) override;
  void EndClip() override { target_->EndClip(); }
  void SetFaint(bool faint) override;
  float TextWidth(const std::string& text) const override { return target_->TextWidth(text); }
  float TextHeight() const override { return target_->TextHeight(); }

 private:
  float X(float x) const { return static_cast<float>(ToTarget(x)); }

  DrawingSurface* target_;
  PaneMode mode_ = PaneMode::Whole;
  bool faint_ = false;
};

// Keeps what is drawn through a pane inside its pane of the surface while it lives, so that
// no label or figure of one side reaches into the other's pane.
class PaneClip {
 public:
  explicit PaneClip(PaneSurface& pane);
  ~PaneClip();
  PaneClip(const PaneClip&) = delete;
  PaneClip& operator=(const PaneClip&) = delete;

 private:
  PaneSurface* pane_ = nullptr;  // none while the pane is the whole surface
};

// The state of the views of both sides, one field of the viewer.
struct SideViews {
  explicit SideViews(DrawingSurface& canvas) : canvas(canvas) {}

  SideView view = SideView::OneSide;
  // What the viewer draws on and measures: the canvas, or its left pane.
  PaneSurface canvas;
  // The side flag is flipped for the other side's pane (a gesture in it, or its drawing).
  bool swapped = false;
  // The last press fell in the right pane: the drag or click it starts stays there.
  bool pressInRight = false;
};

// The text a readout ends with to name its side, while both sides are shown ("" else).
std::string SideNote(const SideViews& sides, bool top);

}  // namespace orvane
