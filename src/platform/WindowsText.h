#pragma once
// Windows only: texts to and from the system's UTF-16, and the system's words for an
// error code.

#include <string>
#include <string_view>

namespace orvane::platform {

// UTF-8 to UTF-16, as the system's wide calls take every path and text.
std::wstring Wide(std::string_view utf8);

// UTF-16 from the system to UTF-8.
std::string Utf8(std::wstring_view wide);

// The words for a Win32 error code: the C library's for the codes that have an errno of
// their own (so that "No such file or directory" reads as on Linux), else the system's.
std::string SystemErrorText(unsigned long code);

// Quotes one argument for a command line as the C runtime splits it into argv.
std::wstring QuotedArgument(const std::wstring& argument);

}  // namespace orvane::platform
