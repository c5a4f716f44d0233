// Fuzz target: the viewer's decoding of the reader's stream, on any bytes. Besides never
// crashing, a stream that decodes must be exactly the stream of what it decoded to: the
// encoding is canonical, so nothing is accepted that the reader could not have written.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "reader/ReaderStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Small caps as well, so that the fuzzer reaches every one of them.
  orvane::StreamLimits small;
  small.maxTables = 3;
  small.maxColumns = 4;
  small.maxNameBytes = 8;
  small.maxTextBytes = 16;
  small.maxRows = 20;
  small.maxValues = 40;
  (void)orvane::DecodeReaderStream(bytes, small);

  orvane::Result<orvane::Tables> tables = orvane::DecodeReaderStream(bytes);
  if (tables.ok() && orvane::EncodeTables(*tables) != bytes) {
    std::fputs("a decoded stream does not encode back to its bytes\n", stderr);
    std::abort();
  }
  return 0;
}
