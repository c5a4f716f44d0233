#include "largeboard/LargeBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "reader/BoardSchema.h"

namespace orvane::bench {

namespace {

constexpr double kWidth = 250, kHeight = 180;
constexpr int kConnectorPins = 512;  // layer 0: on both sides
constexpr int kNets = 9000;
constexpr int kPartColumns = 64, kNailColumns = 128;

// The large board at k times the area: counts times k, sides times the square root of k,
// so the marks stand as densely as at k = 1. The connector keeps its 512 pins.
struct Size {
  int k;
  double width = kWidth * std::sqrt(k), height = kHeight * std::sqrt(k);
  int pinsPerSide = kLargeBoardPinsPerSide * k, partsPerSide = kLargeBoardPartsPerSide * k;
  int nailsPerSide = kLargeBoardNailsPerSide * k;
  int connectorPins = kConnectorPins, nets = kNets * k;
  int partColumns = Columns(kPartColumns), nailColumns = Columns(kNailColumns);
  int partNumberBase = NumberBase(partsPerSide);

  int Columns(int atOne) const { return static_cast<int>(std::lround(atOne * std::sqrt(k))); }
  // Part numbers of the two sides stay apart: 10000 at k = 1, a power of ten above.
  static int NumberBase(int parts) {
    int base = 10000;
    while (base < parts) base *= 10;
    return base;
  }
};

// A small deterministic generator, so every run measures the same board.
class Noise {
 public:
  double Next() {  // in [0, 1)
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  uint64_t state_ = 20240229;
};

// A coordinate on a 0.05-unit placement grid, as CAD output has them.
double OnGrid(double v) {
  return std::round(v * 20) / 20;
}

Table Layout(const Size& size) {
  Table t = EmptyLayoutTable();
  // A rectangle with rounded corners (a superellipse), closed: the last point repeats
  // the first.
  const int n = kLargeBoardOutlinePoints - 1;
  auto squash = [](double c) { return std::copysign(std::pow(std::abs(c), 0.25), c); };
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    t.rows.push_back({size.width / 2 * (1 + squash(std::cos(a))),
                      size.height / 2 * (1 + squash(std::sin(a))), 0.0});
  }
  t.rows.push_back(t.rows.front());
  return t;
}

std::string PartName(const Size& size, int side, int index) {
  static const char* kPrefixes[] = {"R", "C", "U", "R", "C", "L", "Q", "D"};
  if (side == 0 && index < size.connectorPins / 16) return "J" + std::to_string(index + 1);
  return kPrefixes[index % 8] + std::to_string(side * size.partNumberBase + index + 1);
}

std::string NetName(const Size& size, int n) {
  return n % 97 == 0 ? "GND" : "N" + std::to_string(n % size.nets);
}

// The pins of one side's components: each placed on a grid cell, its pins in two rows.
void AddPins(Table& t, const Size& size, int side, int pins, Noise& noise) {
  const int parts = size.partsPerSide, columns = size.partColumns;
  const int rows = (parts + columns - 1) / columns;
  const double cellW = (size.width - 20) / columns, cellH = (size.height - 20) / rows;
  const char* tb = side == 0 ? "(T)" : "(B)";
  for (int part = 0; part < parts; ++part) {
    // Spread the side's pins over its parts: the first parts get one more.
    const int count = pins / parts + (part < pins % parts);
    const double x0 = 10 + (part % columns) * cellW, y0 = 10 + (part / columns) * cellH;
    const std::string name = PartName(size, side, part);
    const bool connector = name[0] == 'J';
    for (int p = 0; p < count; ++p) {
      const double x = OnGrid(x0 + (p / 2) * cellW / (count / 2 + 1) + noise.Next() * 0.01);
      const double y = OnGrid(y0 + (p % 2) * cellH * 0.6);
      const double layer = connector ? 0 : side + 1;
      const int net = static_cast<int>(noise.Next() * size.nets * 1.1);
      // About one pin in eleven is unconnected: its net is NULL.
      t.rows.push_back({x, y, double(p + 1), std::to_string(p + 1), name, layer,
                        net >= size.nets ? Value(Null{}) : Value(NetName(size, net)),
                        std::string(tb)});
    }
  }
}

Table Pins(const Size& size) {
  Table t = EmptyPinTable();
  Noise noise;
  AddPins(t, size, 0, size.pinsPerSide, noise);
  AddPins(t, size, 1, size.pinsPerSide - size.connectorPins, noise);
  return t;
}

Table Nails(const Size& size) {
  Table t = EmptyNailTable();
  static const char* kTypes[] = {"Signal", "Signal", "Signal", "Power", "GND"};
  const int columns = size.nailColumns;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < size.nailsPerSide; ++i) {
      const int gx = i % columns, gy = i / columns;
      const double x = OnGrid(5 + gx * 1.905 + side * 0.9525);
      const double y = OnGrid(5 + gy * 1.3);
      const int number = side * size.nailsPerSide + i + 1;
      t.rows.push_back({x, y, std::to_string(number), std::string(kTypes[number % 5]),
                        std::string(1, char('A' + gy % 26)) + std::to_string(gx + 1),
                        NetName(size, number * 7), std::string(side == 0 ? "(T)" : "(B)")});
    }
  }
  return t;
}

}  // namespace

Tables LargeBoardTables(int scale) {
  const Size size{std::max(scale, 1)};
  return {Layout(size), Pins(size), Nails(size)};
}

}  // namespace orvane::bench
