#include "badfiles/BadBoards.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "jetwriter/JetPages.h"
#include "jetwriter/JetWriter.h"
#include "support/BoardFiles.h"

namespace orvane::test {

namespace {

constexpr size_t kPage = jet::kPageSize;
constexpr uint32_t kCatalogPage = 2;  // the definition page of the catalog

uint32_t U16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
uint32_t U32(const std::string& b, size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}
void Put16(std::string& b, size_t at, uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

// The page number of the definition of the table that has a column of this name.
uint32_t DefinitionPageWith(const std::string& file, const std::string& column) {
  std::string stored;
  for (char c : column) stored += std::string{c, '\0'};
  for (size_t p = 0; p < file.size() / kPage; ++p)
    if (file[p * kPage] == 2 && file.substr(p * kPage, kPage).find(stored) != std::string::npos)
      return static_cast<uint32_t>(p);
  throw std::logic_error("no table has a column " + column);
}

// The data pages owned by the table definition on page owner, in file order.
std::vector<size_t> DataPagesOf(const std::string& file, uint32_t owner) {
  std::vector<size_t> pages;
  for (size_t p = 0; p < file.size() / kPage; ++p)
    if (file[p * kPage] == 1 && U32(file, p * kPage + 4) == owner) pages.push_back(p);
  if (pages.empty()) throw std::logic_error("a table without data pages");
  return pages;
}

std::string CutTo(const std::string& file, size_t size) {
  return file.substr(0, size);
}

std::string WithRowCount(std::string file, size_t page, uint32_t rows) {
  Put16(file, page * kPage + 12, rows);
  return file;
}

// The value of a catalog row's property column: an inline value holding properties
// whose last record has length 0, so that libmdb's property parser never moves on. With
// a list of names first, each round of the loop keeps a new property set: memory grows.
jet::Bytes EndlessProperties(bool growing) {
  jet::Bytes data{'K', 'K', 'D', 0};
  if (growing) {
    jet::Append32(data, 10);  // a list of one name, "A"
    jet::Append16(data, 0x80);
    jet::Append16(data, 2);
    jet::Append16(data, 'A');
  }
  jet::Append32(data, 0);
  jet::Append16(data, 0);
  data.resize(data.size() + 16, 0);
  jet::Bytes value;
  jet::Append32(value, static_cast<uint32_t>(data.size()) | 0x80000000);  // stored inline
  value.resize(12, 0);
  value.insert(value.end(), data.begin(), data.end());
  return value;
}

// A catalog row (columns Id, Name, Type, Flags, LvProp; Name and LvProp variable) with the
// given property value in place of its NULL.
jet::Bytes WithProperties(const std::string& row, const jet::Bytes& value) {
  const size_t n = row.size(), mask = n - 1, count = n - 3, nameOffset = n - 5, propsOffset = n - 7,
               end = n - 9;
  if (U16(row, count) != 2 || U16(row, propsOffset) != U16(row, end))
    throw std::logic_error("a catalog row of another form");
  const uint32_t dataEnd = U16(row, end);
  jet::Bytes out(row.begin(), row.begin() + dataEnd);
  out.insert(out.end(), value.begin(), value.end());
  jet::Append16(out, dataEnd + static_cast<uint32_t>(value.size()));
  jet::Append16(out, dataEnd);
  jet::Append16(out, U16(row, nameOffset));
  jet::Append16(out, 2);
  out.push_back(static_cast<uint8_t>(row[mask] | 0x10));  // LvProp, column 4, not NULL
  return out;
}

// The file with every catalog row given the property value: the catalog page packed anew.
std::string WithCatalogProperties(std::string file, const jet::Bytes& value) {
  const size_t page = DataPagesOf(file, kCatalogPage).front(), at = page * kPage;
  jet::DataPagePacker packer;
  size_t rowEnd = kPage;
  for (size_t r = 0; r < U16(file, at + 12); ++r) {
    const size_t start = U16(file, at + 14 + 2 * r) & 0x1FFF;
    packer.Add(WithProperties(file.substr(at + start, rowEnd - start), value));
    rowEnd = start;
  }
  std::vector<jet::Page> packed = packer.Finish();
  if (packed.size() != 1) throw std::logic_error("the catalog outgrew its page");
  jet::SetOwner(packed[0], kCatalogPage);
  file.replace(at, kPage, reinterpret_cast<const char*>(packed[0].data()), kPage);
  return file;
}

// The file with the usage map of the table defined on page owner cut to no bytes: its
// row on the map page made as long as none.
std::string WithEmptyUsageMap(std::string file, uint32_t owner) {
  const uint32_t map = U32(file, owner * kPage + 55), page = map >> 8, row = map & 0xFF;
  if (row == 0) throw std::logic_error("a usage map in the first row of its page");
  const size_t slots = page * kPage + 14;
  Put16(file, slots + 2 * row, U16(file, slots + 2 * (row - 1)) & 0x1FFF);
  return file;
}

// The file with the first byte of a page, its type, changed.
std::string WithPageType(std::string file, size_t page, char type) {
  file[page * kPage] = type;
  return file;
}

// The file with its database key, in the masked area of the header, no longer 0.
std::string WithDatabaseKey(std::string file) {
  file[0x3E] = static_cast<char>(file[0x3E] ^ 0x5A);
  return file;
}

// The text whose UCS-2 form is exactly these bytes (an even number; no unit is a
// surrogate), so that a text column of our writer stores them.
std::string TextOfBytes(const jet::Bytes& bytes) {
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    units.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
  std::string text;
  for (char16_t u : units) {
    if (u < 0x80) {
      text += static_cast<char>(u);
    } else if (u < 0x800) {
      text += {static_cast<char>(0xC0 | u >> 6), static_cast<char>(0x80 | (u & 0x3F))};
    } else {
      text += {static_cast<char>(0xE0 | u >> 12), static_cast<char>(0x80 | (u >> 6 & 0x3F)),
               static_cast<char>(0x80 | (u & 0x3F))};
    }
  }
  return text;
}

// The small board with the nails' Type stored as a memo, empty but for the first nail's,
// whose header is header,
// and the long-value page made for it by longValues (given its page number) appended.
std::string WithMemo(const std::function<jet::Bytes(uint32_t page)>& header,
                     const std::function<jet::Page(uint32_t page)>& longValues) {
  constexpr size_t kType = 3;  // the column of Nail that becomes a memo
  auto board = [&](uint32_t longValuePage) {
    Tables t = SmallBoard();
    for (auto& row : t[2].rows) row[kType] = std::string();  // empty: no memo bytes
    t[2].rows[0][kType] = TextOfBytes(header(longValuePage));
    return BoardBytes(t);
  };
  const auto page = static_cast<uint32_t>(board(1).size() / kPage);
  std::string file = board(page);
  file[DefinitionPageWith(file, "NetName") * kPage + 63 + 25 * kType] = 0x0C;  // memo
  const jet::Page extra = longValues(page);
  return file.append(reinterpret_cast<const char*>(extra.data()), kPage);
}

jet::Bytes MemoHeader(uint32_t lengthAndKind, uint32_t pageRow) {
  jet::Bytes header;
  jet::Append32(header, lengthAndKind);
  jet::Append32(header, pageRow);
  jet::Append32(header, 0);
  return header;
}

// A long-value page holding the row.
jet::Page LongValuePage(const jet::Bytes& row) {
  jet::DataPagePacker packer;
  packer.Add(row);
  jet::Page page = packer.Finish().front();
  std::copy_n("LVAL", 4, page.begin() + 4);
  return page;
}

// The small board with a memo of nearly 1 GiB in the first nail's Type: its chain of
// long-value rows is one row that names itself as the next.
std::string WithLoopingMemo() {
  auto header = [](uint32_t page) { return MemoHeader(0x3FFFFFFF, jet::RowRef(page, 0)); };
  auto longValues = [](uint32_t page) {
    jet::Bytes row;
    jet::Append32(row, jet::RowRef(page, 0));
    row.resize(row.size() + 200, 'x');
    return LongValuePage(row);
  };
  return WithMemo(header, longValues);
}

Tables Without(Tables tables, const std::string& name) {
  std::erase_if(tables, [&](const Table& t) { return t.name == name; });
  return tables;
}

Table WithoutColumn(Table t, size_t column) {
  t.columns.erase(t.columns.begin() + static_cast<std::ptrdiff_t>(column));
  for (auto& row : t.rows) row.erase(row.begin() + static_cast<std::ptrdiff_t>(column));
  return t;
}

// The small board with one value of table t, column c, row r changed (and the column's
// type, when given).
Tables Changed(size_t t, size_t c, size_t r, Value v, std::optional<ColumnType> type = {}) {
  Tables tables = SmallBoard();
  if (type) {
    tables[t].columns[c].type = *type;
    for (auto& row : tables[t].rows)
      if (std::holds_alternative<double>(row[c])) row[c] = std::to_string(std::get<double>(row[c]));
  }
  tables[t].rows[r][c] = std::move(v);
  return tables;
}

// A PNG image of one red pixel.
std::string Png() {
  const unsigned char bytes[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
      0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
      0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
      0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

const char* const kNotJet = "does not start like a Jet database";
const char* const kCutShort = "(the file may be cut short)";

// Cut at whole pages the checks of the file's size cannot tell; the tables' page maps can.
std::vector<BadBoard> TruncatedBoards(const std::string& small, const std::string& many) {
  const size_t n = many.size(), pages = n / kPage;
  const std::string notWhole = "is not a whole number of 4096-byte pages";
  return {
      {"cut at a quarter", CutTo(many, pages / 4 * kPage), kCutShort, {}},
      {"cut at a half", CutTo(many, pages / 2 * kPage), kCutShort, {}},
      {"cut at three quarters", CutTo(many, pages * 3 / 4 * kPage), kCutShort, {}},
      {"cut before its last page", CutTo(many, n - kPage), kCutShort, {}},
      {"cut within a page", CutTo(small, small.size() / 2 + 1000), notWhole, {}},
      {"not a whole number of pages",
       many + std::string(100, '\0'),
       "its size of " + std::to_string(n + 100) + " bytes " + notWhole,
       {}},
  };
}

std::vector<BadBoard> DamagedPages(const std::string& small, const std::string& many) {
  const size_t nailPage = DataPagesOf(many, DefinitionPageWith(many, "NetName")).front();
  const uint32_t pinDefinition = DefinitionPageWith(small, "Part");
  const size_t pinPage = DataPagesOf(small, pinDefinition).front();
  const uint32_t pinRows = U16(small, pinPage * kPage + 12);
  return {
      {"a data page claiming 0xFFFF rows",
       WithRowCount(many, nailPage, 0xFFFF),
       "claims 65535 rows, more than a page holds",
       {}},
      {"a data page claiming three rows more",
       WithRowCount(small, pinPage, pinRows + 3),
       "row " + std::to_string(pinRows + 1) + " of data page " + std::to_string(pinPage) +
           " of table pin does not lie within its page",
       {}},
      {"an empty page map",
       WithEmptyUsageMap(small, pinDefinition),
       "the list of pages of table pin is empty or cut short",
       {}},
      {"a damaged database key",
       WithDatabaseKey(small),
       "the list of tables in the file cannot be read",
       {}},
      {"a table definition that is a data page",
       WithPageType(small, pinDefinition, 1),
       "table pin cannot be read",
       {}},
      {"a catalog that is a data page",
       WithPageType(small, kCatalogPage, 1),
       "the list of tables in the file cannot be read",
       {}},
      {"a memo chain that loops",
       WithLoopingMemo(),
       "table Nail, row 1, column Type: the memo value is damaged",
       {}},
  };
}

}  // namespace

std::string BoardBytes(const Tables& tables) {
  const test::TempDir dir;
  const std::string path = dir.File("bad.ovd");
  auto written = WriteJetFile(path, tables);
  std::ifstream in(platform::PathOf(path), std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (!written) throw std::runtime_error(written.error().message);
  return bytes;
}

Tables ManyNailBoard() {
  Tables tables = SmallBoard();
  for (int i = 0; i < 1200; ++i)
    tables[2].rows.push_back({double(i % 100), double(i / 100 * 4 + 1), std::to_string(i + 10),
                              std::string("Signal"), "G" + std::to_string(i),
                              "N" + std::to_string(i % 37), std::string(i % 2 ? "(T)" : "(B)")});
  return tables;
}

// Outline points, pins and nails enough that each table fills several data pages.
Tables ManyRowBoard() {
  Tables t = ManyNailBoard();
  std::vector<LayoutRow> outline;
  for (int i = 0; i < 300; ++i) outline.push_back({i * 0.25, (i % 2) * 50.0});
  t[0] = LayoutTable(outline);
  for (int i = 0; i < 600; ++i) {
    const bool bottom = i % 3 == 0;
    t[1].rows.push_back({double(i % 40 + 1), double(i / 40 + 1), double(i % 8 + 1),
                         std::to_string(i % 8 + 1), "P" + std::to_string(i / 8), bottom ? 2.0 : 1.0,
                         "N" + std::to_string(i % 11), std::string(bottom ? "(B)" : "(T)")});
  }
  return t;
}

std::string MemoBoard() {
  const jet::Bytes text{'S', 0, 'i', 0, 'g', 0, 'n', 0, 'a', 0, 'l', 0};
  auto header = [&](uint32_t page) {
    return MemoHeader(static_cast<uint32_t>(text.size()) | 0x40000000, jet::RowRef(page, 0));
  };
  return WithMemo(header, [&](uint32_t) { return LongValuePage(text); });
}

std::vector<BadTables> BadBoardTables() {
  const Tables small = SmallBoard();
  Table customers{"customers", {{"Name", ColumnType::Text}}, {{std::string("Ada")}}};
  return {
      {"a database of another layout", {customers}, "the file has no table layout"},
      {"no table layout", Without(small, "layout"), "the file has no table layout"},
      {"no table pin", Without(small, "pin"), "the file has no table pin"},
      {"no table Nail", Without(small, "Nail"), "the file has no table Nail"},
      {"no column Net",
       {small[0], WithoutColumn(small[1], 6), small[2]},
       "table pin has no column Net"},
      {"a number column holding text", Changed(1, 0, 2, "ten", ColumnType::Text),
       "table pin, column X, row 3: \"ten\" is not a number"},
      {"a NULL coordinate", Changed(2, 1, 3, Null{}),
       "table Nail, column Y, row 4: the value is empty (NULL)"},
      {"Pin out of the 16-bit range", Changed(1, 2, 1, 40000.0),
       "table pin, column Pin, row 2: 40000 is outside -32768..32767"},
      {"an outline of one point",
       {LayoutTable({{5, 5}}), small[1], small[2]},
       "the outline has no width"},
  };
}

std::vector<BadBoard> BadBoards() {
  const std::string small = BoardBytes(SmallBoard()), many = BoardBytes(ManyNailBoard());
  std::vector<BadBoard> all = {
      {"empty", "", "the file is empty", {}},
      {"one byte", std::string(1, '\0'), "the file is too short to be a board file (1 byte)", {}},
      {"64 KB of zeros", std::string(65536, '\0'), kNotJet, {}},
      {"a text file", "layout,pin,Nail\nx,y,r\n0,0,0\n", kNotJet, {}},
      {"a PNG renamed", Png(), kNotJet, {}},
  };
  for (const BadTables& t : BadBoardTables())
    all.push_back({t.name, BoardBytes(t.tables), t.says, {}});
  for (std::vector<BadBoard> part : {TruncatedBoards(small, many), DamagedPages(small, many)})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<BadBoard> HarmlessOddities() {
  const std::string small = BoardBytes(SmallBoard());
  // Short limits: a reader that looped over the properties would be stopped soon.
  const ReaderLimits brief{10, 2, 0};
  return {
      {"a property loop", WithCatalogProperties(small, EndlessProperties(false)), "", brief},
      {"a property loop that eats memory", WithCatalogProperties(small, EndlessProperties(true)),
       "", brief},
  };
}

}  // namespace orvane::test
