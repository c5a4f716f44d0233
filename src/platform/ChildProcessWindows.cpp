// The child process on Windows: CreateProcessW with the write end of an anonymous pipe as
// its standard output and the null device as its input and error, those two the only
// handles it inherits; started suspended and put in a job object before it runs, which
// holds its memory and processor-time limits, lets it start no process of its own, turns
// a crash into an exit code instead of a dialog, and ends it when this process ends.

#include <windows.h>

#include <algorithm>

#include "platform/ChildProcess.h"
#include "platform/WindowsText.h"

namespace orvane::platform {

namespace {

// The exit code this layer gives a child it ends at its processor-time limit, where the
// job object has not already ended it (wine keeps no such limit).
constexpr DWORD kEndedAtProcessorTime = 0xE0000001;

struct Handle {
  HANDLE h = nullptr;
  Handle() = default;
  explicit Handle(HANDLE handle) : h(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }
  void Close() {
    if (h != nullptr) CloseHandle(h);
    h = nullptr;
  }
  HANDLE Release() { return std::exchange(h, nullptr); }
};

std::wstring CommandLine(const std::wstring& program, const std::vector<std::string>& args) {
  std::wstring line = QuotedArgument(program);
  for (const std::string& a : args) line += L" " + QuotedArgument(Wide(a));
  return line;
}

// NAME=value\0 each, then \0.
std::wstring EnvironmentBlock(const std::vector<std::string>& environment) {
  std::wstring block;
  for (const std::string& entry : environment) {
    block += Wide(entry);
    block.push_back(L'\0');
  }
  block.push_back(L'\0');
  return block;
}

// The path as given, or with ".exe" where only that names a file.
std::wstring ProgramFile(const std::string& program) {
  std::wstring path = Wide(program);
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES &&
      GetFileAttributesW((path + L".exe").c_str()) != INVALID_FILE_ATTRIBUTES)
    path += L".exe";
  return path;
}

Result<HANDLE> MakeJob(const ChildLimits& limits) {
  Handle job(CreateJobObjectW(nullptr, nullptr));
  if (job.h == nullptr) return Error{SystemErrorText(GetLastError())};
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
  auto& basic = info.BasicLimitInformation;
  basic.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE |
                     JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION | JOB_OBJECT_LIMIT_ACTIVE_PROCESS;
  basic.ActiveProcessLimit = 1;
  if (limits.memoryBytes > 0) {
    basic.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    info.ProcessMemoryLimit = static_cast<SIZE_T>(limits.memoryBytes);
  }
  if (limits.cpuSeconds > 0) {
    basic.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_TIME;
    basic.PerProcessUserTimeLimit.QuadPart = LONGLONG{limits.cpuSeconds} * 10'000'000;
  }
  if (!SetInformationJobObject(job.h, JobObjectExtendedLimitInformation, &info, sizeof info))
    return Error{SystemErrorText(GetLastError())};
  return job.Release();
}

double SecondsOf(FILETIME t) {
  ULARGE_INTEGER v;
  v.LowPart = t.dwLowDateTime;
  v.HighPart = t.dwHighDateTime;
  return static_cast<double>(v.QuadPart) / 1e7;
}

double ProcessorSeconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  return SecondsOf(kernel) + SecondsOf(user);
}

std::string ExceptionName(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "division by zero";
    case EXCEPTION_IN_PAGE_ERROR: return "in-page error";
    case STATUS_NO_MEMORY: return "no memory";
    case 0xC0000409: return "stack buffer overrun";
    default: return "";
  }
}

char HexDigit(unsigned v) {
  return "0123456789ABCDEF"[v & 15];
}

// How a child that ended with exit code, under limits, ended.
ChildEnd EndOf(DWORD code, double cpuSeconds, const ChildLimits& limits) {
  ChildEnd end;
  end.cpuSeconds = cpuSeconds;
  end.code = static_cast<int>(code);
  // The job object ends a child at its limit with a code of its own choosing.
  const bool atCpuLimit = limits.cpuSeconds > 0 && cpuSeconds >= limits.cpuSeconds;
  if (code == kEndedAtProcessorTime || (code != 0 && atCpuLimit)) {
    end.how = ChildEnd::How::ProcessorTime;
  } else if (code >= 0xC0000000) {  // an NTSTATUS error: an exception nothing handled
    end.how = ChildEnd::How::Crashed;
    std::string hex = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) hex.push_back(HexDigit(code >> shift));
    const std::string name = ExceptionName(code);
    end.crash = "exception " + hex + (name.empty() ? "" : " (" + name + ")");
    end.perhapsOutOfMemory = code == STATUS_NO_MEMORY;
  } else {
    end.how = ChildEnd::How::Exited;
    // The C runtime's abort() exits with 3, as an allocator that cannot have memory may.
    end.perhapsOutOfMemory = code == 3;
  }
  return end;
}

}  // namespace

struct ChildProcess::State {
  HANDLE process = nullptr;
  HANDLE job = nullptr;
  HANDLE stream = nullptr;  // the read end of the output pipe
  ChildLimits limits;
  ChildEnd end;
  bool ended = false;

  ULONGLONG nextLimitCheck = 0;  // when to look at its processor time next

  // Ends the child once it has used its processor time, where the job object has not
  // (wine keeps no such limit); looks at most every 50 ms.
  void HoldProcessorTime() {
    const ULONGLONG now = GetTickCount64();
    if (limits.cpuSeconds == 0 || now < nextLimitCheck) return;
    nextLimitCheck = now + 50;
    if (ProcessorSeconds(process) < limits.cpuSeconds) return;
    TerminateProcess(process, kEndedAtProcessorTime);
    WaitForSingleObject(process, INFINITE);
  }

  // Collects the child's end if it has come.
  bool Reap() {
    if (ended) return true;
    HoldProcessorTime();
    if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    end = EndOf(code, ProcessorSeconds(process), limits);
    return ended = true;
  }
};

ChildProcess::ChildProcess(std::unique_ptr<State> state) : state_(std::move(state)) {}

namespace {

// Starts launch's program suspended, its standard output out and its input and error
// null, those two the only handles it inherits.
Result<PROCESS_INFORMATION> StartSuspended(const ChildLaunch& launch, HANDLE out, HANDLE null) {
  HANDLE inherited[] = {out, null};
  SIZE_T listBytes = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &listBytes);
  std::vector<char> listMemory(listBytes);
  auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(listMemory.data());
  if (!InitializeProcThreadAttributeList(list, 1, 0, &listBytes))
    return Error{SystemErrorText(GetLastError())};
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = null;
  startup.StartupInfo.hStdOutput = out;
  startup.StartupInfo.hStdError = null;
  startup.lpAttributeList = list;
  const std::wstring program = ProgramFile(launch.program);
  std::wstring commandLine = CommandLine(program, launch.arguments);
  std::wstring environment = EnvironmentBlock(launch.environment);
  PROCESS_INFORMATION info{};
  const DWORD flags = CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW |
                      EXTENDED_STARTUPINFO_PRESENT;
  const BOOL started =
      UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                                sizeof inherited, nullptr, nullptr) &&
      CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags,
                     environment.data(), nullptr, &startup.StartupInfo, &info);
  const DWORD startError = GetLastError();
  DeleteProcThreadAttributeList(list);
  if (!started) return Error{SystemErrorText(startError)};
  return info;
}

}  // namespace

Result<std::unique_ptr<ChildProcess>> ChildProcess::Start(const ChildLaunch& launch) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, static_cast<DWORD>(kChildPipeBytes)))
    return Error{SystemErrorText(GetLastError())};
  Handle stream(readEnd), childOut(writeEnd);
  SetHandleInformation(stream.h, HANDLE_FLAG_INHERIT, 0);
  Handle null(CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          &inherit, OPEN_EXISTING, 0, nullptr));
  if (null.h == nullptr) return Error{"the null device is missing"};
  Result<HANDLE> madeJob = MakeJob(launch.limits);
  if (!madeJob) return madeJob.error();
  Handle job(*madeJob);
  Result<PROCESS_INFORMATION> info = StartSuspended(launch, childOut.h, null.h);
  if (!info) return info.error();
  Handle process(info->hProcess), thread(info->hThread);
  // In the job before it runs a single instruction.
  if (!AssignProcessToJobObject(job.h, process.h)) {
    const DWORD e = GetLastError();
    TerminateProcess(process.h, 1);
    return Error{"its limits cannot be set: " + SystemErrorText(e)};
  }
  ResumeThread(thread.h);
  auto state = std::make_unique<State>();
  state->process = process.Release();
  state->job = job.Release();
  state->stream = stream.Release();
  state->limits = launch.limits;
  return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(state)));
}

ChildProcess::~ChildProcess() {
  Stop();
  if (state_->process != nullptr) CloseHandle(state_->process);
  if (state_->job != nullptr) CloseHandle(state_->job);
}

ChildProcess::Output ChildProcess::Read(std::span<char> buffer, std::chrono::milliseconds wait,
                                        size_t& got) {
  got = 0;
  State& s = *state_;
  if (s.stream == nullptr) return Output::Closed;
  // Anonymous pipes cannot be waited on: look, and pause briefly between looks.
  const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(wait.count());
  for (;;) {
    DWORD available = 0;
    if (!PeekNamedPipe(s.stream, nullptr, 0, nullptr, &available, nullptr)) return Output::Closed;
    if (available > 0) break;
    s.HoldProcessorTime();
    const ULONGLONG now = GetTickCount64();
    if (now >= until) return Output::NothingYet;
    // A child that has ended has written all it will; its end closes the pipe.
    WaitForSingleObject(s.process, static_cast<DWORD>(std::min<ULONGLONG>(until - now, 2)));
  }
  DWORD n = 0;
  if (!ReadFile(s.stream, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) || n == 0)
    return Output::Closed;
  got = n;
  return Output::Data;
}

bool ChildProcess::AwaitEnd(std::chrono::milliseconds wait) {
  State& s = *state_;
  if (s.Reap()) return true;
  // Wakes at least every 50 ms to hold the processor-time limit.
  const DWORD slice = static_cast<DWORD>(std::min<long long>(wait.count(), 50));
  WaitForSingleObject(s.process, slice);
  return s.Reap();
}

void ChildProcess::Stop() {
  State& s = *state_;
  if (s.stream != nullptr) CloseHandle(s.stream);
  s.stream = nullptr;
  if (s.ended || s.process == nullptr) return;
  if (!s.Reap()) {
    TerminateProcess(s.process, 1);
    WaitForSingleObject(s.process, INFINITE);
    s.Reap();
  }
}

const ChildEnd& ChildProcess::End() const {
  return state_->end;
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  wchar_t* block = GetEnvironmentStringsW();
  if (block == nullptr) return env;
  for (const wchar_t* e = block; *e != L'\0'; e += wcslen(e) + 1) env.push_back(Utf8(e));
  FreeEnvironmentStringsW(block);
  return env;
}

std::string ExecutableFolder() {
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (n == 0 || n >= path.size()) return ".";
  path.resize(n);
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? "." : Utf8(path.substr(0, slash));
}

bool IsExecutableFile(const std::string& path) {
  const std::wstring file = ProgramFile(path);
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace orvane::platform
