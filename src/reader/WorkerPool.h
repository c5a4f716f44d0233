#pragma once
// A few threads that run jobs in the order given, for work that splits into independent
// parts (the row blocks of a reader stream).

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  }
  // Runs the jobs still queued, then ends the threads.
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned Threads() const { return static_cast<unsigned>(threads_.size()); }

  // Runs job once on each thread, all at once, and returns when all have run it: for what
  // each thread must do before the process confines itself (its first allocation).
  // The jobs wait for each other with a mutex and a condition variable, not std::latch:
  // built by MinGW's GCC 12, a latch's wait now and then never woke under wine, and the
  // reader hung until its time limit ended it.
  template <class Job>
  void RunOnEach(Job job) {
    std::mutex arriving;
    std::condition_variable arrived;
    size_t waiting = threads_.size();
    std::vector<std::future<void>> done;
    for (size_t i = 0; i < threads_.size(); ++i)
      done.push_back(Submit([&] {
        job();
        std::unique_lock lock(arriving);
        if (--waiting == 0) arrived.notify_all();
        arrived.wait(lock, [&] { return waiting == 0; });  // no thread takes a second one
      }));
    for (auto& d : done) d.get();
  }

  // Queues job; its result (or exception) comes through the future.
  template <class Job>
  auto Submit(Job job) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    {
      std::lock_guard lock(mutex_);
      jobs_.emplace_back([task] { (*task)(); });
    }
    ready_.notify_one();
    return result;
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace orvane
