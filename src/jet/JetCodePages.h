#pragma once
// The Windows single-byte code pages a Jet 3 file may keep its text in.

#include <cstdint>

namespace orvane::jet {

// The 128 characters that bytes 0x80 to 0xFF stand for in the Windows code page (874 or
// 1250 to 1258; 0 where it has none), or nullptr for a code page that is not one of these.
const char16_t* HighCharacters(uint16_t codePage);

}  // namespace orvane::jet
