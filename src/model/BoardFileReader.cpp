#include "model/BoardFileReader.h"

// Placeholder until this unit is built.
namespace orvane {
Result<Tables> ReadBoardFile(const std::string&, const ReaderOptions&) {
  return Error{"the board reader is not built yet"};
}
std::string DefaultReaderPath() { return {}; }
}  // namespace orvane
