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
  const MeasureState& m = v.marks.Measuring;
  if (!m.active) return "";
  if (m.from && !m.to) return "MEASURE: click the second point";
  return "MEASURE: click the first point";
}

void StartMeasure(Viewer& v) {
  v.marks.Measuring = {true, std::nullopt, std::nullopt};
  ShowPosition(v, MeasurePrompt(v));
  RedrawBoard(v);
}

bool EndMeasure(Viewer& v) {
  if (!v.marks.Measuring.active && !v.marks.Measuring.from) return false;
  v.marks.Measuring = {};
  ShowPosition(v, "");
  RedrawBoard(v);
  return true;
}

bool MeasureClick(Viewer& v, float x, float y) {
  MeasureState& m = v.marks.Measuring;
  if (!m.active) return false;
  const MeasureEnd end = SnapEnd(v, x, y, SnapReach(v));
  if (!m.from || m.to) {
    m.from = end, m.to.reset();
    ShowStatus(v, "Measure from " + EndText(end, v.view.Unit));
  } else {
    m.to = end;
    ShowStatus(v, MeasureText(Measure(*m.from, *m.to), v.view.Unit));
  }
  ShowPosition(v, MeasurePrompt(v));
  RedrawBoard(v);
  return true;
}

void ShowPointerPosition(Viewer& v, float x, float y) {
  if (!v.controls.commandsEnabled) return;
  const std::string prompt = MeasurePrompt(v);
  const std::string position = PositionText(FilePosition(v.view.Frame, x, y), v.view.Unit);
  ShowPosition(v, prompt.empty() ? position : prompt + "   " + position);
}

void ChooseUnit(Viewer& v, LengthUnit unit) {
  v.view.Unit = unit;
  // A ruler standing says its measure in the unit now chosen.
  if (v.marks.Measuring.from && v.marks.Measuring.to)
    ShowStatus(v, MeasureText(Measure(*v.marks.Measuring.from, *v.marks.Measuring.to), unit));
  ShowPosition(v, MeasurePrompt(v));
}

}  // namespace orvane
