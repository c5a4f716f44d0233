#pragma once
// Text as a Jet 4 file stores it.

#include <optional>
#include <string>
#include <string_view>

#include "jetwriter/JetBytes.h"
#include "model/Result.h"

namespace orvane::jet {

// The UTF-16 code units of a UTF-8 text (characters beyond U+FFFF as surrogate pairs);
// nullopt when the text is not valid UTF-8.
std::optional<std::u16string> Utf16FromUtf8(std::string_view text);

// The stored bytes of a text value of at most maxBytes: the compressed form (FF FE, then
// one byte per character) for texts of three or more characters all within
// U+0001..U+00FF, otherwise UCS-2 little-endian. Short texts stay uncompressed because
// readers disagree on a bare FF FE. A text that begins with U+FEFF, whose UCS-2 bytes
// would begin with that marker, is marked as packed and switched at once to two bytes a
// character (FF FE 00, then UCS-2), never one byte; in that form a character whose low
// byte is 0 (U+0100, U+4E00) would switch back, so such a text is an Error.
Result<Bytes> StoredText(const std::u16string& units, size_t maxBytes);

// UCS-2 little-endian bytes of a name, as table definitions store column names.
Bytes Ucs2Bytes(const std::u16string& units);

}  // namespace orvane::jet
