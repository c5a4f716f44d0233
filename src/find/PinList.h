#pragma once
// Marking the pins named in a part.pin list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "find/FindCommon.h"
#include "model/Viewer.h"

namespace orvane {

// Marks, top pins first then bottom pins, the pins whose key Part + "." + Pin equals an
// entry of the blank-separated list without regard to case, at most one per non-empty
// entry. An entry that is no pin's Part + "." + Pin names the pins whose Part + "." +
// Name it equals (U21.DQ3): the number first when both would match. Returns "T " or "B " and the
// index of the first pin marked, or "" when none was. Clears nothing and does not redraw.
std::string HighlightPinList(Viewer& v, const std::string& list);

// The same marking, giving the first pin marked as a side and an index. When missing is
// given, it receives the entries (upper-cased, each once, in list order) that name no pin.
std::optional<FoundItem> MarkPinList(Viewer& v, std::string_view list,
                                     std::vector<std::string>* missing = nullptr);

}  // namespace orvane
