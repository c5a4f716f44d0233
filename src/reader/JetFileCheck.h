#pragma once
// Checks that a file looks like a Jet database before any Jet parser sees it. A reader might take
// an empty file, a single byte or a block of zeros for an empty database, so these cheap
// checks of the header and the size come first.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"

namespace orvane {

struct JetFileInfo {
  int version = 0;         // the version byte: 0 Jet 3, 1 Jet 4, 2 and higher ACE
  uint32_t pageSize = 0;   // 2048 for Jet 3, 4096 for the later versions
  uint64_t pageCount = 0;  // the file size in pages
};

// The largest file read as a board file: far above any board (one of 800,000 rows takes
// 52 MB), so that a huge file is refused before it is read into memory.
inline constexpr uint64_t kMaxBoardFileBytes = uint64_t{2} << 30;

// Ok for a file of fileSize bytes that is not too large to be a board file; otherwise
// the Error that says so.
Status CheckBoardFileSize(uint64_t fileSize);

// The number of leading bytes CheckJetHeader needs to see.
inline constexpr size_t kJetHeaderBytes = 0x15;

// Checks the first bytes of a file (head, at least kJetHeaderBytes of them when the file
// is that long) against a file of fileSize bytes: the Jet or ACE signature, a known
// version byte, at least two pages, a whole number of pages and at most kMaxBoardFileBytes.
// On failure the Error says in plain words what is wrong with the file. Reads nothing
// beyond head.
Result<JetFileInfo> CheckJetHeader(std::string_view head, uint64_t fileSize);

// Opens the file at path read-only and checks it with CheckJetHeader. A path that cannot
// be opened or is not a regular file is an Error too.
Result<JetFileInfo> CheckJetFile(const std::string& path);

// Gives the bytes of page n of the file (pageSize of them), or "" when it cannot be read;
// they stay valid while the source lives.
using JetPageSource = std::function<std::string_view(uint64_t n)>;

// Checks the pages of the table whose definition is on page definitionPage, before its
// rows are read, against what file says of the whole file: its usage map (usageMap, the
// bytes of the map's row) is not empty or cut short; every page it marks lies within the
// file (a file cut short loses its last pages, and with them rows that would otherwise
// be missing without a word); and every data page of the table among them claims no
// more rows than a page can hold, each row not deleted starting within the page behind
// the row offsets.
// Pages that are not data pages of the table are left to the walk over its rows, which
// refuses them.
// Ok when nothing is wrong; otherwise an Error naming the table and the page.
Status CheckTablePages(const std::string& table, uint32_t definitionPage, std::string_view usageMap,
                       const JetFileInfo& file, const JetPageSource& readPage);

// The pages the usage map of the table marks, in the map's order, each within the file
// (which the map's bitmap pages must be too). An Error names the table and the page when
// the map is empty, cut short or of an unknown kind, or names a page beyond the file.
Result<std::vector<uint32_t>> TablePageList(const std::string& table, std::string_view usageMap,
                                            const JetFileInfo& file, const JetPageSource& readPage);

}  // namespace orvane
