#include "model/LoadBoard.h"

// Placeholder until this unit is built.
namespace orvane {
LoadResult LoadBoard(Viewer&, const std::string&) { return {false, "not built"}; }
}  // namespace orvane
