// Fuzz target: the IPC-D-356 reader on any bytes (fuzz/CadFuzz.h says what is checked).

#include "CadFuzz.h"
#include "cad/Ipc356.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return orvane::fuzz::FuzzCadReader(orvane::cad::ReadIpc356, data, size);
}
