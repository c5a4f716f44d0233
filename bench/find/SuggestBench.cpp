// Suggestions of the find fields on a board of 500,000 pins: what one keystroke costs
// (the field's whole text matched afresh), and building the name lists at a load.

#include <benchmark/benchmark.h>

#include <string>

#include "find/BoardNames.h"

namespace orvane::bench {
namespace {

constexpr int kPinsPerSide = 250000;
constexpr int kPinsPerPart = 16;
constexpr int kNets = 72000;
constexpr int kNailsPerSide = 64000;

// Parts named as CAD output names them (R1, C2, U3, ...), each with kPinsPerPart pins on
// nets N1..N72000 and GND; a nail on every net, numbered.
Board HalfMillionPinBoard() {
  static const char* kPrefixes[] = {"R", "C", "U", "R", "C", "L", "Q", "D"};
  Board b;
  for (int side = 0; side < 2; ++side) {
    auto& pins = side == 0 ? b.TopPins : b.BottomPins;
    auto& parts = side == 0 ? b.TopParts : b.BottomParts;
    auto& nails = side == 0 ? b.TopNails : b.BottomNails;
    for (int i = 0; i < kPinsPerSide; ++i) {
      const int part = side * kPinsPerSide / kPinsPerPart + i / kPinsPerPart;
      PinRecord pin;
      pin.Part = kPrefixes[part % 8] + std::to_string(part + 1);
      pin.Pin = static_cast<int16_t>(i % kPinsPerPart + 1);
      pin.Name = std::to_string(pin.Pin);
      pin.Net = i % 97 == 0 ? "GND" : "N" + std::to_string((i * 7919 + side) % kNets + 1);
      if (pin.Pin == 1) parts.push_back({0, 0, 0, 0, pin.Part, 7});
      pins.push_back(std::move(pin));
    }
    for (int i = 0; i < kNailsPerSide; ++i) {
      NailRecord nail;
      nail.Nail = std::to_string(side * kNailsPerSide + i + 1);
      nail.NetName = "N" + std::to_string((side * kNailsPerSide + i) % kNets + 1);
      nails.push_back(std::move(nail));
    }
  }
  return b;
}

const BoardNames& Names() {
  static const BoardNames names(HalfMillionPinBoard());
  return names;
}

// The field holds the typed text; the popup is filled from it.
void BM_Keystroke(benchmark::State& state, NameList list, std::string text) {
  const BoardNames& names = Names();
  size_t shown = 0;
  for (auto _ : state) {
    const FieldSuggestions s = names.Suggest(list, text);
    shown = s.items.size() + s.more;
    benchmark::DoNotOptimize(shown);
  }
  state.counters["matches"] = static_cast<double>(shown);
}
// One character matches most names: the longest search.
BENCHMARK_CAPTURE(BM_Keystroke, part_1, NameList::PartsAndPins, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, part_U1, NameList::PartsAndPins, "U1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, part_u123, NameList::PartsAndPins, "u123")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, pin_U123_dot, NameList::PartsAndPins, "U123.")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, pin_U123_1, NameList::PartsAndPins, "U1.1 U123.1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_n, NameList::Nets, "n")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_1, NameList::Nets, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_N12, NameList::Nets, "N12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_gnd, NameList::Nets, "gnd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, nail_1, NameList::Nails, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, nail_999, NameList::Nails, "999")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, nail_none, NameList::Nails, "X")->Unit(benchmark::kMicrosecond);

// The lists are built once per load.
void BM_BuildNames(benchmark::State& state) {
  const Board board = HalfMillionPinBoard();
  for (auto _ : state) benchmark::DoNotOptimize(BoardNames(board));
}
BENCHMARK(BM_BuildNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
