// The reader's confinement on Windows. The job object its parent started it in already
// lets it start no process, and holds its memory and processor time. Once it has read its
// file, it drops what else it may do, as far as the system offers each step: its token's
// privileges, its integrity level to Low (no writing to files or keys of the user's), and
// no code made at run time, no DLL from a remote or low-integrity place, no extension DLLs
// injected. Unlike Linux's filter, none of this ends the process for a forbidden call:
// the call fails.

#include <windows.h>

#include "platform/Sandbox.h"
#include "platform/WindowsText.h"

namespace orvane::platform {

namespace {

void DropPrivileges(HANDLE token) {
  AdjustTokenPrivileges(token, TRUE, nullptr, 0, nullptr, nullptr);
}

void LowerIntegrity(HANDLE token) {
  SID_IDENTIFIER_AUTHORITY label = SECURITY_MANDATORY_LABEL_AUTHORITY;
  PSID low = nullptr;
  if (!AllocateAndInitializeSid(&label, 1, SECURITY_MANDATORY_LOW_RID, 0, 0, 0, 0, 0, 0, 0, &low))
    return;
  TOKEN_MANDATORY_LABEL level{};
  level.Label.Attributes = SE_GROUP_INTEGRITY;
  level.Label.Sid = low;
  SetTokenInformation(token, TokenIntegrityLevel, &level, sizeof level + GetLengthSid(low));
  FreeSid(low);
}

void SetMitigations() {
  PROCESS_MITIGATION_DYNAMIC_CODE_POLICY dynamicCode{};
  dynamicCode.ProhibitDynamicCode = 1;
  SetProcessMitigationPolicy(ProcessDynamicCodePolicy, &dynamicCode, sizeof dynamicCode);
  PROCESS_MITIGATION_IMAGE_LOAD_POLICY images{};
  images.NoRemoteImages = 1;
  images.NoLowMandatoryLabelImages = 1;
  SetProcessMitigationPolicy(ProcessImageLoadPolicy, &images, sizeof images);
  PROCESS_MITIGATION_EXTENSION_POINT_DISABLE_POLICY extensions{};
  extensions.DisableExtensionPoints = 1;
  SetProcessMitigationPolicy(ProcessExtensionPointDisablePolicy, &extensions, sizeof extensions);
}

}  // namespace

Status EnterSandbox(const OutputChannel&) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(),
                        TOKEN_ADJUST_PRIVILEGES | TOKEN_ADJUST_DEFAULT | TOKEN_QUERY, &token))
    return Error{SystemErrorText(GetLastError())};
  DropPrivileges(token);
  LowerIntegrity(token);
  CloseHandle(token);
  SetMitigations();
  return Status::Ok();
}

// Windows loads no conversion tables from files.
void KeepTextConversionsLoaded(std::initializer_list<const char*>) {}

void MakeForbiddenCall(ForbiddenCall call, const std::string& path) {
  const std::wstring name = Wide(path);
  switch (call) {
    case ForbiddenCall::Open: {
      HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             0, nullptr);
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
      break;
    }
    case ForbiddenCall::Socket:  // no network library is loaded to make one with
      LoadLibraryW(L"ws2_32.dll");
      break;
    case ForbiddenCall::Execute: {
      STARTUPINFOW startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION info{};
      std::wstring line = QuotedArgument(name);
      if (CreateProcessW(name.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &info)) {
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
      }
      break;
    }
  }
}

}  // namespace orvane::platform
