#include "probe/Highlights.h"

// Placeholder until this unit is built.
namespace orvane {
void AppendHighlight(std::string&, int64_t) {}
std::vector<int64_t> ReadHighlightList(std::string_view) { return {}; }
bool IsHighlightListEmpty(std::string_view) { return true; }
void ClearPinNailHighlights(Viewer&) {}
void ClearPartHighlights(Viewer&) {}
}  // namespace orvane
