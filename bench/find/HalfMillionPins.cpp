/*
 * Fills a board in memory by index arithmetic alone, one side after the other, with part and nail
 * numbers running on from top to bottom.
 */
#include "HalfMillionPins.h"

#include <string>

namespace orvane::bench {

namespace {

constexpr int kPinsPerSide = 250000;
constexpr int kPinsPerPart = 16;
constexpr int kNets = 72000;
constexpr int kNailsPerSide = 64000;

}  // namespace

Board HalfMillionPinBoard() {
  static const char* kPrefixes[] = {"R", "C", "U", "R", "C", "L", "Q", "D"};
  Board b;
  for (int side = 0; side < 2; ++side) {
    auto& pins = side == 0 ? b.TopPins : b.BottomPins;
    auto& parts = side == 0 ? b.TopParts : b.BottomParts;
    auto& nails = side == 0 ? b.TopNails : b.BottomNails;
    for (int i = 0; i < kPinsPerSide; ++i) {
      // 250000 / 16 is exactly 15625, so the bottom starts at C15626 and no part spans both sides.
      const int part = side * kPinsPerSide / kPinsPerPart + i / kPinsPerPart;
      PinRecord pin;
      pin.Part = kPrefixes[part % 8] + std::to_string(part + 1);
      pin.Pin = static_cast<int16_t>(i % kPinsPerPart + 1);
      pin.Name = std::to_string(pin.Pin);
      // The largest product, 249999 * 7919 = 1979742081, still fits a 32-bit int; many more pins
      // per side would overflow it.
      pin.Net = i % 97 == 0 ? "GND" : "N" + std::to_string((i * 7919 + side) % kNets + 1);
      // Adds each part once, before pin is moved from.
      if (pin.Pin == 1) parts.push_back({0, 0, 0, 0, pin.Part, 7});
      pins.push_back(std::move(pin));
    }
    for (int i = 0; i < kNailsPerSide; ++i) {
      NailRecord nail;
      nail.Nail = std::to_string(side * kNailsPerSide + i + 1);
      // Net numbers wrap: nail 72001 is on N1 again.
      nail.NetName = "N" + std::to_string((side * kNailsPerSide + i) % kNets + 1);
      nails.push_back(std::move(nail));
    }
  }
  return b;
}

}  // namespace orvane::bench
