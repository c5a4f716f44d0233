#include "probe/Probe.h"

// Placeholder until this unit is built.
namespace orvane {
void ProbePinsAndNails(Viewer&) {}
void ProbeParts(Viewer&) {}
}  // namespace orvane
