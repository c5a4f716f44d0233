#include <windows.h>

#include <cstdio>

#include "platform/StandardOutput.h"
#include "platform/WindowsText.h"

namespace orvane::platform {

bool OutputChannel::WriteAll(std::string_view bytes) const {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD n = 0;
    if (!WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data() + done, want, &n, nullptr) ||
        n == 0)
      return false;
    done += n;
  }
  return true;
}

Result<OutputChannel> TakeStandardOutput() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE stream = nullptr;
  if (out == nullptr || out == INVALID_HANDLE_VALUE ||
      !DuplicateHandle(GetCurrentProcess(), out, GetCurrentProcess(), &stream, 0, FALSE,
                       DUPLICATE_SAME_ACCESS))
    return Error{SystemErrorText(GetLastError())};
  // What the C library and the system still print goes to the null device.
  if (std::freopen("NUL", "w", stdout) == nullptr || std::freopen("NUL", "w", stderr) == nullptr)
    return Error{"the null device is missing"};
  const HANDLE null = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (null == INVALID_HANDLE_VALUE) return Error{"the null device is missing"};
  SetStdHandle(STD_OUTPUT_HANDLE, null);
  SetStdHandle(STD_ERROR_HANDLE, null);
  CloseHandle(out);
  return OutputChannel(reinterpret_cast<intptr_t>(stream));
}

}  // namespace orvane::platform
