#include "jetwriter/JetWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>

#include "jetwriter/JetPages.h"
#include "jetwriter/JetRows.h"
#include "platform/Paths.h"

namespace orvane {

namespace {

using namespace jet;

// The catalog and every table keep their usage-map rows on page 1 and their catalog rows
// on page 3; this many tables fit on those two pages whatever their names.
constexpr size_t kMaxTables = 20;
constexpr uint32_t kMapPage = 1, kCatalogPage = 2, kCatalogDataPage = 3, kFirstFreePage = 4;
constexpr double kSystemObjectFlags = -2147483646.0;  // 0x80000002

struct PlacedTable {
  TableLayout layout;
  std::vector<Page> data;
  // Moved rows: where each pointer and its row went, by their pages' index in data.
  std::vector<std::pair<DataPagePacker::Place, DataPagePacker::Place>> moved;
  uint32_t rowCount = 0;
  uint32_t definitionPage = 0;
  uint32_t firstDataPage = 0;
  std::array<uint32_t, kBitmapPageSlots> bitmapSlots{};  // pages of a type 1 map, or 0
  std::vector<Page> bitmaps;
};

// Packs the rows, moved ones as a pointer in the row's slot and the row itself before
// the first row or after the last, with the slot flags that say so.
Result<PlacedTable> PackRows(const std::string& name, const std::vector<Bytes>& rows,
                             const std::vector<MovedRow>& moved) {
  DataPagePacker packer;
  PlacedTable placed;
  std::vector<DataPagePacker::Place> pointers(moved.size()), targets(moved.size());
  auto addTargets = [&](bool early) {
    for (size_t m = 0; m < moved.size(); ++m)
      if (moved[m].toEarlierPage == early)
        targets[m] = packer.Add(rows.at(moved[m].row), kMovedRowSlot);
  };
  addTargets(true);
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto m = std::find_if(moved.begin(), moved.end(), [&](auto& r) { return r.row == i; });
    if (m == moved.end())
      packer.Add(rows[i]);
    else
      pointers[static_cast<size_t>(m - moved.begin())] = packer.Add(Bytes(4, 0), kPointerSlot);
  }
  addTargets(false);
  for (size_t m = 0; m < moved.size(); ++m) {
    if (pointers[m].page == targets[m].page)
      return Error{"table " + name + ", row " + std::to_string(moved[m].row + 1) +
                   " would be moved within its own page"};
    placed.moved.emplace_back(pointers[m], targets[m]);
  }
  placed.data = packer.Finish();
  return placed;
}

// The gaps the deleted columns of the table leave.
std::vector<ColumnGap> GapsOf(const Table& table, const WriteOptions& options) {
  std::vector<ColumnGap> gaps;
  for (const DeletedColumn& d : options.deleted)
    if (SameName(d.table, table.name)) gaps.push_back({d.before, d.fixed});
  return gaps;
}

// The row count the table's definition states.
uint32_t StatedRows(const Table& table, const WriteOptions& options) {
  for (const StatedRowCount& s : options.statedRows)
    if (SameName(s.table, table.name)) return s.rows;
  return static_cast<uint32_t>(table.rows.size());
}

Result<PlacedTable> EncodeTable(const Table& table, const std::vector<MovedRow>& moved,
                                const WriteOptions& options) {
  auto specs = ColumnSpecsOf(table);
  if (!specs) return specs.error();
  auto layout = LayOutTable(table.name, *specs, GapsOf(table, options));
  if (!layout) return layout.error();
  if (table.rows.size() > std::numeric_limits<int32_t>::max())
    return Error{"table " + table.name + " has too many rows for a Jet file"};
  std::vector<Bytes> rows;
  for (size_t i = 0; i < table.rows.size(); ++i) {
    auto row = EncodeRow(*layout, table.rows[i], i + 1);
    if (!row) return row.error();
    if (row->size() > DataPagePacker::kMaxRowSize)
      return Error{"table " + table.name + ", row " + std::to_string(i + 1) +
                   " is too long for a Jet page"};
    rows.push_back(std::move(*row));
  }
  for (const MovedRow& m : moved)
    if (m.row >= rows.size())
      return Error{"table " + table.name + " has no row " + std::to_string(m.row + 1) + " to move"};
  auto placed = PackRows(table.name, rows, moved);
  if (!placed) return placed.error();
  placed->layout = std::move(*layout);
  placed->rowCount = StatedRows(table, options);
  return placed;
}

// Points each moved row's pointer at the row, now that the pages have their numbers.
void PointAtMovedRows(PlacedTable& table) {
  for (const auto& [pointer, row] : table.moved) {
    Page& page = table.data[pointer.page];
    Put32(&page[RowStart(page, pointer.slot)],
          RowRef(table.firstDataPage + static_cast<uint32_t>(row.page), row.slot));
  }
}

WrittenTable Report(const PlacedTable& table) {
  WrittenTable out{table.layout.name, table.definitionPage, {}, {}};
  for (uint32_t i = 0; i < table.data.size(); ++i) out.dataPages.push_back(table.firstDataPage + i);
  for (const auto& [pointer, row] : table.moved)
    out.moved.push_back({{table.firstDataPage + static_cast<uint32_t>(pointer.page), pointer.slot},
                         {table.firstDataPage + static_cast<uint32_t>(row.page), row.slot}});
  return out;
}

// Gives the table its pages from `next` on: the definition, the data pages and, when
// the data pages outgrow an inline usage map, the bitmap pages. Returns the next free page.
Result<uint32_t> Place(PlacedTable& table, uint32_t next) {
  table.definitionPage = next++;
  table.firstDataPage = next;
  const auto count = static_cast<uint32_t>(table.data.size());
  next += count;
  for (auto& page : table.data) SetOwner(page, table.definitionPage);
  PointAtMovedRows(table);
  if (count <= kInlineMapPages) return next;
  const uint32_t firstSlot = table.firstDataPage / kPagesPerBitmapPage;
  const uint32_t lastSlot = (table.firstDataPage + count - 1) / kPagesPerBitmapPage;
  if (lastSlot >= kBitmapPageSlots)
    return Error{"table " + table.layout.name + " is too large for a Jet file"};
  for (uint32_t slot = firstSlot; slot <= lastSlot; ++slot) {
    table.bitmapSlots[slot] = next++;
    table.bitmaps.push_back(UsageBitmapPage(slot, table.firstDataPage, count));
  }
  return next;
}

Bytes UsedPagesMap(const PlacedTable& table) {
  if (!table.bitmaps.empty()) return PagedUsageMap(table.bitmapSlots);
  return InlineUsageMap(table.firstDataPage, table.firstDataPage,
                        static_cast<uint32_t>(table.data.size()));
}

// No page is listed as having free space: nothing will insert into these files.
Bytes FreePagesMap(const PlacedTable& table) {
  return InlineUsageMap(table.firstDataPage, table.firstDataPage, 0);
}

// The catalog MSysObjects: its own row, then one row per table naming its definition page.
Result<PlacedTable> Catalog(const std::vector<PlacedTable>& tables) {
  Table catalog{"MSysObjects", {}, {}};
  catalog.rows.push_back(
      {double(kCatalogPage), std::string("MSysObjects"), 1.0, kSystemObjectFlags, Null{}});
  for (const auto& table : tables)
    catalog.rows.push_back({double(table.definitionPage), table.layout.name, 1.0, 0.0, Null{}});
  auto layout = LayOutTable(
      catalog.name,
      {{"Id", kLong}, {"Name", kText}, {"Type", kInteger}, {"Flags", kLong}, {"LvProp", kOle}});
  if (!layout) return layout.error();
  DataPagePacker packer;
  for (size_t i = 0; i < catalog.rows.size(); ++i) {
    auto row = EncodeRow(*layout, catalog.rows[i], i + 1);
    if (!row) return row.error();
    packer.Add(*row);
  }
  PlacedTable placed;
  placed.layout = std::move(*layout);
  placed.data = packer.Finish();
  placed.rowCount = static_cast<uint32_t>(catalog.rows.size());
  placed.definitionPage = kCatalogPage;
  placed.firstDataPage = kCatalogDataPage;
  for (auto& page : placed.data) SetOwner(page, kCatalogPage);
  return placed;
}

Result<Page> DefinitionOf(const PlacedTable& table, uint32_t mapRow, uint8_t type) {
  return DefinitionPage(table.layout, table.rowCount, type, RowRef(kMapPage, mapRow),
                        RowRef(kMapPage, mapRow + 1));
}

Result<std::vector<PlacedTable>> EncodeAndPlace(const Tables& tables, const WriteOptions& options) {
  const std::vector<MovedRow>& moved = options.moved;
  if (tables.size() > kMaxTables)
    return Error{"at most " + std::to_string(kMaxTables) + " tables fit in one file"};
  std::vector<PlacedTable> placed;
  uint32_t next = kFirstFreePage;
  for (const auto& table : tables) {
    if (SameName(table.name, "MSysObjects"))
      return Error{"the name MSysObjects belongs to the catalog of every Jet file"};
    for (const auto& other : placed)
      if (SameName(other.layout.name, table.name))
        return Error{"two tables are named " + table.name};
    std::vector<MovedRow> movedHere;
    std::copy_if(moved.begin(), moved.end(), std::back_inserter(movedHere),
                 [&](const MovedRow& m) { return SameName(m.table, table.name); });
    auto encoded = EncodeTable(table, movedHere, options);
    if (!encoded) return encoded.error();
    auto after = Place(*encoded, next);
    if (!after) return after.error();
    next = *after;
    placed.push_back(std::move(*encoded));
  }
  return placed;
}

class PageFile {
 public:
  PageFile(const std::string& path, uint32_t databaseKey)
      : path_(path),
        databaseKey_(databaseKey),
        file_(platform::OpenStdioFile(path, "wb")),
        opened_(file_ != nullptr),
        ok_(opened_),
        error_(opened_ ? 0 : errno) {}
  ~PageFile() {
    if (file_) std::fclose(file_);
  }
  void Write(Page page) {
    if (databaseKey_ != 0 && written_ > 0) EncodePage(page, databaseKey_, written_);
    ++written_;
    if (ok_) Note(std::fwrite(page.data(), page.size(), 1, file_) != 1);
  }
  void WriteAll(const std::vector<Page>& pages) {
    for (const auto& page : pages) Write(page);
  }
  // Closes the file; on any failure removes what was written. A file that could not be
  // opened is left alone, and so is anything but a plain file (a device, a link).
  Result<Written> Close() {
    if (file_ && std::fclose(file_) != 0) Note(true);
    file_ = nullptr;
    if (ok_) return Written{};
    std::error_code ignored;
    if (opened_ && std::filesystem::is_regular_file(std::filesystem::symlink_status(path_)))
      std::filesystem::remove(path_, ignored);
    return Error{"cannot write the file " + path_ + ": " + std::strerror(error_ ? error_ : EIO)};
  }

 private:
  // A step that failed, the first of them with its reason.
  void Note(bool failed) {
    if (!failed || !ok_) return;
    ok_ = false;
    error_ = errno;
  }

  std::string path_;
  uint32_t databaseKey_;
  uint32_t written_ = 0;  // pages written so far
  std::FILE* file_;
  bool opened_;
  bool ok_;
  int error_;  // errno of the first failure
};

Result<Page> MapPage(const PlacedTable& catalog, const std::vector<PlacedTable>& tables) {
  DataPagePacker packer;
  packer.Add(UsedPagesMap(catalog));
  packer.Add(FreePagesMap(catalog));
  for (const auto& table : tables) {
    packer.Add(UsedPagesMap(table));
    packer.Add(FreePagesMap(table));
  }
  auto pages = packer.Finish();
  if (pages.size() != 1) return Error{"too many tables for one file"};
  SetOwner(pages[0], 0);
  return pages[0];
}

}  // namespace

Result<Written> WriteJetFile(const std::string& path, const Tables& tables,
                             const WriteOptions& options) {
  for (const MovedRow& m : options.moved)
    if (std::none_of(tables.begin(), tables.end(),
                     [&](const Table& t) { return SameName(t.name, m.table); }))
      return Error{"there is no table " + m.table + " to move a row of"};
  auto placed = EncodeAndPlace(tables, options);
  if (!placed) return placed.error();
  auto catalog = Catalog(*placed);
  if (!catalog) return catalog.error();
  if (catalog->data.size() != 1) return Error{"too many tables for one file"};
  auto mapPage = MapPage(*catalog, *placed);
  if (!mapPage) return mapPage.error();
  std::vector<Page> definitions;
  auto catalogDefinition = DefinitionOf(*catalog, 0, kSystemTable);
  if (!catalogDefinition) return catalogDefinition.error();
  for (size_t i = 0; i < placed->size(); ++i) {
    auto definition = DefinitionOf((*placed)[i], static_cast<uint32_t>(2 + 2 * i), kUserTable);
    if (!definition) return definition.error();
    definitions.push_back(*definition);
  }
  PageFile file(path, options.lock.databaseKey);
  file.Write(HeaderPage(options.lock));
  file.Write(*mapPage);
  file.Write(*catalogDefinition);
  file.WriteAll(catalog->data);
  for (size_t i = 0; i < placed->size(); ++i) {
    file.Write(definitions[i]);
    file.WriteAll((*placed)[i].data);
    file.WriteAll((*placed)[i].bitmaps);
  }
  auto closed = file.Close();
  if (!closed) return closed;
  Written written;
  written.tables.push_back(Report(*catalog));
  for (const auto& table : *placed) written.tables.push_back(Report(table));
  return written;
}

Result<Written> DamagePage(const std::string& path, uint32_t page, PageDamage how) {
  std::FILE* file = platform::OpenStdioFile(path, "r+b");
  if (!file) return Error{"cannot open the file " + path};
  Page bytes{}, next{};
  const long at = static_cast<long>(page) * static_cast<long>(kPageSize);
  const bool swap = how == PageDamage::SwappedWithNext;
  bool ok = std::fseek(file, at, SEEK_SET) == 0 &&
            std::fread(bytes.data(), kPageSize, 1, file) == 1 &&
            (!swap || std::fread(next.data(), kPageSize, 1, file) == 1);
  if (how == PageDamage::Zeroed) bytes.fill(0);
  // A pattern that no page starts with: no page type, owner or row count makes sense.
  if (how == PageDamage::Overwritten)
    for (size_t i = 0; i < kPageSize; ++i) bytes[i] = static_cast<uint8_t>(0xA7 + 31 * i);
  if (swap) std::swap(bytes, next);
  ok = ok && std::fseek(file, at, SEEK_SET) == 0 &&
       std::fwrite(bytes.data(), kPageSize, 1, file) == 1 &&
       (!swap || std::fwrite(next.data(), kPageSize, 1, file) == 1);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) return Error{"cannot damage page " + std::to_string(page) + " of " + path};
  return Written{};
}

}  // namespace orvane
