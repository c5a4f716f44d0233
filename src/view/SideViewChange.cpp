#include "view/SideViewChange.h"

#include <utility>

#include "render/Renderer.h"
#include "render/SidePanes.h"
#include "view/Pan.h"
#include "view/Zoom.h"

namespace orvane {

void SetSideView(Viewer& v, SideView view) {
  ShowShownSide(v);
  const double before = v.Picture1.Width();
  v.sides.view = view;
  ShowShownSide(v);
  const double after = v.Picture1.Width();
  if (after != before && before > 0 && after > 0) {
    ShiftBy(v, static_cast<float>((after - before) / 2), 0);
    ZoomAt(v, static_cast<float>(after / before), static_cast<float>(after / 2),
           v.Picture1.Height() / 2);
  }
  RedrawBoard(v);
}

void ToggleSideView(Viewer& v, SideView view) {
  SetSideView(v, v.sides.view == view ? SideView::OneSide : view);
}

namespace {
constexpr std::pair<SideView, std::string_view> kNames[] = {{SideView::OneSide, "one"},
                                                            {SideView::SeeThrough, "see-through"},
                                                            {SideView::BothSides, "both"}};
}  // namespace

std::string_view SideViewName(SideView view) {
  for (const auto& [named, name] : kNames)
    if (named == view) return name;
  return kNames[0].second;
}

std::optional<SideView> SideViewNamed(std::string_view name) {
  for (const auto& [view, named] : kNames)
    if (named == name) return view;
  return std::nullopt;
}

}  // namespace orvane
