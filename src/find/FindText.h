#pragma once
// Preparing what the user typed into a find prompt: blanks trimmed, letters upper-cased.

#include <string>
#include <string_view>

namespace orvane {

// The text without the spaces at both ends (tabs and other blanks stay).
std::string_view TrimSpaces(std::string_view text);

// The UTF-8 text with the lower-case letters of ASCII, Latin-1 and Latin Extended-A turned
// into their capitals (a-z, à-þ, ÿ and the paired letters U+0100..U+017E). Everything
// else, malformed bytes included, is copied unchanged.
std::string UpperCase(std::string_view text);

// An answer as the find commands compare it: trimmed of spaces, then upper-cased.
std::string CleanAnswer(std::string_view answer);

// Whether a name of the board equals a cleaned answer without regard to case, as the
// board's queries compare and group names: "u7" and "U7" are one name.
bool NameMatches(std::string_view name, std::string_view cleanAnswer);

}  // namespace orvane
