// The thread kept for work beside the caller's: each piece of work runs off the caller's
// thread, Wait returns once it is done, and the thread serves one piece after another in
// the order started.

#include "render/SpareThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace orvane {
namespace {

TEST(SpareThreadTest, RunsEachPieceOfWorkBesideTheCallerUntilWaitedFor) {
  SpareThread spare;
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> done{0};
  for (int piece = 1; piece <= 50; ++piece) {
    std::thread::id ranOn;
    ASSERT_TRUE(spare.Start([&] {
      ranOn = std::this_thread::get_id();
      done.fetch_add(1);
    }));
    spare.Wait();
    EXPECT_EQ(done.load(), piece);
    EXPECT_NE(ranOn, caller);
  }
}

TEST(SpareThreadTest, WorkStartedBeforeTheLastWasWaitedForFollowsIt) {
  SpareThread spare;
  std::vector<int> order;
  for (int piece = 0; piece < 20; ++piece)
    ASSERT_TRUE(spare.Start([&order, piece] { order.push_back(piece); }));
  spare.Wait();
  std::vector<int> want(20);
  for (int piece = 0; piece < 20; ++piece) want[static_cast<size_t>(piece)] = piece;
  EXPECT_EQ(order, want);
}

TEST(SpareThreadTest, WaitingWithNothingStartedReturnsAndEndingFinishesTheWork) {
  SpareThread unused;
  unused.Wait();
  bool done = false;
  {
    SpareThread ending;
    ASSERT_TRUE(ending.Start([&] { done = true; }));
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace orvane
