#pragma once
// Switching between one side, the other side seen through, and both sides side by side.

#include <optional>
#include <string_view>

#include "model/Viewer.h"

namespace orvane {

// Shows the sides as view says and redraws. Into or out of both sides, the middle of the
// view stays in the middle and the width it shows stays the same: the view is narrowed
// to the pane, or widened back to the canvas.
void SetSideView(Viewer& v, SideView view);

// The view given, or one side when it is shown already: the menu entries and their keys.
void ToggleSideView(Viewer& v, SideView view);

// The word for a view of the sides, "one", "see-through" or "both", and the view a word
// names (none for any other).
std::string_view SideViewName(SideView view);
std::optional<SideView> SideViewNamed(std::string_view name);

}  // namespace orvane
