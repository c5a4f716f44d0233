#pragma once
// Reading the board named on the command line ahead, on a thread of its own started with the
// program, so that the reader process works while the toolkit starts and the window is
// shown. The first activation's load then takes the file's contents instead of reading it.

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "model/ReadBoard.h"
#include "model/Result.h"

namespace orvane {

// Thrown out of a board read that is no longer wanted (the program is closing); the read
// stops its reader process on the way out.
struct ReadAbandoned : std::exception {
  const char* what() const noexcept override { return "the board read was abandoned"; }
};

class BoardPrefetch {
 public:
  BoardPrefetch() = default;
  // Stops a read still under way (its reader process included) and waits only for that.
  ~BoardPrefetch();
  BoardPrefetch(const BoardPrefetch&) = delete;
  BoardPrefetch& operator=(const BoardPrefetch&) = delete;

  // Starts reading the board file at path with the reader at readerPath, when path names
  // an existing file; otherwise nothing is read.
  void Start(const std::string& path, const std::string& readerPath);

  // The board file of path when it is being read ahead: waits for it, calling
  // keepResponsive about every 20 ms meanwhile. Nothing when path is not the board read
  // ahead, or when it was taken already (a later load reads the file anew).
  std::optional<Result<BoardFile>> Take(const std::string& path,
                                        const std::function<void()>& keepResponsive);

 private:
  std::string path_;
  std::atomic<bool> stop_{false};
  std::future<Result<BoardFile>> tables_;
};

}  // namespace orvane
