// bench_first_frame [--runs N] BOARD: starts the viewer with BOARD on its command line N
// times (5 unless given) and prints, for each run and as medians, the time from the start
// of the process to the first paint of the canvas with the board, and the viewer's peak
// memory (maximum resident set) at that paint. Each run is a process of its own, started
// with fork and exec, so the time includes loading the program and its libraries.
// Run it with a display (QT_QPA_PLATFORM=offscreen, or xcb under Xvfb).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "qt/MainWindow.h"
#include "qt/ViewerMain.h"

namespace {

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// Ends the process at the canvas's first paint with a board, writing "MS KB" to fd 3.
class FirstPaint : public QObject {
 public:
  FirstPaint(orvane::MainWindow& window, long long startNs) : window_(window), start_(startNs) {
    if (auto* canvas = window.findChild<QWidget*>(QStringLiteral("Picture1")))
      canvas->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || window_.GetViewer().board.Outline.empty()) return false;
    watched->event(event);  // the paint itself is part of the frame
    const double ms = static_cast<double>(NowNs() - start_) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    dprintf(3, "%.1f %ld\n", ms, usage.ru_maxrss);
    std::_Exit(0);
  }

 private:
  orvane::MainWindow& window_;
  long long start_;
};

int Child(long long startNs, char* board, char* program) {
  char* argv[] = {program, board, nullptr};
  int argc = 2;
  std::unique_ptr<FirstPaint> watch;
  orvane::RunViewer(argc, argv, [&](orvane::MainWindow& window) {
    watch = std::make_unique<FirstPaint>(window, startNs);
  });
}

// One run: the milliseconds to the first frame and the peak memory in KiB, or false.
bool RunOnce(const char* self, const char* board, double& ms, long& kb) {
  int out[2];
  if (pipe(out) != 0) return false;
  const std::string start = std::to_string(NowNs());
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 3);
    execl(self, self, "--child", start.c_str(), board, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  char text[64] = {};
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return got > 0 && std::sscanf(text, "%lf %ld", &ms, &kb) == 2;
}

template <class T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--child")
    return Child(std::atoll(argv[2]), argv[3], argv[0]);
  const char* usage = "usage: bench_first_frame [--runs N] BOARD\n";
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))
    return std::fputs(usage, stdout), 0;
  int runs = 5, next = 1;
  if (argc == 4 && std::string(argv[1]) == "--runs")
    runs = std::max(1, std::atoi(argv[2])), next = 3;
  if (argc != next + 1 || std::string(argv[next]).rfind("--", 0) == 0) {
    std::fputs(usage, stderr);
    return 2;
  }
  std::vector<double> times;
  std::vector<long> peaks;
  for (int i = 0; i < runs; ++i) {
    double ms = 0;
    long kb = 0;
    if (!RunOnce("/proc/self/exe", argv[next], ms, kb)) {
      std::fputs("bench_first_frame: the viewer ended without painting the board\n", stderr);
      return 1;
    }
    std::printf("run %d: first frame %.1f ms, peak memory %.1f MB\n", i + 1, ms, kb / 1024.0);
    times.push_back(ms), peaks.push_back(kb);
  }
  std::printf("median: first frame %.1f ms, peak memory %.1f MB\n", Median(times),
              Median(peaks) / 1024.0);
  return 0;
}
