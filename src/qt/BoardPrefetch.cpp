#include "qt/BoardPrefetch.h"

#include <chrono>

#include "qt/FileExists.h"
#include "reader/BoardFileReader.h"

namespace orvane {

BoardPrefetch::~BoardPrefetch() {
  stop_ = true;
  if (tables_.valid()) tables_.wait();  // the reader process is always reaped
}

void BoardPrefetch::Start(const std::string& path, const std::string& readerPath) {
  if (!FileExists(path)) return;
  path_ = path;
  tables_ = std::async(std::launch::async, [this, path, readerPath] {
    ReaderOptions options;
    options.readerPath = readerPath;
    // Looked at every 20 ms or so while the reader runs; the throw stops the reader.
    options.keepResponsive = [this] {
      if (stop_) throw ReadAbandoned();
    };
    return ReadBoardFileForLoad(path, options);
  });
}

std::optional<Result<BoardFile>> BoardPrefetch::Take(const std::string& path,
                                                     const std::function<void()>& keepResponsive) {
  if (!tables_.valid() || path != path_) return std::nullopt;
  while (tables_.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    if (keepResponsive) keepResponsive();
  }
  return tables_.get();
}

}  // namespace orvane
