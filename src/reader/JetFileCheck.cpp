#include "reader/JetFileCheck.h"

#include <vector>

#include "platform/Files.h"

namespace orvane {

namespace {

constexpr std::string_view kMagic("\x00\x01\x00\x00", 4);
constexpr std::string_view kJetName("Standard Jet DB\0", 16);
constexpr std::string_view kAceName("Standard ACE DB\0", 16);
constexpr size_t kVersionOffset = 0x14;
constexpr int kHighestKnownVersion = 6;  // ACE of Access 2019

std::string Bytes(uint64_t n) {
  return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

bool HasSignature(std::string_view head) {
  if (head.size() < kJetHeaderBytes || head.substr(0, 4) != kMagic) return false;
  std::string_view name = head.substr(4, 16);
  return name == kJetName || name == kAceName;
}

uint32_t U16(std::string_view b, size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
uint32_t U32(std::string_view b, size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

std::string Damaged(const std::string& what) {
  return "the file is damaged: " + what;
}

// Follows one table's usage map, handing each page it marks to visit as it is found.
class UsageMapWalk {
 public:
  using Visit = std::function<Status(uint64_t page)>;
  UsageMapWalk(const std::string& table, const JetFileInfo& file, const JetPageSource& readPage,
               const Visit& visit)
      : table_(table), file_(file), readPage_(readPage), visit_(visit) {}

  Status Run(std::string_view usageMap) {
    constexpr size_t kInlineHead = 5;  // the map type and the first page it covers
    if (usageMap.empty() || (usageMap[0] == 0 && usageMap.size() < kInlineHead))
      return Error{Damaged("the list of pages of table " + table_ + " is empty or cut short")};
    if (usageMap[0] == 0) return Bitmap(usageMap.substr(kInlineHead), U32(usageMap, 1));
    if (usageMap[0] != 1)
      return Error{Damaged("the list of pages of table " + table_ + " is of an unknown kind")};
    // Each entry names the bitmap page of the next (page size - 4) x 8 pages.
    const uint64_t perBitmapPage = (uint64_t{file_.pageSize} - 4) * 8;
    for (size_t i = 0; 1 + 4 * i + 4 <= usageMap.size(); ++i) {
      const uint32_t bitmapPage = U32(usageMap, 1 + 4 * i);
      if (bitmapPage == 0) continue;
      auto bytes = Read(bitmapPage, "its list of pages");
      if (!bytes) return bytes.error();
      if ((*bytes)[0] != '\x05')
        return Error{Damaged("the list of pages of table " + table_ + " names page " +
                             std::to_string(bitmapPage) + ", which is not a page list")};
      if (Status bad = Bitmap(bytes->substr(4), i * perBitmapPage); !bad.ok()) return bad;
    }
    return Status::Ok();
  }

  // The bytes of a page that must exist, or the Error of a file that ends before it.
  Result<std::string_view> Read(uint64_t page, const char* what) const {
    if (page >= file_.pageCount)
      return Error{Damaged("table " + table_ + " has " + what + " on page " + std::to_string(page) +
                           ", beyond its last page " + std::to_string(file_.pageCount - 1) +
                           " (the file may be cut short)")};
    const std::string_view bytes = readPage_(page);
    if (bytes.size() != file_.pageSize)
      return Error{
          Damaged("page " + std::to_string(page) + " of table " + table_ + " cannot be read")};
    return bytes;
  }

 private:
  // The pages marked in bitmap, bit i standing for page first + i.
  Status Bitmap(std::string_view bitmap, uint64_t first) const {
    for (size_t byte = 0; byte < bitmap.size(); ++byte) {
      const auto bits = static_cast<unsigned char>(bitmap[byte]);
      for (int bit = 0; bit < 8; ++bit)
        if (bits >> bit & 1) {
          const uint64_t page = first + 8 * byte + static_cast<uint64_t>(bit);
          if (page >= file_.pageCount)
            return Error{Damaged("table " + table_ + " has rows on page " + std::to_string(page) +
                                 ", beyond its last page " + std::to_string(file_.pageCount - 1) +
                                 " (the file may be cut short)")};
          if (Status bad = visit_(page); !bad.ok()) return bad;
        }
    }
    return Status::Ok();
  }

  const std::string& table_;
  const JetFileInfo& file_;
  const JetPageSource& readPage_;
  const Visit& visit_;
};

// Checks one data page of the table whose definition is on page owner.
Status CheckDataPage(std::string_view b, uint64_t page, const std::string& table, uint32_t owner,
                     const JetFileInfo& file) {
  if (b[0] != '\x01' || U32(b, 4) != owner) return Status::Ok();
  // The row count is followed by one offset per row; rows lie behind the offsets.
  const size_t countAt = file.version == 0 ? 8 : 12;
  const size_t rows = U16(b, countAt), rowsStart = countAt + 2 + 2 * rows;
  const std::string where = "data page " + std::to_string(page) + " of table " + table;
  if (rowsStart > b.size())
    return Error{
        Damaged(where + " claims " + std::to_string(rows) + " rows, more than a page holds")};
  for (size_t r = 0; r < rows; ++r) {
    const uint32_t offset = U16(b, countAt + 2 + 2 * r);
    const size_t start = offset & 0x1FFF;
    if (offset & 0x8000) continue;  // deleted or moved here: checked where it is read
    if (start < rowsStart || start >= b.size())
      return Error{Damaged("row " + std::to_string(r + 1) + " of " + where +
                           " does not lie within its page")};
  }
  return Status::Ok();
}

}  // namespace

Status CheckTablePages(const std::string& table, uint32_t definitionPage, std::string_view usageMap,
                       const JetFileInfo& file, const JetPageSource& readPage) {
  UsageMapWalk::Visit visit;
  UsageMapWalk walk(table, file, readPage, visit);
  visit = [&](uint64_t page) -> Status {
    auto bytes = walk.Read(page, "rows");
    if (!bytes) return bytes.error();
    return CheckDataPage(*bytes, page, table, definitionPage, file);
  };
  // A kind of map this check does not know is the page list's to refuse.
  if (usageMap.size() > 0 && static_cast<unsigned char>(usageMap[0]) > 1) return Status::Ok();
  return walk.Run(usageMap);
}

Result<std::vector<uint32_t>> TablePageList(const std::string& table, std::string_view usageMap,
                                            const JetFileInfo& file,
                                            const JetPageSource& readPage) {
  std::vector<uint32_t> pages;
  const UsageMapWalk::Visit visit = [&](uint64_t page) -> Status {
    pages.push_back(static_cast<uint32_t>(page));
    return Status::Ok();
  };
  if (Status bad = UsageMapWalk(table, file, readPage, visit).Run(usageMap); !bad.ok())
    return bad.error();
  return pages;
}

Status CheckBoardFileSize(uint64_t fileSize) {
  if (fileSize <= kMaxBoardFileBytes) return Status::Ok();
  return Error{"the file is too large to be a board file (" + Bytes(fileSize) + "; at most " +
               Bytes(kMaxBoardFileBytes) + ")"};
}

Result<JetFileInfo> CheckJetHeader(std::string_view head, uint64_t fileSize) {
  if (fileSize == 0) return Error{"the file is empty"};
  if (fileSize < kJetHeaderBytes)
    return Error{"the file is too short to be a board file (" + Bytes(fileSize) + ")"};
  if (Status tooLarge = CheckBoardFileSize(fileSize); !tooLarge.ok()) return tooLarge.error();
  if (!HasSignature(head))
    return Error{"the file is not a board file: it does not start like a Jet database"};
  JetFileInfo info;
  info.version = static_cast<unsigned char>(head[kVersionOffset]);
  if (info.version > kHighestKnownVersion)
    return Error{"the file is a Jet database of an unknown version (version byte " +
                 std::to_string(info.version) + ")"};
  info.pageSize = info.version == 0 ? 2048 : 4096;
  if (fileSize < 2 * uint64_t{info.pageSize})
    return Error{"the file is damaged: at " + Bytes(fileSize) +
                 " it is shorter than the two pages every Jet database has"};
  if (fileSize % info.pageSize != 0)
    return Error{"the file is damaged: its size of " + Bytes(fileSize) +
                 " is not a whole number of " + std::to_string(info.pageSize) +
                 "-byte pages (it may be cut short)"};
  info.pageCount = fileSize / info.pageSize;
  return info;
}

Result<JetFileInfo> CheckJetFile(const std::string& path) {
  Result<platform::ReadOnlyFile> file = platform::ReadOnlyFile::Open(path);
  if (!file) return file.error();
  Result<std::string> head = file->ReadAt(0, kJetHeaderBytes);
  if (!head) return head.error();
  return CheckJetHeader(*head, file->Size());
}

}  // namespace orvane
