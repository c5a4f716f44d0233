#include "commands/MeasureMode.h"

#include "probe/Measure.h"
#include "render/Renderer.h"
#include "view/Units.h"

namespace orvane {

namespace {

std::string EndText(const MeasureEnd& end, LengthUnit unit) {
  const std::string at = "(" + FileNumberText(end.at.x) + ", " + FileNumberText(end.at.y) + " " +
                         std::string(UnitSymbol(unit)) + ")";
  switch (end.kind) {
    case EndKind::Pin: return "pin " + end.name + " " + at;
    case EndKind::Nail: return "nail " + end.name + " " + at;
    case EndKind::PartCorner: return "corner of " + end.name + " " + at;
    case EndKind::Point: break;
  }
  return at;
}

}  // namespace

std::string MeasurePrompt(const Viewer& v) {
  const MeasureState& m = v.Measuring;
  if (!m.active) return "";
  if (m.from && !m.to) return "MEASURE: click the second point";
  return "MEASURE: click the first point";
}

void StartMeasure(Viewer& v) {
  v.Measuring = {true, std::nullopt, std::nullopt};
  v.shell.SetPositionText(MeasurePrompt(v));
  RedrawBoard(v);
}

bool EndMeasure(Viewer& v) {
  if (!v.Measuring.active && !v.Measuring.from) return false;
  v.Measuring = {};
  v.shell.SetPositionText("");
  RedrawBoard(v);
  return true;
}

bool MeasureClick(Viewer& v, float x, float y) {
  MeasureState& m = v.Measuring;
  if (!m.active) return false;
  const MeasureEnd end = SnapEnd(v, x, y, SnapReach(v));
  if (!m.from || m.to) {
    m.from = end, m.to.reset();
    v.shell.SetStatusText("Measure from " + EndText(end, v.Unit));
  } else {
    m.to = end;
    v.shell.SetStatusText(MeasureText(Measure(*m.from, *m.to), v.Unit));
  }
  v.shell.SetPositionText(MeasurePrompt(v));
  RedrawBoard(v);
  return true;
}

void ShowPointerPosition(Viewer& v, float x, float y) {
  if (!v.shell.CommandsEnabled()) return;
  const std::string prompt = MeasurePrompt(v);
  const std::string position = PositionText(FilePosition(v.Frame, x, y), v.Unit);
  v.shell.SetPositionText(prompt.empty() ? position : prompt + "   " + position);
}

void ChooseUnit(Viewer& v, LengthUnit unit) {
  v.Unit = unit;
  // A ruler standing says its measure in the unit now chosen.
  if (v.Measuring.from && v.Measuring.to)
    v.shell.SetStatusText(MeasureText(Measure(*v.Measuring.from, *v.Measuring.to), unit));
  v.shell.SetPositionText(MeasurePrompt(v));
}

}  // namespace orvane
