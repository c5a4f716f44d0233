#pragma once
// What the two CAD fuzz targets check on any bytes: the reader never crashes; a fault names
// a line and column within the file (or the line after its last); a board it reads streams
// whole, exactly as the reader process would send it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cad/CadFile.h"
#include "cad/CadTables.h"
#include "cad/CadText.h"
#include "reader/ReaderStream.h"

namespace orvane::fuzz {

inline int FuzzCadReader(CadBoard (*read)(std::string_view), const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)CadFormatOf(bytes);
  CadBoard board;
  try {
    board = read(bytes);
  } catch (const cad::CadFault& fault) {
    size_t lines = 1;
    for (char c : bytes) lines += c == '\n' || c == '\r';
    if (fault.line == 0 || fault.line > lines + 1 || fault.column == 0 || fault.what.empty())
      std::abort();
    return 0;
  }
  const Tables tables = CadTables(board);
  auto decoded = DecodeReaderStream(EncodeTables(tables));
  if (!decoded) {
    std::fprintf(stderr, "the board does not stream: %s\n", decoded.error().message.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace orvane::fuzz
