// Fuzz target: the reader's own walk over the pages of a Jet file and the decoding of
// every value, in memory, on a file image and table layouts made of the input (see
// WalkInput.h). Besides never crashing or reading out of bounds, every row handed over
// must decode to values the reader can stream: texts valid UTF-8, Booleans -1 or 0.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "WalkInput.h"
#include "jet/JetCatalog.h"
#include "jet/JetDefinition.h"
#include "jet/JetPageWalk.h"
#include "jet/JetRowDecode.h"
#include "reader/JetFileCheck.h"
#include "reader/ReaderStream.h"

namespace {

using namespace orvane;

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void CheckValues(const jet::StoredLayout& layout, const std::vector<Value>& row) {
  if (row.size() != layout.columns.size()) Fail("a row of the wrong length");
  for (size_t c = 0; c < row.size(); ++c) {
    const auto* text = std::get_if<std::string>(&row[c]);
    if (text && !IsValidUtf8(*text)) Fail("a text that is not UTF-8");
    if (layout.columns[c].type == ColumnType::Boolean && row[c] != Value(-1.0) &&
        row[c] != Value(0.0))
      Fail("a Boolean that is neither -1 nor 0");
  }
}

// Walks one table and decodes its rows, as the reader does.
void ReadTable(const jet::JetImage& image, const BoardTableLayout& table) {
  auto definition = jet::ReadTableDefinition(image, table.name, table.definitionPage);
  if (!definition) return;
  jet::TableWalk walk;
  if (!walk.Check(image, table.name, *definition).ok()) return;
  jet::RowDecoder decoder(image, table.name, table.layout);
  std::vector<Value> row;
  size_t number = 0;
  walk.Visit([&](const jet::StoredRow& stored) {
    if (!decoder.Decode(stored.bytes, ++number, row).ok()) return false;
    CheckValues(table.layout, row);
    return true;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto input =
      fuzz::DecodeWalkInput(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!input) return 0;
  // Cut to whole pages, so that inputs of any length reach the walk.
  const std::string_view bytes = input->image;
  const size_t pageSize = bytes.size() > 0x14 && bytes[0x14] == 0 ? 2048 : 4096;
  const auto file = CheckJetHeader(bytes, bytes.size() / pageSize * pageSize);
  if (!file) return 0;
  const jet::JetImage image(bytes, *file);
  // The catalog, as the reader reads it first.
  (void)jet::ReadCatalog(image);
  for (const BoardTableLayout& table : input->tables) ReadTable(image, table);
  return 0;
}
