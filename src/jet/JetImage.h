#pragma once
// A Jet file held whole in memory, read page by page with no library.

#include <cstdint>
#include <string>
#include <string_view>

#include "reader/JetFileCheck.h"

namespace orvane::jet {

class JetImage {
 public:
  // bytes must hold file.pageCount whole pages and outlive the image.
  // Jet 3 text is in the code page codePage.
  JetImage(std::string_view bytes, const JetFileInfo& file, uint16_t codePage = 1252)
      : bytes_(bytes), file_(file), codePage_(codePage) {}

  const JetFileInfo& file() const { return file_; }
  uint16_t codePage() const { return codePage_; }
  bool jet3() const { return file_.version == 0; }
  uint32_t pageSize() const { return file_.pageSize; }
  uint64_t pageCount() const { return file_.pageCount; }

  // The bytes of page n, or none beyond the last page.
  std::string_view Page(uint64_t n) const {
    if (n >= file_.pageCount) return {};
    return bytes_.substr(n * file_.pageSize, file_.pageSize);
  }
  // Where a data page counts its rows; their offsets follow, one u16 each.
  size_t RowCountAt() const { return jet3() ? 8 : 12; }

 private:
  std::string_view bytes_;
  JetFileInfo file_;
  uint16_t codePage_;
};

// Stored text as UTF-8: Jet 3's in the file's code page, later versions' as Unicode.
std::string TextOf(const JetImage& image, std::string_view bytes);

inline uint32_t U16At(std::string_view b, size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
inline uint32_t U32At(std::string_view b, size_t at) {
  return U16At(b, at) | U16At(b, at + 2) << 16;
}

// Row offset flags of a data page: a pointer to a row moved elsewhere; a row that is only
// reached through such a pointer; both: a deleted row.
inline constexpr uint32_t kPointerFlag = 0x4000, kMovedHereFlag = 0x8000, kOffsetMask = 0x1FFF;

// The bytes of row `row` of a page (start to the start of the row before it, as rows are
// packed from the end of the page downwards); none when the page has no such row or the
// row does not lie within the page behind its offsets.
std::string_view RowBytes(const JetImage& image, std::string_view page, uint32_t row);

}  // namespace orvane::jet
