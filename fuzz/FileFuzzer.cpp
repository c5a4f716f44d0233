// Fuzz target: the whole reading of a Jet file in this process, from its bytes: header,
// catalog, table definitions, page walk and values, for the board tables, the listing of
// every table and a dump of each. Any input must end in tables or an Error; the values
// must be sound.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "jet/JetFile.h"

namespace {

using namespace orvane;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_file: %s\n", what);
  std::abort();
}

bool IsValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// Checks each row against its table's columns as it comes.
class CheckingSink : public TableSink {
 public:
  bool BeginTable(const std::string& name, const std::vector<Column>& columns, uint64_t) override {
    if (!IsValidUtf8(name)) Fail("a table name that is not UTF-8");
    columns_ = columns;
    return true;
  }
  bool Row(const std::vector<Value>& row) override {
    if (row.size() != columns_.size()) Fail("a row of the wrong length");
    for (const Value& v : row)
      if (const auto* text = std::get_if<std::string>(&v); text && !IsValidUtf8(*text))
        Fail("a text that is not UTF-8");
    return true;
  }
  void EndTable() override {}

 private:
  std::vector<Column> columns_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = JetFile::Open(std::string(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  CheckingSink sink;
  // Most inputs fail to read, which is right: only the sink's checks and the sanitizers
  // judge a run, so what the reading says is of no use here.
  (void)file->ReadBoardTables(sink);
  auto tables = file->ListTables();
  if (!tables) return 0;
  for (const auto& t : *tables) {
    CheckingSink dump;
    (void)file->DumpTable(t.name, dump);  // judged by the sink, as above
  }
  return 0;
}
