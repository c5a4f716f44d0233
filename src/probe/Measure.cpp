#include "probe/Measure.h"

#include <cstdlib>
#include <numbers>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace orvane {

namespace {

struct Snap {
  MeasureEnd end;
  double canvasX = 0, canvasY = 0;
  double distance = 0;
};

// Keeps the candidate at (x, y) when it lies within reach and nearer than the best so far.
void Consider(std::optional<Snap>& best, const Viewer& v, double px, double py, double reach,
              double x, double y, EndKind kind, const std::string& name) {
  const double d = std::hypot(x - px, y - py);
  if (d > reach || (best && d >= best->distance)) return;
  best = Snap{{kind, name, v.view.ShowTop, FilePosition(v.view.Frame, x, y)}, x, y, d};
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<FilePoint> PointText(std::string_view text) {
  const std::string s(text);
  const size_t comma = s.find(',');
  if (comma == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double x = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + comma || comma == 0) return std::nullopt;
  const char* yText = s.c_str() + comma + 1;
  const double y = std::strtod(yText, &end);
  if (*yText == '\0' || *end != '\0' || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return FilePoint{x, y};
}

std::optional<MeasureEnd> NailNamed(const Viewer& v, std::string_view name) {
  for (const bool top : {true, false})
    for (const NailRecord& n : top ? v.board.TopNails : v.board.BottomNails)
      if (!n.Nail.empty() && SameText(n.Nail, name))
        return MeasureEnd{EndKind::Nail, n.Nail, top, FilePosition(v.view.Frame, n.X, n.Y)};
  return std::nullopt;
}

std::optional<MeasureEnd> PinNamed(const Viewer& v, std::string_view text) {
  const size_t dot = text.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view part = text.substr(0, dot), pin = text.substr(dot + 1);
  for (const bool top : {true, false})
    for (const PinRecord& p : top ? v.board.TopPins : v.board.BottomPins)
      if (SameText(p.Part, part) && SameText(p.Name, pin))
        return MeasureEnd{EndKind::Pin, p.Part + "." + p.Name, top,
                          FilePosition(v.view.Frame, p.X, p.Y)};
  return std::nullopt;
}

std::string AngleText(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", degrees);
  std::string s = text;
  if (s == "-0.00") s = "0.00";
  return s + "\u00b0";
}

}  // namespace

double SnapReach(const Viewer& v) {
  return std::max<double>(v.gesture.ClickDistance, MarkSize(v));
}

MeasureEnd SnapEnd(const Viewer& v, double x, double y, double reach) {
  std::optional<Snap> best;
  for (const PinRecord& p : ShownPins(v))
    Consider(best, v, x, y, reach, p.X, p.Y, EndKind::Pin, p.Part + "." + p.Name);
  for (const NailRecord& n : ShownNails(v))
    Consider(best, v, x, y, reach, n.X, n.Y, EndKind::Nail, n.Nail);
  for (const PartBox& b : ShownParts(v))
    for (const double cx : {b.X1, b.X2})
      for (const double cy : {b.Y1, b.Y2})
        Consider(best, v, x, y, reach, cx, cy, EndKind::PartCorner, b.Name);
  if (best) return best->end;
  return {EndKind::Point, "", v.view.ShowTop, FilePosition(v.view.Frame, x, y)};
}

std::optional<MeasureEnd> EndNamed(const Viewer& v, std::string_view text) {
  if (const auto point = PointText(text)) return MeasureEnd{EndKind::Point, "", true, *point};
  if (auto nail = NailNamed(v, text)) return nail;
  return PinNamed(v, text);
}

Measurement Measure(const MeasureEnd& from, const MeasureEnd& to) {
  Measurement m{from, to};
  m.dx = SignificantValue(to.at.x - from.at.x);
  m.dy = SignificantValue(to.at.y - from.at.y);
  m.distance = SignificantValue(std::hypot(m.dx, m.dy));
  m.angle = m.distance > 0 ? std::atan2(m.dy, m.dx) * 180 / std::numbers::pi : 0;
  return m;
}

std::optional<double> ProbePitch(double distance, LengthUnit unit) {
  const std::optional<double> mils = MilsPerUnit(unit);
  if (!mils) return std::nullopt;
  // A millionth of a mil of slack: a distance of exactly 50 mil read in mm stays 50.
  const double d = distance * *mils + 1e-6;
  for (const double pitch : kProbePitchesMil)
    if (d >= pitch) return pitch;
  return 0.0;
}

std::optional<double> ProbePitchOf(const Measurement& m, LengthUnit unit) {
  if (m.from.kind != EndKind::Nail || m.to.kind != EndKind::Nail) return std::nullopt;
  return ProbePitch(m.distance, unit);
}

std::string MeasureText(const Measurement& m, LengthUnit unit) {
  std::string text = "Measure  dX " + LengthText(m.dx, unit) + "  dY " + LengthText(m.dy, unit) +
                     "  distance " + LengthText(m.distance, unit) + "  angle " + AngleText(m.angle);
  if (m.from.kind != EndKind::Nail || m.to.kind != EndKind::Nail) return text;
  const std::optional<double> pitch = ProbePitch(m.distance, unit);
  if (!pitch)
    text += "  probe pitch: set View > Units";
  else if (*pitch == 0)
    text += "  probe pitch: closer than 39 mil";
  else
    text += "  probe pitch " + FileNumberText(*pitch) + " mil";
  return text;
}

}  // namespace orvane
