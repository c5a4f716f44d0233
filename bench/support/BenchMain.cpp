// The main of the benchmarks that draw or show widgets: a QApplication on Qt's offscreen
// platform unless another is asked for, and the allocator setting the viewer starts with.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Large images freed and allocated again stay fast to copy when they are mapped afresh.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);  // --help prints the usage and exits
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
