#pragma once
// Reading the board named on the command line ahead, on a thread of its own started with the
// program, so that the reader process works while the toolkit starts and the window is
// shown. The first activation's load then takes the tables instead of reading the file.

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "model/Result.h"
#include "model/ReadBoard.h"

namespace orvane {

class BoardPrefetch {
 public:
  BoardPrefetch() = default;
  ~BoardPrefetch();
  BoardPrefetch(const BoardPrefetch&) = delete;
  BoardPrefetch& operator=(const BoardPrefetch&) = delete;

  // Starts reading the board file at path with the reader at readerPath, when path names
  // an existing file; otherwise nothing is read.
  void Start(const std::string& path, const std::string& readerPath);

  // The board file of path when it is being read ahead: waits for them, calling
  // keepResponsive about every 20 ms meanwhile. Nothing when path is not the board read
  // ahead, or when its tables were taken already (a later load reads the file anew).
  std::optional<Result<BoardFile>> Take(const std::string& path,
                                     const std::function<void()>& keepResponsive);

 private:
  std::string path_;
  std::future<Result<BoardFile>> tables_;
};

}  // namespace orvane
