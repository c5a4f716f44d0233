#include "render/LabelLayout.h"

#include <cmath>
#include <unordered_map>

namespace orvane {

namespace {

struct Rect {
  float left, top, right, bottom;
  bool Overlaps(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// The placed labels by the cells of a grid they touch, so that a new label is tested
// against its neighbours only.
class PlacedLabels {
 public:
  explicit PlacedLabels(float cell) : cell_(cell) {}

  bool Free(const Rect& r) const {
    bool free = true;
    ForCells(r, [&](int64_t key) {
      const auto found = cells_.find(key);
      if (found == cells_.end()) return;
      for (const size_t i : found->second)
        if (rects_[i].Overlaps(r)) free = false;
    });
    return free;
  }

  void Add(const Rect& r) {
    rects_.push_back(r);
    ForCells(r, [&](int64_t key) { cells_[key].push_back(rects_.size() - 1); });
  }

 private:
  template <class Visit>
  void ForCells(const Rect& r, Visit visit) const {
    const auto at = [this](float v) { return static_cast<int64_t>(std::floor(v / cell_)); };
    for (int64_t cx = at(r.left); cx <= at(r.right); ++cx)
      for (int64_t cy = at(r.top); cy <= at(r.bottom); ++cy) visit(cx * 1000003 + cy);
  }

  float cell_;
  std::vector<Rect> rects_;
  std::unordered_map<int64_t, std::vector<size_t>> cells_;
};

}  // namespace

size_t PrintLabels(DrawingSurface& surface, const std::vector<WantedLabel>& labels) {
  const float h = surface.TextHeight();
  const float gap = h / 3;
  PlacedLabels placed(h * 4);
  size_t leftOut = 0;
  for (const WantedLabel& label : labels) {
    if (!(label.x < surface.Width() && label.y < surface.Height() && label.x > -h * 20 &&
          label.y > -h * 2))
      continue;
    const float w = surface.TextWidth(label.text);
    // Its own place first, then above right, above left, below left, below right, and the
    // same again a label's height further out.
    const float offsets[][2] = {{0, 0},
                                {gap, -h - gap},
                                {-w - gap, -h - gap},
                                {-w - gap, gap},
                                {gap, h + gap},
                                {gap + h, -2 * h - gap},
                                {-w - gap - h, -2 * h - gap},
                                {-w - gap - h, h + gap},
                                {gap + h, 2 * h + gap}};
    bool done = false;
    for (const auto& offset : offsets) {
      const float x = label.x + offset[0], y = label.y + offset[1];
      const Rect r{x, y, x + w, y + h};
      if (!placed.Free(r)) continue;
      placed.Add(r);
      if (offset[0] != 0 || offset[1] != 0) {
        // The leader runs from the mark to the label's nearest corner.
        const float cx = offset[0] > 0 ? x : x + w, cy = offset[1] > 0 ? y : y + h;
        surface.Line(label.x, label.y, cx, cy, surface.ForeColour());
      }
      surface.MoveTo(x, y);
      surface.Print(label.text);
      done = true;
      break;
    }
    leftOut += !done;
  }
  return leftOut;
}

}  // namespace orvane
