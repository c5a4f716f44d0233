#include "jet/JetTables.h"

// Placeholder until this unit is built.
namespace orvane {
Result<Tables> ReadJetTables(const std::string&) { return Error{"not built"}; }
}  // namespace orvane
