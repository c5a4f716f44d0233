#pragma once
// A thread kept for work done beside the caller's, so that each piece of work pays no
// thread start: a drag draws both sides at every step, and starting a thread for the
// other side's share took a tenth of a millisecond of each.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace orvane {

class SpareThread {
 public:
  SpareThread() = default;
  // Finishes the work started, if any.
  ~SpareThread();
  SpareThread(const SpareThread&) = delete;
  SpareThread& operator=(const SpareThread&) = delete;

  // Starts the work on the thread, once the work before is done, and returns; true. False when
  // there is no thread to be had: the work is then not started, for the caller to do.
  bool Start(std::function<void()> work);
  // Returns once the work started last is done.
  void Wait();

 private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> work_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace orvane
