// A misbehaving stand-in for orvane-reader. The first line of its file argument names what
// it does; "report" answers with a table of what it sees of its process.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "reader/BoardFileReader.h"
#include "reader/ReaderStream.h"
#include "reader/StreamFormat.h"

extern char** environ;

namespace {

using orvane::ColumnType;
using orvane::Table;

void Send(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::exit(9);
    done += static_cast<size_t>(n);
  }
}

Table SmallTable() {
  return Table{"layout", {{"x", ColumnType::Double}, {"y", ColumnType::Double}}, {{1.5, -2.0}}};
}

std::string Limit(int resource) {
  rlimit l{};
  getrlimit(resource, &l);
  return l.rlim_cur == RLIM_INFINITY ? "unlimited" : std::to_string(l.rlim_cur);
}

std::string LinkOf(const std::string& path) {
  char target[512];
  ssize_t n = readlink(path.c_str(), target, sizeof target);
  return n < 0 ? "" : std::string(target, static_cast<size_t>(n));
}

std::vector<std::string> OpenDescriptors() {
  std::vector<std::string> fds;
  DIR* d = opendir("/proc/self/fd");
  if (d == nullptr) return fds;
  int own = dirfd(d);
  while (dirent* e = readdir(d))
    if (e->d_name[0] != '.' && std::atoi(e->d_name) != own) fds.emplace_back(e->d_name);
  closedir(d);
  return fds;
}

Table Report(int argc, char** argv) {
  Table t{"report", {{"key", ColumnType::Text}, {"value", ColumnType::Text}}, {}};
  auto add = [&](const std::string& k, const std::string& v) { t.rows.push_back({k, v}); };
  for (char** e = environ; *e != nullptr; ++e) add("env", *e);
  const char* locale = std::setlocale(LC_ALL, "");
  add("locale", locale == nullptr ? "(none)" : locale);
  add("argc", std::to_string(argc));
  add("argv1", argc > 1 ? argv[1] : "");
  add("stdin", LinkOf("/proc/self/fd/0"));
  add("stderr", LinkOf("/proc/self/fd/2"));
  for (const std::string& fd : OpenDescriptors()) add("fd", fd);
  add("as", Limit(RLIMIT_AS));
  add("cpu", Limit(RLIMIT_CPU));
  add("core", Limit(RLIMIT_CORE));
  add("fsize", Limit(RLIMIT_FSIZE));
  return t;
}

// Tries to write beside the board file; reports whether the write went through.
Table TryWrite(const std::string& board) {
  signal(SIGXFSZ, SIG_IGN);  // so that the write fails with an error instead of a signal
  std::string path = board + ".written";
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string outcome = "cannot open";
  if (fd >= 0) {
    outcome =
        write(fd, "data", 4) == 4 ? "written" : std::string("failed: ") + std::strerror(errno);
    close(fd);
  }
  return Table{"write",
               {{"key", ColumnType::Text}, {"value", ColumnType::Text}},
               {{std::string("outcome"), outcome}}};
}

[[noreturn]] void EatMemory() {
  std::vector<char*> blocks;
  for (;;) {
    char* block = static_cast<char*>(std::malloc(1 << 20));
    if (block == nullptr) std::abort();  // as libmdb's allocator does
    std::memset(block, 1, 1 << 20);
    blocks.push_back(block);
  }
}

std::string Header() {
  return std::string(orvane::stream::kMagic) + static_cast<char>(orvane::stream::kVersion);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::string what;
  std::getline(std::ifstream(argv[1]), what);
  if (what == "tables") Send(orvane::EncodeTables({SmallTable()}));
  if (what == "report") Send(orvane::EncodeTables({Report(argc, argv)}));
  if (what == "write") Send(orvane::EncodeTables({TryWrite(argv[1])}));
  if (what == "whereis")
    Send(orvane::EncodeTables({Table{"where",
                                     {{"key", ColumnType::Text}, {"value", ColumnType::Text}},
                                     {{std::string("reader"), orvane::DefaultReaderPath()}}}}));
  if (what == "segv") raise(SIGSEGV);
  if (what == "abort") std::abort();
  if (what == "forbidden") raise(SIGSYS);  // as a sandbox ends a process
  if (what == "exit3") return 3;
  if (what == "sleep")
    for (;;) pause();
  if (what == "spin")
    for (volatile bool forever = true; forever;) {
    }
  if (what == "eat") EatMemory();
  if (what == "garbage") Send(std::string(4096, '\x5A'));
  if (what == "huge")
    Send(Header() + "T" + std::string("\x01\0\0\0t\x01\0\0\0\x01\0\0\0c\x0a\xff\xff\xff\x7f", 19));
  if (what == "noend") {
    std::string s = orvane::EncodeTables({SmallTable()});
    Send(s.substr(0, s.size() - 13));
  }
  // A table sent, then pieces of the next (about 300 KB, more than the encoder holds back),
  // then the reader's failure in it.
  if (what == "failsmidway") {
    orvane::StreamEncoder encoder({}, [](std::string_view part) {
      Send(std::string(part));
      return true;
    });
    const Table t = SmallTable();
    encoder.BeginTable(t.name, t.columns);
    encoder.AddRow(t.rows[0]);
    encoder.EndTable();
    encoder.BeginTable("pin", t.columns, 20000);
    for (int i = 0; i < 16000; ++i) encoder.AddRow(t.rows[0]);
    Send(encoder.FinishWithError("page 9 of table pin is damaged"));
  }
  if (what == "flood")
    for (;;) Send(std::string(1 << 16, 'x'));
  if (what == "lingers") {
    Send(orvane::EncodeTables({SmallTable()}));
    close(STDOUT_FILENO);
    for (;;) pause();
  }
  return 0;
}
