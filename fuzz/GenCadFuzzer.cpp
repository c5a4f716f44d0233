// Fuzz target: the GenCAD reader on any bytes (fuzz/CadFuzz.h says what is checked).

#include "CadFuzz.h"
#include "cad/GenCad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return orvane::fuzz::FuzzCadReader(orvane::cad::ReadGenCad, data, size);
}
