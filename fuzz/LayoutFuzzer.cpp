// Fuzz target: structural changes of a sound board file, checked against what each change
// may do. The input is a list of changes, each a field of a table definition (the counts,
// a column entry's type, number, variable slot, flags, fixed offset or length) or of a
// stored row (its column count, its variable-column count, an entry of its offset table),
// set to a value. The file is then read in memory. A read that fails is fine; a read that
// succeeds must give the board's values, but for what the changes allow: a column whose
// type changed may read differently or be left out, one whose number changed may read as
// NULL, a row whose column counts changed may read NULLs, and a row whose offsets changed
// may move bytes between its texts. Anything else is a wrong board read without a word.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "jet/JetTables.h"
#include "jetwriter/JetWriter.h"
#include "support/BoardFiles.h"

namespace {

using namespace orvane;

constexpr size_t kPage = 4096, kEntries = 63, kEntry = 25;

enum class Allows { Nothing, ColumnAnything, ColumnNull, RowNull, RowTexts };

// A field the fuzzer may change: where it is, how wide, and what a change of it allows.
struct Field {
  size_t at;
  bool byte;
  Allows allows;
  size_t table;   // among the board tables
  size_t column;  // a column entry's, in the table's order
  size_t row;     // a stored row's, in the table's order
};

struct Pristine {
  std::string bytes;
  Tables tables;
  std::vector<Field> fields;
};

uint32_t U16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

void AddDefinitionFields(Pristine& p, size_t t, uint32_t page, size_t columns) {
  const size_t base = page * kPage;
  for (size_t at : {41, 43, 45}) p.fields.push_back({base + at, false, Allows::Nothing, t, 0, 0});
  for (size_t c = 0; c < columns; ++c) {
    const size_t entry = base + kEntries + kEntry * c;
    p.fields.push_back({entry, true, Allows::ColumnAnything, t, c, 0});
    p.fields.push_back({entry + 5, false, Allows::ColumnNull, t, c, 0});
    for (size_t at : {7, 21, 23}) p.fields.push_back({entry + at, false, Allows::Nothing, t, c, 0});
    p.fields.push_back({entry + 15, true, Allows::Nothing, t, c, 0});
  }
}

// The row fields of each stored row of the table, in stored order; a row of a table with
// no variable-length columns has no variable-column count or offsets.
void AddRowFields(Pristine& p, size_t t, const std::vector<uint32_t>& pages, bool variable) {
  size_t row = 0;
  for (uint32_t page : pages) {
    const size_t at = page * kPage;
    size_t end = kPage;
    for (uint32_t s = 0, n = U16(p.bytes, at + 12); s < n; ++s, ++row) {
      const size_t start = U16(p.bytes, at + 14 + 2 * s) & 0x1FFF;
      const size_t columns = U16(p.bytes, at + start), mask = (columns + 7) / 8;
      p.fields.push_back({at + start, false, Allows::RowNull, t, 0, row});
      const size_t rowEnd = std::exchange(end, start);
      if (!variable) continue;
      const size_t varCount = at + rowEnd - mask - 2;
      const size_t entries = U16(p.bytes, varCount) + 1;
      p.fields.push_back({varCount, false, Allows::RowNull, t, 0, row});
      for (size_t e = 0; e < entries; ++e)
        p.fields.push_back({varCount - 2 * (e + 1), false, Allows::RowTexts, t, 0, row});
    }
  }
}

Pristine MakePristine() {
  Pristine p;
  p.tables = test::SmallBoard();
  const auto path = std::filesystem::temp_directory_path() / "orvane-fuzz-layout.ovd";
  auto written = WriteJetFile(path.string(), p.tables);
  if (!written) std::abort();
  std::ifstream in(path, std::ios::binary);
  p.bytes.assign(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(path);
  for (size_t t = 0; t < p.tables.size(); ++t) {
    const WrittenTable& w = written->tables.at(t + 1);  // after the catalog
    AddDefinitionFields(p, t, w.definitionPage, p.tables[t].columns.size());
    bool variable = false;
    for (const Column& c : p.tables[t].columns) variable |= c.type == ColumnType::Text;
    AddRowFields(p, t, w.dataPages, variable);
  }
  return p;
}

// The changes of the input being read, named in a report.
std::vector<const Field*> gChanges;

[[noreturn]] void Wrong(const std::string& what) {
  std::fprintf(stderr, "fuzz_layout: a changed file read wrong without a word: %s\n", what.c_str());
  for (const Field* f : gChanges)
    std::fprintf(stderr, "  changed: byte %zu (table %zu, column %zu, row %zu, allows %d)\n", f->at,
                 f->table, f->column, f->row + 1, static_cast<int>(f->allows));
  std::abort();
}

bool Allowed(const Value& was, const Value& now, bool nullAllowed, bool textAllowed) {
  if (was == now) return true;
  if (nullAllowed && (IsNull(now) || now == Value(0.0))) return true;
  return textAllowed && std::holds_alternative<std::string>(now) &&
         std::holds_alternative<std::string>(was);
}

void CheckTable(const Table& was, const Table& now, const std::vector<const Field*>& changes,
                size_t t) {
  if (now.rows.size() != was.rows.size()) Wrong("table " + was.name + " lost or gained rows");
  for (size_t c = 0; c < was.columns.size(); ++c) {
    bool anything = false, columnNull = false;
    for (const Field* f : changes)
      if (f->table == t && f->column == c) {
        anything |= f->allows == Allows::ColumnAnything;
        columnNull |= f->allows == Allows::ColumnNull;
      }
    size_t at = 0;
    while (at < now.columns.size() && now.columns[at].name != was.columns[c].name) ++at;
    if (at == now.columns.size() || now.columns[at].type != was.columns[c].type) {
      if (!anything) Wrong("column " + was.columns[c].name + " of " + was.name + " changed");
      continue;
    }
    for (size_t r = 0; r < was.rows.size(); ++r) {
      bool rowNull = columnNull, rowTexts = anything;
      for (const Field* f : changes)
        if (f->table == t && f->row == r) {
          rowNull |= f->allows == Allows::RowNull;
          rowTexts |= f->allows == Allows::RowTexts;
        }
      if (!anything && !Allowed(was.rows[r][c], now.rows[r][at], rowNull, rowTexts))
        Wrong(was.name + " row " + std::to_string(r + 1) + " column " + was.columns[c].name);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Pristine pristine = MakePristine();
  std::string bytes = pristine.bytes;
  std::vector<const Field*> changes;
  for (size_t i = 0; i + 3 <= size && changes.size() < 4; i += 3) {
    const Field& f = pristine.fields[(data[i] | data[i + 1] << 8) % pristine.fields.size()];
    const uint8_t value = data[i + 2];
    // Small steps and whole values alike: a value near the old one is the likely damage.
    const uint32_t old = f.byte ? static_cast<unsigned char>(bytes[f.at]) : U16(bytes, f.at);
    const uint32_t now = value < 128 ? old + value - 64 : (value - 128u) * 515u;
    bytes[f.at] = static_cast<char>(now & 0xFF);
    if (!f.byte) bytes[f.at + 1] = static_cast<char>(now >> 8 & 0xFF);
    if (now != old) changes.push_back(&f);
  }
  const Result<Tables> read = ReadJetBytes(bytes);
  if (!read) return 0;
  gChanges = changes;
  if (read->size() != pristine.tables.size()) Wrong("a table went missing");
  for (size_t t = 0; t < read->size(); ++t) CheckTable(pristine.tables[t], (*read)[t], changes, t);
  return 0;
}
