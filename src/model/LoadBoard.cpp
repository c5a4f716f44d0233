#include "model/LoadBoard.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "model/BoardQueries.h"
#include "model/LargePageHeap.h"
#include "model/QueryRecords.h"
#include "model/ValueText.h"
#include "render/Renderer.h"

namespace orvane {

namespace {

constexpr const char* kNoOutline = "No fond the out line";

// The view state a load computes before it takes effect.
struct Fit {
  int32_t BoardScale = 0;
  double CentreX = 0, CentreY = 0, ExtentX = 0, ExtentY = 0;
};

// A board read completely, ready to replace the one shown.
struct LoadedBoard {
  Board board;
  Fit fit;
};

Result<Fit> FitBoard(const std::array<double, 4>& extents, float W, float H);

// Runs one query and fills an array from it; an empty result shows its message and
// leaves one all-zero placeholder record.
template <class Record, class ReadRows>
Result<std::vector<Record>> Fill(Viewer& v, const Tables& tables, std::string_view query,
                                 const char* emptyMessage, const RecordSettings& s,
                                 ReadRows readRows) {
  auto result = RunBoardQuery(tables, query);
  if (!result) return result.error();
  if (result->rows.empty()) {
    v.shell.ShowMessage(emptyMessage, MessageIcon::Critical);
    return std::vector<Record>(1);
  }
  return readRows(*result, s);
}

Result<LoadedBoard> ReadBoard(Viewer& v, const Tables& tables, const std::string& path);

LoadResult Fail(Viewer& v, const std::string& message) {
  v.shell.ShowMessage(message, MessageIcon::Critical);
  return {false, message};
}

std::string CantLoad(const std::string& path, const std::string& cause) {
  return "Can't load the board file " + path + ": " + cause;
}

// Makes a board read completely the one shown: its top side, fitted and centred.
void ShowLoaded(Viewer& v, const std::string& path, LoadedBoard loaded) {
  v.board = std::move(loaded.board);
  v.ShowTop = true;
  v.BoardScale = loaded.fit.BoardScale;
  v.CentreX = loaded.fit.CentreX;
  v.CentreY = loaded.fit.CentreY;
  v.ExtentX = loaded.fit.ExtentX;
  v.ExtentY = loaded.fit.ExtentY;
  v.shell.SetSideCaption("TOP");
  v.shell.SetWindowCaption(path);
  v.shell.SetStatusText("");  // the readout named a pin or nail of the board before
  const float W = v.Picture1.Width(), H = v.Picture1.Height();
  PanBy(v, static_cast<float>(W / 2 - v.CentreX), static_cast<float>(H / 2 - v.CentreY));
  DrawNavigatorThumbnail(v);
  v.shell.EnableAllControls();
  v.shell.FocusCanvas();
}

LoadResult LoadAndShow(Viewer& v, const std::string& path) {
  std::error_code ignored;
  if (path.empty() || !std::filesystem::is_regular_file(path, ignored))
    return Fail(v, "Can't find the file " + path);
  auto tables = v.readBoardFile(path);
  if (!tables) return Fail(v, CantLoad(path, tables.error().message));
  auto loaded = ReadBoard(v, *tables, path);
  if (!loaded) return Fail(v, loaded.error().message);
  ShowLoaded(v, path, std::move(*loaded));
  return {true, ""};
}

}  // namespace

LoadResult LoadBoard(Viewer& v, const std::string& path) {
  v.shell.SetBusyPointer(true);
  LoadResult result = LoadAndShow(v, path);
  // The tables and the board before are freed now; a large one leaves hundreds of MiB
  // in the heap, which go back to the system rather than stay resident.
  ReturnFreedMemory();
  v.shell.SetBusyPointer(false);
  return result;
}

namespace {

// Xmax, Xmin, Ymax, Ymin of the outline (file units, y negated), or the failure message.
Result<std::array<double, 4>> ReadExtents(const Tables& tables, const std::string& path) {
  auto extents = RunBoardQuery(tables, kExtentsQuery);
  if (!extents) return Error{CantLoad(path, extents.error().message)};
  std::array<double, 4> e{};
  for (size_t i = 0; i < e.size(); ++i) {
    auto number = extents->rows.empty() ? std::nullopt : NumberOf(extents->At(0, i));
    if (!number) return Error{kNoOutline};
    e[i] = *number;
  }
  return e;
}

// The outline points at the fitted scale, or the failure message.
Result<std::vector<OutlinePoint>> ReadOutlineOf(const Tables& tables, const std::string& path,
                                                int32_t scale) {
  auto outline = RunBoardQuery(tables, kOutlineQuery);
  if (!outline) return Error{CantLoad(path, outline.error().message)};
  if (outline->rows.empty()) return Error{kNoOutline};
  auto points = ReadOutline(*outline, scale);
  if (!points) return Error{CantLoad(path, points.error().message)};
  return points;
}

// Fills the six arrays of the two sides in query order; the failure message, if any.
std::optional<Error> ReadSides(Viewer& v, const Tables& tables, const std::string& path,
                               const RecordSettings& s, Board& b) {
  std::optional<Error> failed;
  auto fill = [&](auto& array, std::string_view query, const char* message, auto read) {
    if (failed) return;
    using Record = typename std::decay_t<decltype(array)>::value_type;
    auto records = Fill<Record>(v, tables, query, message, s, read);
    if (records) array = std::move(*records);
    else failed = Error{CantLoad(path, records.error().message)};
  };
  fill(b.TopPins, kTopPinsQuery, "No fond the Top pin", ReadPins);
  fill(b.BottomPins, kBottomPinsQuery, "No fond the  Bottom Pin  ", ReadPins);
  fill(b.TopParts, kTopPartsQuery, "No fond the Top Part ", ReadParts);
  fill(b.BottomParts, kBottomPartsQuery, "No fond the Bottom Part!", ReadParts);
  fill(b.BottomNails, kBottomNailsQuery, "No fond the Bottom nail", ReadNails);
  fill(b.TopNails, kTopNailsQuery, "No fond the Top Nail", ReadNails);
  return failed;
}

// Reads all seven arrays into a fresh board; the error is the message of the first
// failure. Nothing of v changes but the messages shown.
Result<LoadedBoard> ReadBoard(Viewer& v, const Tables& tables, const std::string& path) {
  auto extents = ReadExtents(tables, path);
  if (!extents) return extents.error();
  auto fit = FitBoard(*extents, v.Picture1.Width(), v.Picture1.Height());
  if (!fit) return Error{CantLoad(path, fit.error().message)};
  LoadedBoard out{{}, *fit};
  const int32_t scale = fit->BoardScale;
  auto outline = ReadOutlineOf(tables, path, scale);
  if (!outline) return outline.error();
  out.board.Outline = std::move(*outline);
  const RecordSettings s{scale, static_cast<double>(v.PartMargin) * scale / v.MarkSizeDivisor,
                   v.PinNailColour, v.PartColour};
  if (auto failed = ReadSides(v, tables, path, s, out.board)) return *failed;
  return out;
}

// The scale that fits the extents (Xmax, Xmin, Ymax, Ymin in file units, y negated) into
// W x H, reduced by a tenth for the margin; the centre at that scale.
Result<Fit> FitBoard(const std::array<double, 4>& e, float W, float H) {
  Fit fit;
  fit.ExtentX = e[0] - e[1];
  fit.ExtentY = e[2] - e[3];
  if (fit.ExtentX == 0) return Error{"the outline has no width (every point has the same x)"};
  if (fit.ExtentY == 0) return Error{"the outline has no height (every point has the same y)"};
  const double a = W / fit.ExtentX, b = H / fit.ExtentY;
  const double s = b > a ? a : b;
  const double scale = std::nearbyint(s);
  if (scale == 0) return Error{"the outline is too large to fit the drawing area"};
  if (!(scale <= std::numeric_limits<int32_t>::max()))
    return Error{"the outline is too small to fit the drawing area"};
  fit.BoardScale = static_cast<int32_t>(scale);
  // The canvas size in file units, divided in double precision.
  fit.ExtentX = static_cast<double>(W) / fit.BoardScale;
  fit.ExtentY = static_cast<double>(H) / fit.BoardScale;
  fit.BoardScale = static_cast<int32_t>(std::nearbyint(fit.BoardScale * 0.9));
  fit.CentreX = fit.BoardScale * ((e[0] + e[1]) / 2);
  fit.CentreY = fit.BoardScale * ((e[2] + e[3]) / 2);
  return fit;
}

}  // namespace
}  // namespace orvane
