#include "jetwriter/JetWriter.h"

// Placeholder until this unit is built.
namespace orvane {
Result<Written> WriteJetFile(const std::string&, const Tables&) {
  return Error{"the Jet writer is not built yet"};
}
}  // namespace orvane
