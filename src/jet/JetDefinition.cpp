#include "jet/JetDefinition.h"

#include <algorithm>
#include <unordered_set>

#include "jet/JetDecode.h"

namespace orvane::jet {

namespace {

// Where the fields of a definition lie, in Jet 3 and in Jet 4 and later.
struct DefinitionLayout {
  size_t rowCount, columnSlots, variableSlots, columnCount, indexCount, realIndexCount, usageMap;
  size_t headerEnd, realIndexEntry, columnEntry;
  // Within a column entry.
  size_t type, number, varIndex, misc, flags, extFlags, fixedOffset, length;
  // After the column names: an index's columns, an index, then the index names.
  size_t realIndexBlock, indexBlock;
};

constexpr DefinitionLayout kJet3{12, 21, 23, 25, 27, 31, 35, 43, 8,  18,
                                 0,  1,  3,  11, 13, 0,  14, 16, 39, 20};
constexpr DefinitionLayout kJet4{16, 41, 43, 45, 47, 51, 55, 63, 12, 25,
                                 0,  5,  7,  11, 15, 16, 21, 23, 52, 28};

// Where a definition's length is, which Access keeps exact (it is the end of the last
// list the definition holds).
constexpr size_t kDefinitionLength = 8;

constexpr uint8_t kFixedFlag = 0x01;
constexpr uint8_t kCalculatedFlags = 0xC0;

std::string Damaged(const std::string& table, uint32_t page, const std::string& what) {
  return "the file is damaged: the definition of table " + table + " (page " +
         std::to_string(page) + ") " + what;
}

// The name with its ASCII letters in lower case, as Jet compares names.
std::string Folded(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

bool KnownType(uint8_t type) {
  return (type >= 1 && type <= 12) || (type >= 15 && type <= 20);
}

// The definition's bytes: its first page whole, then each page it continues on without
// that page's 8-byte head, as the definition runs on from one to the next.
Result<std::string> DefinitionBytes(const JetImage& image, const std::string& table,
                                    uint32_t page) {
  const std::string_view first = image.Page(page);
  if (first.empty() || first[0] != '\x02')
    return Error{"the file is damaged: table " + table + " cannot be read: page " +
                 std::to_string(page) + ", where its definition should be, " +
                 "is not a table definition"};
  std::string bytes(first);
  std::unordered_set<uint32_t> seen{page};
  constexpr size_t kPageHead = 8;
  for (uint32_t next = U32At(first, 4); next != 0;) {
    const std::string_view more = image.Page(next);
    if (more.empty() || more[0] != '\x02' || !seen.insert(next).second)
      return Error{"the file is damaged: table " + table +
                   " cannot be read: its definition continues on page " + std::to_string(next) +
                   ", which is not the rest of it"};
    bytes.append(more.substr(kPageHead));
    next = U32At(more, 4);
  }
  return bytes;
}

class DefinitionParse {
 public:
  DefinitionParse(const JetImage& image, const std::string& table, uint32_t page,
                  std::string_view bytes)
      : image_(image),
        table_(table),
        page_(page),
        bytes_(bytes),
        at_(image.jet3() ? kJet3 : kJet4) {}

  Result<TableDefinition> Run();

 private:
  Error Bad(const std::string& what) const { return Error{Damaged(table_, page_, what)}; }
  Status Columns(size_t entries, size_t count);
  Result<size_t> Names(size_t at, size_t count);
  Status CheckLength(size_t at, size_t realIndexes) const;
  Status CheckColumn(const StoredColumn& c, uint8_t flags);
  Status CheckFixedArea() const;

  const JetImage& image_;
  const std::string& table_;
  uint32_t page_;
  std::string_view bytes_;
  const DefinitionLayout& at_;
  TableDefinition definition_;
  std::unordered_set<uint16_t> numbers_, varIndexes_;
  std::unordered_set<std::string> names_;  // as folded
};

Result<TableDefinition> DefinitionParse::Run() {
  if (bytes_.size() < at_.headerEnd) return Bad("is cut short");
  definition_.page = page_;
  definition_.rowCount = U32At(bytes_, at_.rowCount);
  definition_.columnSlots = static_cast<uint16_t>(U16At(bytes_, at_.columnSlots));
  definition_.variableSlots = static_cast<uint16_t>(U16At(bytes_, at_.variableSlots));
  const size_t count = U16At(bytes_, at_.columnCount);
  const size_t realIndexes = U32At(bytes_, at_.realIndexCount);
  if (count > definition_.columnSlots)
    return Bad("counts " + std::to_string(count) + " columns in " +
               std::to_string(definition_.columnSlots) + " column slots");
  if (definition_.variableSlots > definition_.columnSlots)
    return Bad("counts more variable-length slots than column slots");
  const size_t entries = at_.headerEnd + at_.realIndexEntry * realIndexes;
  if (realIndexes > bytes_.size() || entries + at_.columnEntry * count > bytes_.size())
    return Bad("counts more columns or indexes than it holds");
  if (Status bad = Columns(entries, count); !bad.ok()) return bad.error();
  auto namesEnd = Names(entries + at_.columnEntry * count, count);
  if (!namesEnd) return namesEnd.error();
  if (Status bad = CheckLength(*namesEnd, realIndexes); !bad.ok()) return bad.error();
  if (Status bad = CheckFixedArea(); !bad.ok()) return bad.error();
  std::sort(definition_.layout.columns.begin(), definition_.layout.columns.end(),
            [](const StoredColumn& a, const StoredColumn& b) { return a.number < b.number; });
  definition_.layout.hasVariableArea = definition_.variableSlots > 0;
  definition_.layout.columnSlots = definition_.columnSlots;
  definition_.layout.variableSlots = definition_.variableSlots;
  const uint32_t map = U32At(bytes_, at_.usageMap);
  const std::string_view mapPage = image_.Page(map >> 8);
  if (mapPage.empty() || mapPage[0] != '\x01' ||
      (definition_.usageMap = RowBytes(image_, mapPage, map & 0xFF)).empty())
    return Error{"the file is damaged: the list of pages of table " + table_ +
                 " is empty or cut short"};
  return definition_;
}

Status DefinitionParse::Columns(size_t entries, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const std::string_view e = bytes_.substr(entries + at_.columnEntry * i, at_.columnEntry);
    const auto type = static_cast<uint8_t>(e[at_.type]);
    const auto flags = static_cast<uint8_t>(e[at_.flags]);
    StoredColumn c;
    // A type this reader does not know (Access has a few it cannot show either) is read
    // as bytes.
    c.type = KnownType(type) ? static_cast<ColumnType>(type) : ColumnType::Binary;
    c.number = static_cast<uint16_t>(U16At(e, at_.number));
    c.varIndex = static_cast<uint16_t>(U16At(e, at_.varIndex));
    c.fixedOffset = static_cast<uint16_t>(U16At(e, at_.fixedOffset));
    c.size = static_cast<uint16_t>(U16At(e, at_.length));
    c.fixed = (flags & kFixedFlag) != 0;
    c.calculated = !image_.jet3() && (static_cast<uint8_t>(e[at_.extFlags]) & kCalculatedFlags);
    c.precision = static_cast<uint8_t>(e[at_.misc]);
    c.scale = static_cast<uint8_t>(e[at_.misc + 1]);
    c.name = "#" + std::to_string(i + 1);  // until the names are read
    if (Status bad = CheckColumn(c, flags); !bad.ok()) return bad;
    definition_.layout.columns.push_back(std::move(c));
  }
  return Status::Ok();
}

Status DefinitionParse::CheckColumn(const StoredColumn& c, uint8_t flags) {
  const std::string which = "column " + std::to_string(definition_.layout.columns.size() + 1);
  if (c.number >= definition_.columnSlots || !numbers_.insert(c.number).second)
    return Bad("gives " + which + " the number " + std::to_string(c.number) +
               ", which is beyond the column slots or taken");
  // Access records a Yes/No column as fixed, of one byte at offset 0 (its value is its bit).
  if (c.type == ColumnType::Boolean && !c.calculated &&
      (!c.fixed || c.size != 1 || c.fixedOffset != 0))
    return Bad("gives " + which + " a layout its type cannot have (flags " + std::to_string(flags) +
               ", length " + std::to_string(c.size) + ")");
  const uint16_t size = FixedSizeOf(c.type);
  if (size > 0 && !c.calculated && c.fixed && c.size != size)
    return Bad("gives " + which + " a layout its type cannot have (flags " + std::to_string(flags) +
               ", length " + std::to_string(c.size) + ")");
  if (!c.fixed &&
      (c.varIndex >= definition_.variableSlots || !varIndexes_.insert(c.varIndex).second))
    return Bad("gives " + which + " the variable-length slot " + std::to_string(c.varIndex) +
               ", which is beyond the slots or taken");
  return Status::Ok();
}

// Fixed-length columns lie within the space a row can have and do not overlap.
Status DefinitionParse::CheckFixedArea() const {
  std::vector<std::pair<size_t, size_t>> spans;
  for (const StoredColumn& c : definition_.layout.columns)
    if (c.fixed && c.type != ColumnType::Boolean)
      spans.emplace_back(c.fixedOffset, c.fixedOffset + c.size);
  std::sort(spans.begin(), spans.end());
  for (size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].second > image_.pageSize())
      return Bad("places a fixed-length column beyond the end of any row");
    if (i > 0 && spans[i].first < spans[i - 1].second)
      return Bad("places two fixed-length columns over each other at offset " +
                 std::to_string(spans[i].first));
  }
  return Status::Ok();
}

Result<size_t> DefinitionParse::Names(size_t at, size_t count) {
  const size_t lengthSize = image_.jet3() ? 1 : 2;
  for (size_t i = 0; i < count; ++i) {
    if (at + lengthSize > bytes_.size()) return Bad("is cut short in its column names");
    const size_t length = image_.jet3() ? static_cast<uint8_t>(bytes_[at]) : U16At(bytes_, at);
    at += lengthSize;
    if (length == 0 || at + length > bytes_.size()) return Bad("is cut short in its column names");
    // Access names a column in at most 64 characters, none of them a control character,
    // and no two columns alike but for case.
    const std::string name = TextOf(image_, bytes_.substr(at, length));
    const bool wellFormed =
        length <= (image_.jet3() ? 64u : 128u) && (image_.jet3() || length % 2 == 0) &&
        std::none_of(name.begin(), name.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!wellFormed || !names_.insert(Folded(name)).second)
      return Bad("gives column " + std::to_string(i + 1) + " a name no column can have");
    definition_.layout.columns[i].name = name;
    at += length;
  }
  return at;
}

// The indexes' lists and names, and the list of the long-value columns' pages that ends
// with FF FF, follow the column names; where they end must be the definition's length,
// or its counts of columns and indexes do not describe what it holds.
Status DefinitionParse::CheckLength(size_t at, size_t realIndexes) const {
  const Error bad = Bad("does not hold what its counts of columns and indexes say");
  const size_t indexes = U32At(bytes_, at_.indexCount);
  if (indexes > bytes_.size()) return bad;
  at += at_.realIndexBlock * realIndexes + at_.indexBlock * indexes;
  const size_t lengthSize = image_.jet3() ? 1 : 2;
  for (size_t i = 0; i < indexes && at + lengthSize <= bytes_.size(); ++i)
    at += lengthSize + (image_.jet3() ? static_cast<uint8_t>(bytes_[at]) : U16At(bytes_, at));
  constexpr size_t kLongValueColumnEntry = 10;
  while (at + 2 <= bytes_.size() && U16At(bytes_, at) != 0xFFFF) at += kLongValueColumnEntry;
  if (at + 2 > bytes_.size() || at + 2 != U32At(bytes_, kDefinitionLength)) return bad;
  return Status::Ok();
}

}  // namespace

uint16_t FixedSizeOf(ColumnType type) {
  switch (type) {
    case ColumnType::Byte: return 1;
    case ColumnType::Integer: return 2;
    case ColumnType::Long:
    case ColumnType::Single:
    case ColumnType::Complex: return 4;
    case ColumnType::Money:
    case ColumnType::Double:
    case ColumnType::DateTime:
    case ColumnType::BigInt: return 8;
    case ColumnType::Guid: return 16;
    case ColumnType::Numeric: return 17;
    default: return 0;
  }
}

Result<TableDefinition> ReadTableDefinition(const JetImage& image, const std::string& table,
                                            uint32_t page) {
  auto bytes = DefinitionBytes(image, table, page);
  if (!bytes) return bytes.error();
  return DefinitionParse(image, table, page, *bytes).Run();
}

}  // namespace orvane::jet
