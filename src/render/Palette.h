#pragma once
// The sixteen-colour palette that record colours index.

#include <array>
#include <cstdint>

#include "model/DrawingSurface.h"

namespace orvane {

// clang-format off: four colours a row, as the palette is usually shown
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};
// clang-format on

inline constexpr Rgb kPureRed{255, 0, 0};

// The palette colour of a record's Colour field; an index outside 0..15 wraps.
constexpr Rgb PaletteColour(int16_t index) {
  return kPalette[static_cast<uint16_t>(index) & 15u];
}

}  // namespace orvane
