/*
 * Builds a board directly in its records, without a file or a load. One generator with a fixed
 * seed runs through pins and then nails, so equal sizes give equal boards. Parts are derived from
 * the pins already placed, and nails borrow the nets of the top pins, so pins must come first.
 */
#include "SyntheticBoard.h"

#include <cmath>
#include <random>
#include <string>

namespace orvane::bench {

namespace {

constexpr size_t kPinsPerPart = 8;

void AddPins(Board& b, size_t pins, std::mt19937& random) {
  // The added 1 keeps the range 0 to nets - 1 valid when pins is 0.
  const size_t nets = pins / 3 + 1;
  std::uniform_int_distribution<size_t> net(0, nets - 1);
  const size_t perRow = static_cast<size_t>(std::sqrt(static_cast<double>(pins))) + 1;
  for (size_t i = 0; i < pins; ++i) {
    PinRecord p;
    p.X = static_cast<double>(i % perRow) * 2 * kSyntheticScale;
    p.Y = static_cast<double>(i / perRow) * 2 * kSyntheticScale;
    p.Pin = static_cast<int16_t>(i % kPinsPerPart + 1);
    p.Name = std::to_string(p.Pin);
    const bool top = (i / kPinsPerPart) % 2 == 0;
    p.Part = (top ? "U" : "R") + std::to_string(i / kPinsPerPart);
    p.Layer = top ? 1 : 2;
    const size_t n = net(random);
    p.Net = (n % 2 ? "Net_" : "NET_") + std::to_string(n);
    p.Colour = 7;
    (top ? b.TopPins : b.BottomPins).push_back(std::move(p));
  }
}

void AddParts(Board& b) {
  for (const bool top : {true, false}) {
    const auto& pins = top ? b.TopPins : b.BottomPins;
    auto& parts = top ? b.TopParts : b.BottomParts;
    // AddPins changes side only after 8 pins, so each run of 8 in a side's list is one part. With
    // 20 pins the top holds 0-7 and 16-19, giving U0 and a U2 of four pins.
    for (size_t i = 0; i < pins.size(); i += kPinsPerPart) {
      const size_t end = std::min(pins.size(), i + kPinsPerPart);
      parts.push_back({pins[i].X, pins[i].Y, pins[end - 1].X, pins[end - 1].Y, pins[i].Part, 7});
    }
  }
}

void AddNails(Board& b, size_t nails, std::mt19937& random) {
  // Neighbours 2.5 units apart can end up 1.9 to 3.1 apart along the row.
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  const size_t perRow = static_cast<size_t>(std::sqrt(static_cast<double>(nails))) + 1;
  const auto& pins = b.TopPins;
  for (size_t i = 0; i < nails; ++i) {
    NailRecord n;
    n.X = (static_cast<double>(i % perRow) * 2.5 + jitter(random)) * kSyntheticScale;
    n.Y = (static_cast<double>(i / perRow) * 2.5 + jitter(random)) * kSyntheticScale;
    // Index 999 goes to the bottom and takes the place of 998, the last top nail.
    if (i % 1000 == 999) n.X = b.TopNails.back().X, n.Y = b.TopNails.back().Y;
    n.Nail = std::to_string(i + 1);
    n.Type = "Signal";
    n.Grid = "G" + std::to_string(i % 97);
    n.NetName = pins.empty() ? "" : pins[(i * 7) % pins.size()].Net;
    n.Colour = 7;
    (i % 4 == 3 ? b.BottomNails : b.TopNails).push_back(std::move(n));
  }
}

}  // namespace

Board SyntheticBoard(size_t pins, size_t nails) {
  std::mt19937 random(42);
  Board b;
  b.Outline = {{0, 0, 0}, {1e6, 0, 0}, {1e6, 1e6, 0}, {0, 1e6, 0}};
  AddPins(b, pins, random);
  AddParts(b);
  AddNails(b, nails, random);
  return b;
}

}  // namespace orvane::bench
