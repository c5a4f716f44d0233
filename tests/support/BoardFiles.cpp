#include "support/BoardFiles.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <random>

#include "jetwriter/JetWriter.h"
#include "reader/BoardSchema.h"

namespace orvane::test {

namespace {
Value Text(const std::string& s) {
  return Value(s);
}
}  // namespace

Table LayoutTable(const std::vector<LayoutRow>& rows) {
  Table t = EmptyLayoutTable();
  for (const auto& r : rows) t.rows.push_back({r.x, r.y, r.r});
  return t;
}

Table PinTable(const std::vector<PinRow>& rows) {
  Table t = EmptyPinTable();
  for (const auto& r : rows)
    t.rows.push_back(
        {r.X, r.Y, r.Pin, Text(r.Name), Text(r.Part), r.Layer, Text(r.Net), Text(r.tb)});
  return t;
}

Table NailTable(const std::vector<NailRow>& rows) {
  Table t = EmptyNailTable();
  for (const auto& r : rows)
    t.rows.push_back(
        {r.X, r.Y, Text(r.Nail), Text(r.Type), Text(r.Grid), Text(r.NetName), Text(r.tb)});
  return t;
}

// A folder of a random name that no other test has, made here.
TempDir::TempDir() {
  std::random_device random;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "orvane-test-%08x%08x", random(), random());
    std::error_code error;
    if (std::filesystem::create_directory(base / name, error)) {
      path_ = base / name;
      return;
    }
  }
  ADD_FAILURE() << "cannot make a temporary folder";
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string WriteBoard(const TempDir& dir, const Tables& tables, const std::string& name) {
  std::string path = dir.File(name);
  auto written = WriteJetFile(path, tables);
  if (!written) ADD_FAILURE() << "writing " << path << ": " << written.error().message;
  return path;
}

Tables SmallBoard() {
  return {
      LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}),
      PinTable({
          {10, 10, 1, "1", "U1", 1, "GND", "(T)"},
          {20, 10, 2, "2", "U1", 1, "+3V3", "(T)"},
          {20, 20, 3, "3", "U1", 1, "CLK", "(T)"},
          {60, 30, 1, "1", "R1", 2, "GND", "(B)"},
          {70, 30, 2, "2", "R1", 2, "CLK", "(B)"},
          {90, 40, 1, "1", "J1", 0, "+3V3", "(T)"},
      }),
      NailTable({
          {10, 12, "1", "Signal", "A1", "GND", "(T)"},
          {30, 20, "2", "Power", "B2", "+3V3", "(T)"},
          {60, 32, "3", "Signal", "C3", "GND", "(B)"},
          {70, 33, "4", "Signal", "D4", "CLK", "(B)"},
      }),
  };
}

}  // namespace orvane::test
