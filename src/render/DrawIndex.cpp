#include "render/DrawIndex.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/MarkPixels.h"
#include "render/DrawGrid.h"
#include "render/MarkFigures.h"
#include "render/Palette.h"
#include "render/RecordMove.h"
#include "render/SpareThread.h"

namespace orvane {
namespace draw_index {

// Arrays smaller than this are drawn record by record: an index would not pay for itself.
constexpr size_t kSmallestArray = 4096;
// Beyond the canvas by this many pixels a figure leaves no pixel on it.
constexpr double kMarginPixels = 2;

// A record drawn as its figure from the frame: a pin's x, y, radius; a nail's x, y, left,
// top, right, bottom; a box's x2, y2, x1, y1.
struct Figure {
  int32_t record;
  std::array<float, 6> f;
};

// What a frame was made for: the view and the canvas's pixels, as Dots numbers them.
using FrameKey = std::array<double, 12>;

struct ArrayIndex {
  const void* data = nullptr;
  size_t size = 0;
  std::vector<size_t> chosen;  // the records sampled
  RecordSample sample;         // at the grid's build
  DrawGrid grid;
  RecordMove move;  // from the grid's build to now
  std::vector<int16_t> colours;
  std::vector<int32_t> watched;       // named by the array's list at the last redraw; sorted
  int16_t normal = 0;                 // the normal colour at the build
  std::vector<int32_t> baseColoured;  // not in the normal colour at the build
  std::vector<int32_t> labelled;      // not in the normal colour now; sorted
  bool indexed = false;               // the last redraw went through the index
  bool frameValid = false;
  RecordSample frameSample;
  FrameKey frameKey{};
  std::vector<int32_t> dotRecord;  // the pixels each record keeps, by record
  std::vector<int32_t> dotPixel;
  std::vector<Figure> figures;  // by record
};

}  // namespace draw_index

struct DrawIndexes {
  std::array<draw_index::ArrayIndex, 6> arrays;
  std::vector<uint64_t> seen;  // one bit a record
  // Per side, per pixel, the last record drawing it; -1 none. One a side, so that both
  // sides' frames can be made at once.
  std::array<std::vector<int32_t>, 2> winner;
  // Makes the other side's frames while this thread makes the shown side's.
  SpareThread beside;
};

namespace draw_index {
namespace {

Area AreaOf(const PinRecord& r) {
  return {r.X, r.Y, r.X, r.Y};
}
Area AreaOf(const NailRecord& r) {
  return {r.X, r.Y, r.X, r.Y};
}
Area AreaOf(const PartBox& p) {
  return {std::min(p.X1, p.X2), std::min(p.Y1, p.Y2), std::max(p.X1, p.X2), std::max(p.Y1, p.Y2)};
}
// The positions a record's sample takes: a mark's centre, a box's two corners.
template <class Add>
void PointsOf(const PinRecord& r, Add add) {
  add(r.X, r.Y);
}
template <class Add>
void PointsOf(const NailRecord& r, Add add) {
  add(r.X, r.Y);
}
template <class Add>
void PointsOf(const PartBox& p, Add add) {
  add(p.X1, p.Y1), add(p.X2, p.Y2);
}

template <class Record>
RecordSample SampleOf(const std::vector<Record>& records, const std::vector<size_t>& chosen) {
  return RecordSample::Of(chosen, [&](size_t i, auto add) { PointsOf(records[i], add); });
}

// The decimal indices of a highlight list that are indices of the array, sorted.
std::vector<int32_t> ListedIndices(std::string_view list, size_t size) {
  std::vector<int32_t> out;
  const char* p = list.data();
  const char* end = p + list.size();
  while (p < end) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    int64_t value = -1;
    const auto [next, error] = std::from_chars(p, end, value);
    if (error == std::errc() && value >= 0 && static_cast<uint64_t>(value) < size)
      out.push_back(static_cast<int32_t>(value));
    p = next;
    while (p < end && *p != ' ') ++p;
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<int32_t> SortedUnion(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  std::vector<int32_t> out;
  out.reserve(a.size() + b.size());
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

std::vector<int32_t> NotIn(const std::vector<int16_t>& colours, int16_t normal) {
  std::vector<int32_t> out;
  for (size_t i = 0; i < colours.size(); ++i)
    if (colours[i] != normal) out.push_back(static_cast<int32_t>(i));
  return out;
}

// Brings the index up to the array as it is now; gives the array's sample of now.
template <class Record>
RecordSample Refresh(ArrayIndex& index, const std::vector<Record>& records, std::string_view list,
                     int16_t normal) {
  RecordSample now;
  std::optional<RecordMove> move;
  if (index.data == records.data() && index.size == records.size() && index.normal == normal) {
    now = SampleOf(records, index.chosen);
    move = index.sample.MovedTo(now);
  }
  if (!move) {
    index = ArrayIndex{};
    index.data = records.data(), index.size = records.size();
    index.chosen = RecordSample::Choose(records.size());
    now = SampleOf(records, index.chosen);
    index.sample = now;
    index.grid = DrawGrid::Build(records.size(), [&](size_t i) { return AreaOf(records[i]); });
    index.colours.resize(records.size());
    for (size_t i = 0; i < records.size(); ++i) index.colours[i] = records[i].Colour;
    index.normal = normal;
    index.baseColoured = NotIn(index.colours, normal);
    move = RecordMove{};
  }
  index.move = *move;
  // What the list names now and what it named at the last redraw: a record that left it
  // has been given the normal colour, and keeps it until the list names it again.
  const std::vector<int32_t> listed = ListedIndices(list, records.size());
  for (const int32_t i : SortedUnion(index.watched, listed))
    index.colours[static_cast<size_t>(i)] = records[static_cast<size_t>(i)].Colour;
  index.watched = listed;
  index.labelled.clear();
  for (const int32_t i : SortedUnion(index.baseColoured, listed))
    if (index.colours[static_cast<size_t>(i)] != normal) index.labelled.push_back(i);
  return now;
}

// Whether the figure over [left, right] x [top, bottom] (twips, either order) may leave a
// pixel on the canvas.
bool MayShow(const PixelGrid& grid, double x1, double y1, double x2, double y2) {
  const double s = grid.pixelsPerTwip, m = kMarginPixels;
  return std::min(x1, x2) * s <= grid.columns + m && std::max(x1, x2) * s >= -m &&
         std::min(y1, y2) * s <= grid.rows + m && std::max(y1, y2) * s >= -m;
}

void AddDot(ArrayIndex& index, int32_t record, int32_t pixel) {
  index.dotRecord.push_back(record), index.dotPixel.push_back(pixel);
}

void AddDots(ArrayIndex& index, int32_t record, const MarkPixels& mark) {
  for (int k = 0; k < mark.count; ++k) {
    const int32_t pixel = mark.pixel[static_cast<size_t>(k)];
    if (std::find(mark.pixel.begin(), mark.pixel.begin() + k, pixel) == mark.pixel.begin() + k)
      AddDot(index, record, pixel);
  }
}

// The outline's pixels, each once.
void AddDots(ArrayIndex& index, int32_t record, const PixelBox& box, const PixelGrid& grid) {
  const auto at = [&](int column, int row) { AddDot(index, record, grid.Index(column, row)); };
  for (int c = box.left; c <= box.right; ++c) {
    at(c, box.top);
    if (box.bottom != box.top) at(c, box.bottom);
  }
  for (int r = box.top + 1; r < box.bottom; ++r) {
    at(box.left, r);
    if (box.right != box.left) at(box.right, r);
  }
}

// How each record is drawn in the frame: as dots, as its figure, or not at all.
void Classify(ArrayIndex& index, const Paint& p, const PixelGrid& grid,
              const std::vector<PinRecord>& pins) {
  const float radius = F(MarkSize(p.v));
  const float width = p.canvas.Width(), height = p.canvas.Height();
  MarkPixels mark;
  for (size_t i = 0; i < pins.size(); ++i) {
    const PinRecord& pin = pins[i];
    if (!PinShown(width, height, pin)) continue;
    const auto record = static_cast<int32_t>(i);
    if (CircleAsPixels(grid, F(pin.X), F(pin.Y), radius, mark))
      AddDots(index, record, mark);
    else
      index.figures.push_back({record, {F(pin.X), F(pin.Y), radius}});
  }
}
void Classify(ArrayIndex& index, const Paint& p, const PixelGrid& grid,
              const std::vector<NailRecord>& nails) {
  const double d = F(MarkSize(p.v));
  MarkPixels mark;
  for (size_t i = 0; i < nails.size(); ++i) {
    const NailFigure n = NailFigureOf(nails[i], d);
    const auto record = static_cast<int32_t>(i);
    if (DiamondAsPixels(grid, n.x, n.y, n.left, n.top, n.right, n.bottom, mark))
      AddDots(index, record, mark);
    else if (MayShow(grid, n.left, n.top, n.right, n.bottom))
      index.figures.push_back({record, {n.x, n.y, n.left, n.top, n.right, n.bottom}});
  }
}
void Classify(ArrayIndex& index, const Paint&, const PixelGrid& grid,
              const std::vector<PartBox>& parts) {
  PixelBox box;
  for (size_t i = 0; i < parts.size(); ++i) {
    const BoxFigure b = BoxFigureOf(parts[i]);
    const auto record = static_cast<int32_t>(i);
    if (BoxAsPixels(grid, b.x2, b.y2, b.x1, b.y1, box))
      AddDots(index, record, box, grid);
    else if (MayShow(grid, b.x1, b.y1, b.x2, b.y2))
      index.figures.push_back({record, {b.x2, b.y2, b.x1, b.y1}});
  }
}

void DrawFigure(DrawingSurface& canvas, DrawLayer layer, const Figure& fig, Rgb colour) {
  const auto& f = fig.f;
  if (layer == DrawLayer::Pins) canvas.Circle(f[0], f[1], f[2], colour);
  if (layer == DrawLayer::Nails)
    DrawNailFigure(canvas, {f[0], f[1], f[2], f[3], f[4], f[5]}, colour);
  if (layer == DrawLayer::Parts) DrawBoxFigure(canvas, {f[0], f[1], f[2], f[3]}, colour);
}

FrameKey KeyOf(const Paint& p, const PixelGrid& grid) {
  const Viewer& v = p.v;
  return {static_cast<double>(v.view.BoardScale),
          static_cast<double>(v.settings.MarkSizeDivisor),
          v.view.CentreX,
          v.view.CentreY,
          p.canvas.Width(),
          p.canvas.Height(),
          grid.pixelsPerTwip,
          static_cast<double>(grid.columns),
          static_cast<double>(grid.rows),
          static_cast<double>(grid.origin),
          static_cast<double>(grid.RowStride()),
          static_cast<double>(grid.step)};
}

// The frame of the view: each record's pixels or figure, and of the pixels only those
// that no later record of the array draws over.
template <class Record>
void MakeFrame(DrawIndexes& all, ArrayIndex& index, const Paint& p, const PixelGrid& grid,
               const std::vector<Record>& records) {
  index.dotRecord.clear(), index.dotPixel.clear(), index.figures.clear();
  Classify(index, p, grid, records);
  std::vector<int32_t>& winner = all.winner[p.top ? 1 : 0];
  // Every pixel of the grid is numbered below its rows times their stride.
  winner.resize(static_cast<size_t>(grid.RowStride()) * static_cast<size_t>(grid.rows), -1);
  const size_t n = index.dotPixel.size();
  for (size_t k = 0; k < n; ++k)
    winner[static_cast<size_t>(index.dotPixel[k])] = index.dotRecord[k];
  size_t kept = 0;
  for (size_t k = 0; k < n; ++k) {
    if (winner[static_cast<size_t>(index.dotPixel[k])] != index.dotRecord[k]) continue;
    index.dotRecord[kept] = index.dotRecord[k], index.dotPixel[kept] = index.dotPixel[k];
    ++kept;
  }
  index.dotRecord.resize(kept), index.dotPixel.resize(kept);
  for (const int32_t pixel : index.dotPixel) winner[static_cast<size_t>(pixel)] = -1;
}

// Draws the frame in index order: the dots and figures of the records, every one in the
// normal colour as it carries no label, and in their place the labelled records the plain
// way.
void DrawFrame(ArrayIndex& index, const Paint& p, DrawLayer layer,
               const std::function<void(size_t)>& draw) {
  const Rgb colour = PaletteColour(index.normal);
  const std::vector<int32_t>& records = index.dotRecord;
  const std::vector<Figure>& figures = index.figures;
  const std::vector<int32_t>& labelled = index.labelled;
  constexpr int32_t kEnd = INT32_MAX;
  size_t d = 0, f = 0, l = 0;
  for (;;) {
    const int32_t fr = f < figures.size() ? figures[f].record : kEnd;
    const int32_t lr = l < labelled.size() ? labelled[l] : kEnd;
    const int32_t next = std::min(fr, lr);
    const size_t upTo = static_cast<size_t>(
        std::lower_bound(records.begin() + static_cast<ptrdiff_t>(d), records.end(), next) -
        records.begin());
    if (upTo > d) p.canvas.Dots(index.dotPixel.data() + d, upTo - d, colour);
    d = upTo;
    if (next == kEnd) break;
    if (lr == next) {
      draw(static_cast<size_t>(next));
      ++l;
      while (d < records.size() && records[d] == next) ++d;
      if (fr == next) ++f;
    } else {
      DrawFigure(p.canvas, layer, figures[f++], colour);
    }
  }
}

// Draws the records of the cells on screen and the labelled ones, in index order.
void DrawVisible(DrawIndexes& all, ArrayIndex& index, const Paint& p, const PixelGrid& grid,
                 const std::function<void(size_t)>& draw) {
  std::vector<uint64_t>& seen = all.seen;
  seen.assign((index.size + 63) / 64, 0);
  const double w = p.canvas.Width(), h = p.canvas.Height();
  const double margin = std::abs(MarkSize(p.v)) + kMarginPixels / grid.pixelsPerTwip +
                        1e-6 * (std::abs(w) + std::abs(h));
  index.grid.MarkMeeting(index.move, {-margin, -margin, w + margin, h + margin}, seen);
  for (const int32_t i : index.labelled)
    seen[static_cast<size_t>(i) >> 6] |= uint64_t{1} << (i & 63);
  for (size_t word = 0; word < seen.size(); ++word) {
    for (uint64_t bits = seen[word]; bits != 0; bits &= bits - 1)
      draw(word * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
  }
}

// The index of the layer's array of the side the painting draws.
ArrayIndex& IndexOf(const Paint& p, DrawLayer layer) {
  return p.cache.indexes->arrays[static_cast<size_t>(layer) * 2 + (p.top ? 1 : 0)];
}

// How a layer is drawn: record by record, the records of the cells on screen, or from its
// frame.
enum class Way { EveryRecord, Visible, Frame };

// Brings the layer's index and, while the marks are under a pixel, its frame up to the
// view; says how the layer is then drawn.
template <class Record>
Way Prepare(const Paint& p, DrawLayer layer, const std::vector<Record>& records,
            std::string_view list, int16_t normal, bool labelAll) {
  if (!p.cache.indexes) p.cache.indexes = std::make_shared<DrawIndexes>();
  DrawIndexes& all = *p.cache.indexes;
  ArrayIndex& index = IndexOf(p, layer);
  const PixelGrid grid = p.canvas.Pixels();
  index.indexed = false;
  if (records.size() < kSmallestArray || !(grid.pixelsPerTwip > 0) || labelAll ||
      records.size() > INT32_MAX)
    return Way::EveryRecord;
  const RecordSample now = Refresh(index, records, list, normal);
  index.indexed = true;
  if (!(std::abs(MarkSize(p.v)) * grid.pixelsPerTwip < 0.5)) return Way::Visible;
  const FrameKey key = KeyOf(p, grid);
  if (!index.frameValid || key != index.frameKey || !index.frameSample.SameAs(now)) {
    MakeFrame(all, index, p, grid, records);
    index.frameValid = true, index.frameKey = key, index.frameSample = now;
  }
  return Way::Frame;
}

template <class Record>
void DrawRecords(const Paint& p, DrawLayer layer, const std::vector<Record>& records,
                 std::string_view list, int16_t normal, bool labelAll,
                 const std::function<void(size_t)>& draw) {
  switch (Prepare(p, layer, records, list, normal, labelAll)) {
    case Way::EveryRecord:
      for (size_t i = 0; i < records.size(); ++i) draw(i);
      return;
    case Way::Visible:
      return DrawVisible(*p.cache.indexes, IndexOf(p, layer), p, p.canvas.Pixels(), draw);
    case Way::Frame: return DrawFrame(IndexOf(p, layer), p, layer, draw);
  }
}

// Calls use(records, highlight list, normal colour) with those of the layer of the side
// the painting draws.
template <class Use>
void WithLayer(const Paint& p, DrawLayer layer, const Use& use) {
  const Viewer& v = p.v;
  switch (layer) {
    case DrawLayer::Pins: return use(PaintPins(p), PaintPinHighlights(p), v.settings.PinNailColour);
    case DrawLayer::Parts: return use(PaintParts(p), PaintPartHighlights(p), v.settings.PartColour);
    case DrawLayer::Nails:
      return use(PaintNails(p), PaintNailHighlights(p), v.settings.PinNailColour);
  }
}

// What DrawLayerRecords of each of the side's layers prepares before it draws.
void PrepareSide(const Paint& p) {
  for (const DrawLayer layer : {DrawLayer::Pins, DrawLayer::Parts, DrawLayer::Nails}) {
    const bool labelAll = layer == DrawLayer::Parts && p.v.controls.chkShowPartName;
    WithLayer(p, layer, [&](const auto& records, const auto& list, int16_t normal) {
      Prepare(p, layer, records, list, normal, labelAll);
    });
  }
}

}  // namespace
}  // namespace draw_index

void DrawLayerRecords(const Paint& p, DrawLayer layer, bool labelAll,
                      const std::function<void(size_t)>& draw) {
  draw_index::WithLayer(p, layer, [&](const auto& records, const auto& list, int16_t normal) {
    draw_index::DrawRecords(p, layer, records, list, normal, labelAll, draw);
  });
}

void PrepareBothSides(const Viewer& v, DrawCache& cache, DrawingSurface& shown, bool shownTop,
                      DrawingSurface& other, const std::function<void()>& meanwhile) {
  if (!cache.indexes) cache.indexes = std::make_shared<DrawIndexes>();
  // The navigator is no part of a layer's records: either surface stands for it.
  const Paint shownSide{v, shown, shown, cache, shownTop};
  const Paint otherSide{v, other, other, cache, !shownTop};
  SpareThread& beside = cache.indexes->beside;
  if (!beside.Start([&otherSide] { draw_index::PrepareSide(otherSide); }))
    draw_index::PrepareSide(otherSide);  // no thread to be had: this one does it first
  try {
    if (meanwhile) meanwhile();
    draw_index::PrepareSide(shownSide);
  } catch (...) {
    beside.Wait();  // the other side's work refers to this frame's paintings
    throw;
  }
  beside.Wait();
}

void VisitColoured(const Paint& p, DrawLayer layer, const std::function<void(size_t)>& visit) {
  const auto count = [&]() -> size_t {
    switch (layer) {
      case DrawLayer::Pins: return PaintPins(p).size();
      case DrawLayer::Parts: return PaintParts(p).size();
      case DrawLayer::Nails: return PaintNails(p).size();
    }
    return 0;
  };
  const draw_index::ArrayIndex* index =
      p.cache.indexes ? &p.cache.indexes->arrays[static_cast<size_t>(layer) * 2 + (p.top ? 1 : 0)]
                      : nullptr;
  if (index != nullptr && index->indexed) {
    for (const int32_t i : index->labelled) visit(static_cast<size_t>(i));
    return;
  }
  for (size_t i = 0, n = count(); i < n; ++i) visit(i);
}

}  // namespace orvane
