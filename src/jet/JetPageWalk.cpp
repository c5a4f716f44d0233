#include "jet/JetPageWalk.h"

#include "model/CountText.h"

namespace orvane::jet {

namespace {

std::string Damaged(const std::string& what) {
  return "the file is damaged: " + what;
}

std::string RowOfPage(uint32_t slot, uint32_t page) {
  return "row " + std::to_string(slot + 1) + " of page " + std::to_string(page);
}

uint64_t Key(uint32_t page, uint32_t slot) {
  return uint64_t{page} << 8 | slot;
}

}  // namespace

uint32_t TableWalk::Slots(std::string_view page) const {
  return U16At(page, image_->RowCountAt());
}
uint32_t TableWalk::Offset(std::string_view page, uint32_t slot) const {
  return U16At(page, image_->RowCountAt() + 2 + 2 * slot);
}
bool TableWalk::IsTablePage(std::string_view page) const {
  return page.size() == image_->pageSize() && page[0] == '\x01' && U32At(page, 4) == owner_;
}

Result<StoredRow> TableWalk::Follow(std::string_view page, uint32_t pageNumber,
                                    uint32_t slot) const {
  const std::string from = RowOfPage(slot, pageNumber) + " of table " + table_;
  const std::string_view pointer = RowBytes(*image_, page, slot);
  if (pointer.size() < 4)
    return Error{Damaged(from + " points to a moved row, but the pointer is cut short")};
  const uint32_t to = U32At(pointer, 0), toPage = to >> 8, toSlot = to & 0xFF;
  const std::string target = RowOfPage(toSlot, toPage);
  if (!pageSet_.count(toPage))
    return Error{Damaged(from + " points to " + target + ", and page " + std::to_string(toPage) +
                         " is not one of its pages")};
  const std::string_view targetPage = image_->Page(toPage);
  if (toSlot >= Slots(targetPage))
    return Error{Damaged(from + " points to " + target + ", a row that page does not hold")};
  const uint32_t flags = Offset(targetPage, toSlot) & (kPointerFlag | kMovedHereFlag);
  if (flags == kPointerFlag)
    return Error{Damaged(from + " points to " + target + ", which points on again")};
  if (flags != kMovedHereFlag)
    return Error{Damaged(from + " points to " + target + ", which is not a moved row")};
  const std::string_view bytes = RowBytes(*image_, targetPage, toSlot);
  if (bytes.empty())
    return Error{Damaged(from + " points to " + target + ", which does not lie within its page")};
  return StoredRow{bytes, toPage, toSlot};
}

Status TableWalk::CheckPointer(std::string_view page, uint32_t pageNumber, uint32_t slot) {
  auto target = Follow(page, pageNumber, slot);
  if (!target) return target.error();
  const auto [it, first] = reached_.emplace(Key(target->page, target->slot), Key(pageNumber, slot));
  if (first) return Status::Ok();
  const auto other = static_cast<uint32_t>(it->second >> 8);
  const auto otherSlot = static_cast<uint32_t>(it->second & 0xFF);
  return Error{Damaged(RowOfPage(otherSlot, other) + " and " + RowOfPage(slot, pageNumber) +
                       " of table " + table_ + " both point to " +
                       RowOfPage(target->slot, target->page))};
}

Error TableWalk::NotTablePage(uint32_t page) const {
  uint64_t readable = 0;
  for (uint32_t p : pages_) {
    const std::string_view bytes = image_->Page(p);
    if (!IsTablePage(bytes)) continue;
    for (uint32_t s = 0, n = Slots(bytes); s < n; ++s)
      if ((Offset(bytes, s) & kMovedHereFlag) == 0) ++readable;
  }
  const std::string lost = readable < rowCount_ ? CountText(rowCount_ - readable) : "its";
  return Error{Damaged("table " + table_ + " should hold " + CountText(rowCount_) +
                       (rowCount_ == 1 ? " row" : " rows") + ", but page " + std::to_string(page) +
                       " is not one of its pages (" + lost +
                       (readable + 1 == rowCount_ ? " row" : " rows") + " cannot be read)")};
}

// A data page of the table that its usage map leaves out is where rows would be lost
// without a word; one that holds only deleted rows loses nothing.
Status TableWalk::PageOutsideList() const {
  for (uint64_t p = 0; p < image_->pageCount(); ++p) {
    const std::string_view page = image_->Page(p);
    if (pageSet_.count(static_cast<uint32_t>(p)) || !IsTablePage(page)) continue;
    const uint32_t slots = image_->RowCountAt() + 2 <= page.size() ? Slots(page) : 0;
    for (uint32_t s = 0; s < slots && image_->RowCountAt() + 4 + 2 * s <= page.size(); ++s)
      if ((Offset(page, s) & kMovedHereFlag) == 0)
        return Error{Damaged("page " + std::to_string(p) + " holds rows of table " + table_ +
                             " but is not in its list of pages")};
  }
  return Status::Ok();
}

Status TableWalk::CheckRows() {
  for (uint32_t p : pages_)
    if (!IsTablePage(image_->Page(p))) return NotTablePage(p);
  uint64_t rows = 0;
  for (uint32_t p : pages_) {
    const std::string_view page = image_->Page(p);
    for (uint32_t s = 0, n = Slots(page); s < n; ++s) {
      const uint32_t flags = Offset(page, s) & (kPointerFlag | kMovedHereFlag);
      if (flags & kMovedHereFlag) continue;
      if (flags == kPointerFlag) {
        if (Status bad = CheckPointer(page, p, s); !bad.ok()) return bad;
      } else if (RowBytes(*image_, page, s).empty()) {
        return Error{
            Damaged(RowOfPage(s, p) + " of table " + table_ + " does not lie within its page")};
      }
      ++rows;
    }
  }
  rows_ = rows;
  return PageOutsideList();
}

bool TableWalk::Visit(const RowVisit& visit) const {
  for (uint32_t p : pages_) {
    const std::string_view page = image_->Page(p);
    for (uint32_t s = 0, n = Slots(page); s < n; ++s) {
      const uint32_t flags = Offset(page, s) & (kPointerFlag | kMovedHereFlag);
      if (flags & kMovedHereFlag) continue;
      // Checked before: a pointer leads to its row.
      const StoredRow row =
          flags == kPointerFlag ? *Follow(page, p, s) : StoredRow{RowBytes(*image_, page, s), p, s};
      if (!visit(row)) return false;
    }
  }
  return true;
}

std::string_view RowBytes(const JetImage& image, std::string_view page, uint32_t row) {
  const size_t countAt = image.RowCountAt();
  if (page.size() < countAt + 2) return {};
  const uint32_t rows = U16At(page, countAt);
  const size_t rowsStart = countAt + 2 + 2 * size_t{rows};
  if (row >= rows || rowsStart > page.size()) return {};
  const size_t start = U16At(page, countAt + 2 + 2 * row) & kOffsetMask;
  const size_t end = row == 0 ? page.size() : U16At(page, countAt + 2 * row) & kOffsetMask;
  if (start < rowsStart || end > page.size() || start >= end) return {};
  return page.substr(start, end - start);
}

Status TableWalk::Check(const JetImage& image, const std::string& table,
                        const TableDefinition& definition) {
  image_ = &image;
  table_ = table;
  owner_ = definition.page;
  rowCount_ = definition.rowCount;
  const JetPageSource readPage = [&image](uint64_t n) { return image.Page(n); };
  if (Status bad =
          CheckTablePages(table, definition.page, definition.usageMap, image.file(), readPage);
      !bad.ok())
    return bad;
  auto pages = TablePageList(table, definition.usageMap, image.file(), readPage);
  if (!pages) return pages.error();
  pages_ = std::move(*pages);
  pageSet_ = {pages_.begin(), pages_.end()};
  reached_.clear();
  return CheckRows();
}

Status WalkTableRows(const JetImage& image, const std::string& table,
                     const TableDefinition& definition, const RowVisit& visit) {
  TableWalk walk;
  if (Status bad = walk.Check(image, table, definition); !bad.ok()) return bad;
  walk.Visit(visit);
  return Status::Ok();
}

}  // namespace orvane::jet
