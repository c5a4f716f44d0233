#include "find/FindCommon.h"

#include <algorithm>
#include <unordered_set>

#include "probe/Highlights.h"
#include "render/Renderer.h"
#include "view/Pan.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane {

void ClearAllHighlights(Viewer& v) {
  ClearPinNailHighlights(v);
  ClearPartHighlights(v);
}

void TurnAndZoomToFind(Viewer& v, bool top) {
  // With both sides shown the item is in view on either; the board stays as it lies.
  if (top != v.view.ShowTop && v.sides.view != SideView::BothSides) TurnBoard(v);
  // The scales are integers; their quotient is taken in double and handed on as a float.
  const double factor = static_cast<double>(v.settings.FindScale) / v.view.BoardScale;
  ZoomAt(v, static_cast<float>(factor), 0, 0);
}

namespace {

// The valid entries of a list, each once, in list order.
std::vector<size_t> DistinctEntries(std::string_view list, size_t arraySize) {
  std::unordered_set<int64_t> seen;
  std::vector<size_t> entries;
  for (const int64_t i : ReadHighlightList(list))
    if (i >= 0 && static_cast<size_t>(i) < arraySize && seen.insert(i).second)
      entries.push_back(static_cast<size_t>(i));
  return entries;
}

// How many names of hidden items a note gives before it counts the rest.
constexpr size_t kNamedHidden = 3;

}  // namespace

std::string NotFoundNote(std::string_view label, const std::vector<std::string>& terms) {
  if (terms.empty()) return {};
  std::string note(label);
  for (size_t i = 0; i < terms.size(); ++i) note += (i ? ", " : "") + terms[i];
  return note + " not found";
}

std::string HiddenSideNote(const Viewer& v) {
  if (v.sides.view == SideView::BothSides) return {};  // no side is hidden
  const Board& b = v.board;
  const auto& pins = v.view.ShowTop ? b.BottomPins : b.TopPins;
  const auto& nails = v.view.ShowTop ? b.BottomNails : b.TopNails;
  const auto& parts = v.view.ShowTop ? b.BottomParts : b.TopParts;
  // A nail can stand several times in its list; it is still one nail.
  std::vector<std::string> names;
  for (const size_t i : DistinctEntries(HiddenNailHighlights(v), nails.size()))
    names.push_back("nail " + nails[i].Nail);
  for (const size_t i : DistinctEntries(HiddenPinHighlights(v), pins.size()))
    names.push_back("pin " + pins[i].Part + "." + std::to_string(pins[i].Pin));
  for (const size_t i : DistinctEntries(HiddenPartHighlights(v), parts.size()))
    names.push_back("part " + parts[i].Name);
  if (names.empty()) return {};
  std::string note = std::to_string(names.size()) + " found on the side not shown: ";
  for (size_t k = 0; k < names.size() && k < kNamedHidden; ++k) note += (k ? ", " : "") + names[k];
  if (names.size() > kNamedHidden)
    note += " and " + std::to_string(names.size() - kNamedHidden) + " more";
  return note;
}

std::string JoinStatus(std::initializer_list<std::string> parts) {
  std::string status;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!status.empty()) status += kStatusSeparator;
    status += part;
  }
  return status;
}

void SetFindStatus(Viewer& v, std::initializer_list<std::string> parts) {
  v.marks.FindStatusParts = JoinStatus(parts);
  v.marks.FindStatusText = JoinStatus({v.marks.FindStatusParts, HiddenSideNote(v)});
  ShowStatus(v, v.marks.FindStatusText);
}

void RefreshFindStatus(Viewer& v) {
  if (v.marks.FindStatusText.empty() || v.controls.StatusText != v.marks.FindStatusText) return;
  v.marks.FindStatusText = JoinStatus({v.marks.FindStatusParts, HiddenSideNote(v)});
  ShowStatus(v, v.marks.FindStatusText);
}

void AddOnce(std::vector<std::string>& terms, const std::string& term) {
  if (std::find(terms.begin(), terms.end(), term) == terms.end()) terms.push_back(term);
}

void CentreOn(Viewer& v, double x, double y) {
  const double dx = v.Picture1.Width() / 2.0 - x;
  const double dy = v.Picture1.Height() / 2.0 - y;
  PanBy(v, static_cast<float>(dx), static_cast<float>(dy));
}

}  // namespace orvane
