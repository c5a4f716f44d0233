// The platform layer on Windows: not built yet. Each function says so instead of doing
// something else. What each will do:
// - ChildProcess: CreateProcessW with STARTUPINFO's standard output the write end of an
//   anonymous pipe (the only handle inherited, through PROC_THREAD_ATTRIBUTE_HANDLE_LIST),
//   standard input and error on NUL, started suspended and put in a job object before it
//   runs: JOB_OBJECT_LIMIT_PROCESS_MEMORY for the memory limit, PROCESS_TIME for the
//   processor time, KILL_ON_JOB_CLOSE so it ends with this process, DIE_ON_UNHANDLED_
//   EXCEPTION so a crash is an exit code, not a dialog. Read waits on the pipe with
//   PeekNamedPipe and a timeout; AwaitEnd with WaitForSingleObject on the process.
// - ReadOnlyFile: CreateFileW with FILE_SHARE_READ, GetFileSizeEx, ReadFile.
// - TakeStandardOutput: the standard output handle kept, SetStdHandle to NUL for both.
// - EnterSandbox: a restricted token and a job object with UI limits and one process at
//   most; until then the reader refuses to read rather than read without one.

#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/Heap.h"
#include "platform/Sandbox.h"
#include "platform/StandardOutput.h"

namespace orvane::platform {

namespace {

Error NotYet(const char* what) {
  return Error{std::string(what) + " is not built for Windows yet"};
}

}  // namespace

struct ChildProcess::State {
  ChildEnd end;
};

ChildProcess::ChildProcess(std::unique_ptr<State> state) : state_(std::move(state)) {}
ChildProcess::~ChildProcess() = default;

Result<std::unique_ptr<ChildProcess>> ChildProcess::Start(const ChildLaunch&) {
  return NotYet("starting a helper program");
}
ChildProcess::Output ChildProcess::Read(std::span<char>, std::chrono::milliseconds, size_t& got) {
  got = 0;
  return Output::Closed;
}
bool ChildProcess::AwaitEnd(std::chrono::milliseconds) {
  return true;
}
void ChildProcess::Stop() {}
const ChildEnd& ChildProcess::End() const {
  return state_->end;
}

std::vector<std::string> CurrentEnvironment() {
  return {};
}
std::string ExecutableFolder() {
  return ".";
}
bool IsExecutableFile(const std::string&) {
  return false;
}

Result<ReadOnlyFile> ReadOnlyFile::Open(const std::string&) {
  return NotYet("reading a file");
}
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : handle_(other.handle_), size_(other.size_) {}
ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&&) noexcept {
  return *this;
}
ReadOnlyFile::~ReadOnlyFile() = default;
Result<std::string> ReadOnlyFile::ReadAt(uint64_t, size_t) const {
  return NotYet("reading a file");
}
Result<uint64_t> FileSize(const std::string&) {
  return NotYet("reading a file");
}

bool OutputChannel::WriteAll(std::string_view) const {
  return false;
}
Result<OutputChannel> TakeStandardOutput() {
  return NotYet("a helper program's output");
}

std::optional<Error> EnterSandbox(const OutputChannel&) {
  return NotYet("the reader's sandbox");
}
void KeepTextConversionsLoaded(std::initializer_list<const char*>) {}
void MakeForbiddenCall(ForbiddenCall, const std::string&) {}

// The heap settings are only worth having with the GNU C library's allocator.
void UseLargePagesForHeap() {}
void ReturnFreedMemory() {}

}  // namespace orvane::platform
