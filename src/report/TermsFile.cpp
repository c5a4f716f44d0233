#include "report/TermsFile.h"

#include <algorithm>

#include "model/WholeFile.h"

namespace orvane {

namespace {

Error CannotRead(const std::string& path, const std::string& why) {
  return Error{"Cannot read the file " + path + ": " + why + "."};
}

// Text has no NUL byte and few control characters besides tabs, line and page breaks.
bool LooksBinary(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos) return true;
  const size_t controls = static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') || u == 0x7F;
  }));
  return controls * 20 > bytes.size();
}

}  // namespace

Result<std::string> ReadTermsFile(const std::string& path, uint64_t limit) {
  Result<std::string> read = ReadPlainFile(path, limit);
  if (!read) {
    // The plain-file reader names the file itself: its reason alone is taken.
    const std::string& message = read.error().message;
    const std::string lead = "cannot read " + path + ": ";
    return CannotRead(path, message.rfind(lead, 0) == 0 ? message.substr(lead.size()) : message);
  }
  const std::string& bytes = *read;
  if (LooksBinary(bytes)) return CannotRead(path, "it holds binary data, not text");
  return bytes;
}

}  // namespace orvane
