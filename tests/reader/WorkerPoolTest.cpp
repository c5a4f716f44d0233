// The decoding threads: each job of RunOnEach on a thread of its own, every time.

#include "reader/WorkerPool.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

namespace orvane {
namespace {

// Many rounds, since a lost wake-up shows only now and then: a round that hangs is stopped
// by the test's time limit.
TEST(WorkerPool, RunOnEachRunsTheJobOnceOnEveryThreadEveryTime) {
  for (const unsigned threads : {1u, 3u, 8u}) {
    for (int round = 0; round < 200; ++round) {
      WorkerPool pool(threads);
      std::mutex mutex;
      std::multiset<std::thread::id> ran;
      pool.RunOnEach([&] {
        const std::lock_guard lock(mutex);
        ran.insert(std::this_thread::get_id());
      });
      ASSERT_EQ(ran.size(), threads) << round;
      ASSERT_EQ(std::set<std::thread::id>(ran.begin(), ran.end()).size(), threads) << round;
      EXPECT_EQ(ran.count(std::this_thread::get_id()), 0u);
    }
  }
}

}  // namespace
}  // namespace orvane
