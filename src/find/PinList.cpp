#include "find/PinList.h"

// Placeholder until this unit is built.
namespace orvane {
std::string HighlightPinList(Viewer&, const std::string&) { return {}; }
}  // namespace orvane
