#include "model/ReadBoard.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "model/BoardQueries.h"
#include "model/QueryRecords.h"
#include "model/ValueText.h"

namespace orvane {

namespace {

constexpr const char* kNoOutline = "No fond the out line";

// Runs one query and fills an array from it; an empty result adds its message and leaves
// one all-zero placeholder record.
template <class Record, class ReadRows>
Result<std::vector<Record>> Fill(std::vector<std::string>& notices, const Tables& tables,
                                 std::string_view query, const char* emptyMessage,
                                 const RecordSettings& s, ReadRows readRows) {
  auto result = RunBoardQuery(tables, query);
  if (!result) return result.error();
  if (result->rows.empty()) {
    notices.push_back(emptyMessage);
    return std::vector<Record>(1);
  }
  return readRows(*result, s);
}

// Xmax, Xmin, Ymax, Ymin of the outline (file units, y negated), or the failure message.
Result<std::array<double, 4>> ReadExtents(const Tables& tables, const std::string& path) {
  auto extents = RunBoardQuery(tables, kExtentsQuery);
  if (!extents) return Error{CantLoadMessage(path, extents.error().message)};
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
  if (!outline) return Error{CantLoadMessage(path, outline.error().message)};
  if (outline->rows.empty()) return Error{kNoOutline};
  auto points = ReadOutline(*outline, scale);
  if (!points) return Error{CantLoadMessage(path, points.error().message)};
  return points;
}

// Fills the six arrays of the two sides in query order; the failure message, if any.
Status ReadSides(std::vector<std::string>& notices, const Tables& tables, const std::string& path,
                 const RecordSettings& s, Board& b) {
  Status failed = Status::Ok();
  auto fill = [&](auto& array, std::string_view query, const char* message, auto read) {
    if (!failed.ok()) return;
    using Record = typename std::decay_t<decltype(array)>::value_type;
    auto records = Fill<Record>(notices, tables, query, message, s, read);
    if (records)
      array = std::move(*records);
    else
      failed = Error{CantLoadMessage(path, records.error().message)};
  };
  fill(b.TopPins, kTopPinsQuery, "No fond the Top pin", ReadPins);
  fill(b.BottomPins, kBottomPinsQuery, "No fond the  Bottom Pin  ", ReadPins);
  fill(b.TopParts, kTopPartsQuery, "No fond the Top Part ", ReadParts);
  fill(b.BottomParts, kBottomPartsQuery, "No fond the Bottom Part!", ReadParts);
  fill(b.BottomNails, kBottomNailsQuery, "No fond the Bottom nail", ReadNails);
  fill(b.TopNails, kTopNailsQuery, "No fond the Top Nail", ReadNails);
  return failed;
}

}  // namespace

// Reduced by a tenth for the margin.
Result<BoardFit> FitBoard(const std::array<double, 4>& e, float W, float H) {
  BoardFit fit;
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

RecordSettings RecordSettingsAt(const ReadSettings& s, int32_t scale) {
  return {scale, static_cast<double>(s.PartMargin) * scale / s.MarkSizeDivisor, s.PinNailColour,
          s.PartColour};
}

Result<LoadedBoard> ReadOutlineAndFit(const Tables& tables, const std::string& path,
                                      const ReadSettings& settings) {
  auto extents = ReadExtents(tables, path);
  if (!extents) return extents.error();
  // An extent that is not finite comes of a point that is not: the outline's reading
  // names its row.
  for (const double e : *extents) {
    if (std::isfinite(e)) continue;
    auto outline = ReadOutlineOf(tables, path, 1);
    if (!outline) return outline.error();
    return Error{CantLoadMessage(path, "the outline's extent is not a finite number")};
  }
  auto fit = FitBoard(*extents, settings.canvasWidth, settings.canvasHeight);
  if (!fit) return Error{CantLoadMessage(path, fit.error().message)};
  auto outline = ReadOutlineOf(tables, path, fit->BoardScale);
  if (!outline) return outline.error();
  LoadedBoard out{{}, *fit};
  out.board.Outline = std::move(*outline);
  return out;
}

namespace {

Result<LoadedBoard> ReadAll(std::vector<std::string>& notices, const Tables& tables,
                            const std::string& path, const ReadSettings& settings) {
  auto out = ReadOutlineAndFit(tables, path, settings);
  if (!out) return out;
  const RecordSettings s = RecordSettingsAt(settings, out->fit.BoardScale);
  if (Status failed = ReadSides(notices, tables, path, s, out->board); !failed.ok())
    return failed.error();
  return out;
}

}  // namespace

BoardReading ReadBoard(const Tables& tables, const std::string& path, const ReadSettings& s) {
  std::vector<std::string> notices;
  Result<LoadedBoard> board = ReadAll(notices, tables, path, s);
  return {std::move(notices), std::move(board)};
}

std::string CantLoadMessage(const std::string& path, const std::string& cause) {
  return "Can't load the board file " + path + ": " + cause;
}

}  // namespace orvane
