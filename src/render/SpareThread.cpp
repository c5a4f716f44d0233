#include "render/SpareThread.h"

#include <system_error>
#include <utility>

namespace orvane {

SpareThread::~SpareThread() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool SpareThread::Start(std::function<void()> work) {
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { Serve(); });
    } catch (const std::system_error&) {
      return false;
    }
  }
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });  // the work before, not waited for
    work_ = std::move(work);
    busy_ = true;
  }
  changed_.notify_all();
  return true;
}

void SpareThread::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

void SpareThread::Serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (!busy_) return;  // stopping, with no work left
    lock.unlock();
    work_();
    lock.lock();
    work_ = nullptr;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace orvane
