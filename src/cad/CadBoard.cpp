#include "cad/CadBoard.h"

#include <charconv>
#include <cmath>

namespace orvane {

double FileUnit::Millimetres() const {
  switch (base) {
    case Units::Inch: return 25.4 * scale;
    case Units::Mil: return 0.0254 * scale;
    case Units::Millimetre: return scale;
  }
  return scale;
}

std::string FileUnit::Name() const {
  const char* name = base == Units::Inch ? "inch" : base == Units::Mil ? "mil" : "mm";
  if (scale == 1) return name;
  // A fraction such as the 1/1200 inch of a GenCAD USER 1200 is said as one.
  const double parts = std::round(1 / scale);
  if (scale < 1 && std::abs(1 / scale - parts) < 1e-9 * parts)
    return "1/" + std::to_string(static_cast<long long>(parts)) + " " + name;
  char number[32];
  auto end = std::to_chars(number, number + sizeof number, scale).ptr;
  return std::string(number, end) + " " + name;
}

const char* FormatName(CadFormat format) {
  return format == CadFormat::GenCad ? "GenCAD" : "IPC-D-356";
}

}  // namespace orvane
