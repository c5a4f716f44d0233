#include "model/LoadBoard.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "model/BoardQueries.h"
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

// The settings a load reads, taken once.
struct Settings {
  int32_t scale;
  double partMargin;  // in canvas twips
  int16_t pinNailColour, partColour;
};

// Reads the cells of one result row, naming table, column and row in every failure.
class Cells {
 public:
  Cells(const QueryResult& r, size_t row) : r_(r), row_(row) {}

  Result<double> Number(size_t column) const {
    const Value& value = r_.At(row_, column);
    if (IsNull(value)) return Error{Where(column) + ": the value is empty (NULL)"};
    if (auto number = NumberOf(value)) return *number;
    return Error{Where(column) + ": \"" + TextOf(value) + "\" is not a number"};
  }

  // A number rounded half to even to a 16-bit integer.
  Result<int16_t> Int16(size_t column) const {
    auto number = Number(column);
    if (!number) return number.error();
    const double rounded = std::nearbyint(*number);
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
      return Error{Where(column) + ": " + NumberText(*number) + " is outside -32768..32767"};
    return static_cast<int16_t>(rounded);
  }

  std::string Text(size_t column) const { return TextOf(r_.At(row_, column)); }

 private:
  std::string Where(size_t column) const {
    std::string where = "table " + r_.table + ", column " + r_.columns[column];
    if (r_.tableRows[row_] != 0) return where + ", row " + std::to_string(r_.tableRows[row_]);
    return where + ", part \"" + TextOf(r_.At(row_, 0)) + "\"";
  }

  const QueryResult& r_;
  size_t row_;
};

// Every row is a heap block of its own; reading rows in order, ask for one a little ahead
// so that its values are there when it comes.
void FetchAhead(const QueryResult& r, size_t i) {
  constexpr size_t kAhead = 8;
  if (i + kAhead >= r.rows.size()) return;
  const Value* values = r.rows[i + kAhead]->data();
  __builtin_prefetch(values);
  __builtin_prefetch(values + 4);
}

// The indices of the named columns of a result, in the order asked.
template <size_t N>
Result<std::array<size_t, N>> ColumnsOf(const QueryResult& r,
                                        const std::array<const char*, N>& names) {
  std::array<size_t, N> found{};
  for (size_t i = 0; i < N; ++i) {
    auto column = r.Column(names[i]);
    if (!column) return Error{"table " + r.table + " has no column " + names[i]};
    found[i] = *column;
  }
  return found;
}

Result<Fit> FitBoard(const std::array<double, 4>& extents, float W, float H);
Result<std::vector<OutlinePoint>> ReadOutline(const QueryResult& r, int32_t scale);
Result<std::vector<PinRecord>> ReadPins(const QueryResult& r, const Settings& s);
Result<std::vector<PartBox>> ReadParts(const QueryResult& r, const Settings& s);
Result<std::vector<NailRecord>> ReadNails(const QueryResult& r, const Settings& s);

// Runs one query and fills an array from it; an empty result shows its message and
// leaves one all-zero placeholder record.
template <class Record, class ReadRows>
Result<std::vector<Record>> Fill(Viewer& v, const Tables& tables, std::string_view query,
                                 const char* emptyMessage, const Settings& s,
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
                               const Settings& s, Board& b) {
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
  const Settings s{scale, static_cast<double>(v.PartMargin) * scale / v.MarkSizeDivisor,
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

Result<std::vector<OutlinePoint>> ReadOutline(const QueryResult& r, int32_t scale) {
  auto c = ColumnsOf<3>(r, {"x", "y", "r"});
  if (!c) return c.error();
  std::vector<OutlinePoint> points(r.rows.size());
  for (size_t i = 0; i < points.size(); ++i) {
    FetchAhead(r, i);
    const Cells row(r, i);
    auto x = row.Number((*c)[0]), y = row.Number((*c)[1]), radius = row.Number((*c)[2]);
    for (const auto* n : {&x, &y, &radius})
      if (!*n) return n->error();
    // R passes through its text form, as it always has.
    points[i] = {*x * scale, -*y * scale, ParseNumber(NumberText(*radius)).value_or(*radius)};
  }
  return points;
}

Result<std::vector<PinRecord>> ReadPins(const QueryResult& r, const Settings& s) {
  auto c = ColumnsOf<7>(r, {"X", "Y", "Pin", "Name", "Part", "Layer", "Net"});
  if (!c) return c.error();
  std::vector<PinRecord> pins(r.rows.size());
  for (size_t i = 0; i < pins.size(); ++i) {
    FetchAhead(r, i);
    const Cells row(r, i);
    auto x = row.Number((*c)[0]), y = row.Number((*c)[1]);
    if (!x) return x.error();
    if (!y) return y.error();
    auto pin = row.Int16((*c)[2]), layer = row.Int16((*c)[5]);
    if (!pin) return pin.error();
    if (!layer) return layer.error();
    pins[i] = {*x * s.scale, -*y * s.scale, *pin,      row.Text((*c)[3]), row.Text((*c)[4]),
               *layer,       row.Text((*c)[6]), s.pinNailColour};
  }
  return pins;
}

Result<std::vector<PartBox>> ReadParts(const QueryResult& r, const Settings& s) {
  auto c = ColumnsOf<5>(r, {"X1", "X2", "Y1", "Y2", "name"});
  if (!c) return c.error();
  std::vector<PartBox> parts(r.rows.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const Cells row(r, i);
    std::array<double, 4> edge{};  // X1, X2, Y1, Y2 in file units (Y already over -y)
    for (size_t k = 0; k < edge.size(); ++k) {
      auto n = row.Number((*c)[k]);
      if (!n) return n.error();
      edge[k] = *n;
    }
    const double m = s.partMargin;
    parts[i] = {edge[0] * s.scale - m, edge[2] * s.scale - m, edge[1] * s.scale + m,
                edge[3] * s.scale + m, row.Text((*c)[4]),    s.partColour};
  }
  return parts;
}

Result<std::vector<NailRecord>> ReadNails(const QueryResult& r, const Settings& s) {
  auto c = ColumnsOf<6>(r, {"X", "Y", "Nail", "Type", "Grid", "NetName"});
  if (!c) return c.error();
  std::vector<NailRecord> nails(r.rows.size());
  for (size_t i = 0; i < nails.size(); ++i) {
    FetchAhead(r, i);
    const Cells row(r, i);
    auto x = row.Number((*c)[0]), y = row.Number((*c)[1]);
    if (!x) return x.error();
    if (!y) return y.error();
    nails[i] = {*x * s.scale,      -*y * s.scale,     row.Text((*c)[2]), row.Text((*c)[3]),
                row.Text((*c)[4]), row.Text((*c)[5]), s.pinNailColour};
  }
  return nails;
}

}  // namespace
}  // namespace orvane
