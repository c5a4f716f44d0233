#include "probe/NailDetail.h"

// Placeholder until this unit is built.
namespace orvane {
void ShowNailDetail(Viewer&) {}
}  // namespace orvane
