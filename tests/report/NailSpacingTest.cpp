// The grid search of close nails against a plain comparison of every pair.

#include "report/NailSpacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace orvane {
namespace {

constexpr double kScale = 37;

// A side of n nails at random places of w x h file units, in canvas units, some of them
// stacked on others.
std::vector<NailRecord> RandomNails(size_t n, double w, double h, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> x(0, w), y(0, h);
  std::vector<NailRecord> nails(n);
  for (size_t i = 0; i < n; ++i) {
    nails[i].Nail = std::to_string(i);
    if (i % 97 == 5) {
      nails[i].X = nails[i - 3].X, nails[i].Y = nails[i - 3].Y;
    } else {
      nails[i].X = x(random) * kScale, nails[i].Y = y(random) * kScale;
    }
  }
  return nails;
}

std::vector<NailPair> AllPairsBelow(const Board& b, double limit) {
  std::vector<NailPair> pairs;
  for (const bool top : {true, false}) {
    const auto& nails = top ? b.TopNails : b.BottomNails;
    for (uint32_t i = 0; i < nails.size(); ++i) {
      for (uint32_t j = i + 1; j < nails.size(); ++j) {
        const double canvas = std::hypot(nails[i].X - nails[j].X, nails[i].Y - nails[j].Y);
        if (canvas > limit * kScale * 1.01) continue;  // rounding cannot bring it below
        const double d = FileDistance(canvas, kScale);
        if (d < limit) pairs.push_back({{top, i}, {top, j}, d});
      }
    }
  }
  // Nearest first, then the top side, then by index. Written out, not as tuples: this sort
  // of up to a million pairs is most of the test's time in an unoptimised build.
  std::sort(pairs.begin(), pairs.end(), [](const NailPair& p, const NailPair& q) {
    if (p.distance != q.distance) return p.distance < q.distance;
    if (p.a.top != q.a.top) return p.a.top;
    if (p.a.index != q.a.index) return p.a.index < q.a.index;
    return p.b.index < q.b.index;
  });
  return pairs;
}

void ExpectSamePairs(const std::vector<NailPair>& got, const std::vector<NailPair>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].a, want[k].a) << k;
    EXPECT_EQ(got[k].b, want[k].b) << k;
    EXPECT_EQ(got[k].distance, want[k].distance) << k;
  }
}

struct Layout {
  const char* name;
  double w, h;  // file units; a zero height puts every nail on one line
};

class NailSpacingTest : public ::testing::TestWithParam<Layout> {
 protected:
  Board board;
  void SetUp() override {
    board.TopNails = RandomNails(900, GetParam().w, GetParam().h, 7);
    board.BottomNails = RandomNails(400, GetParam().w, GetParam().h, 11);
  }
};

// The nearest `perSide` pairs of each side of a list nearest first.
std::vector<NailPair> NearestOfEachSide(const std::vector<NailPair>& pairs, size_t perSide) {
  std::vector<NailPair> kept;
  size_t top = 0, bottom = 0;
  for (const NailPair& p : pairs) {
    if ((p.a.top ? top : bottom)++ < perSide) kept.push_back(p);
  }
  return kept;
}

uint64_t CountOfSide(const std::vector<NailPair>& pairs, bool top) {
  return static_cast<uint64_t>(
      std::count_if(pairs.begin(), pairs.end(), [&](const NailPair& p) { return p.a.top == top; }));
}

TEST_P(NailSpacingTest, EveryPairCloserThanTheThresholdCountedTheNearestKept) {
  for (const double threshold : {0.0, 0.3, 2.0, 15.0, 1e9}) {
    const std::vector<NailPair> all = AllPairsBelow(board, threshold);
    for (const size_t perSide : {size_t(1), size_t(300), size_t(1) << 20}) {
      SCOPED_TRACE(testing::Message() << threshold << " " << perSide);
      const NailPairs got = CloseNailPairs(board, {kScale, threshold, perSide});
      ExpectSamePairs(got.pairs, NearestOfEachSide(all, perSide));
      EXPECT_EQ(got.topCount, CountOfSide(all, true));
      EXPECT_EQ(got.bottomCount, CountOfSide(all, false));
    }
  }
}

TEST_P(NailSpacingTest, TheClosestPairsOfEachSide) {
  const std::vector<NailPair> all = AllPairsBelow(board, INFINITY);
  for (const size_t closest : {size_t(1), size_t(20), size_t(500)}) {
    SCOPED_TRACE(closest);
    const NailPairs got = CloseNailPairs(board, {kScale, std::nullopt, closest});
    ExpectSamePairs(got.pairs, NearestOfEachSide(all, closest));
    EXPECT_EQ(got.topCount + got.bottomCount, got.pairs.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NailSpacingTest,
                         ::testing::Values(Layout{"Board", 400, 300}, Layout{"Strip", 3000, 2},
                                           Layout{"Line", 1000, 0}, Layout{"Dense", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NailSpacingEdgeTest, FewerPairsThanAskedForGivesThemAll) {
  Board board;
  board.TopNails.resize(3);
  board.TopNails[1].X = 10 * kScale, board.TopNails[2].Y = 20 * kScale;
  for (auto& n : board.TopNails) n.Nail = "n";
  const auto pairs = CloseNailPairs(board, {kScale, std::nullopt, 20}).pairs;
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].distance, 10);
  EXPECT_EQ(pairs[1].distance, 20);
}

// Ties at one distance on both sides: each side shows its own, not only the top's.
TEST(NailSpacingEdgeTest, TiesOnTheTopSideDoNotHideTheBottomSide) {
  Board board;
  for (auto* side : {&board.TopNails, &board.BottomNails}) {
    side->resize(60);
    for (size_t i = 0; i < side->size(); ++i)
      (*side)[i].X = double(i) * kScale, (*side)[i].Nail = "n";
  }
  const NailPairs got = CloseNailPairs(board, {kScale, std::nullopt, 20});
  EXPECT_EQ(CountOfSide(got.pairs, true), 20u);
  EXPECT_EQ(CountOfSide(got.pairs, false), 20u);
  const NailPairs below = CloseNailPairs(board, {kScale, 1.5, 5});
  EXPECT_EQ(below.pairs.size(), 10u);
  EXPECT_EQ(below.topCount, 59u);
  EXPECT_EQ(below.bottomCount, 59u);
}

// A threshold wider than the board counts every pair of a large side at once and keeps
// only the nearest: nothing grows with the square of the nails.
TEST(NailSpacingEdgeTest, AThresholdWiderThanTheBoardCountsEveryPair) {
  Board board;
  board.TopNails = RandomNails(20000, 500, 400, 3);
  const NailPairs got = CloseNailPairs(board, {kScale, 1e9, 100});
  EXPECT_EQ(got.topCount, 20000ull * 19999 / 2);
  EXPECT_EQ(got.pairs.size(), 100u);
  EXPECT_EQ(got.bottomCount, 0u);
}

// Many nails stacked on one spot, among others: the nearest pairs are those a comparison
// of every pair gives, found without visiting every pair of the stack.
TEST(NailSpacingEdgeTest, AStackOfNailsGivesTheNearestPairsOfAllPairs) {
  Board board;
  board.TopNails = RandomNails(200, 50, 40, 5);
  board.TopNails.resize(1600);
  for (size_t i = 200; i < board.TopNails.size(); ++i)
    board.TopNails[i] = board.TopNails[i % 2 ? 17 : 3], board.TopNails[i].Nail = "s";
  const std::vector<NailPair> all = AllPairsBelow(board, INFINITY);
  const std::vector<NailPair> near = AllPairsBelow(board, 4.0);
  for (const size_t perSide : {size_t(1), size_t(20), size_t(3000)}) {
    SCOPED_TRACE(perSide);
    ExpectSamePairs(CloseNailPairs(board, {kScale, std::nullopt, perSide}).pairs,
                    NearestOfEachSide(all, perSide));
    const NailPairs below = CloseNailPairs(board, {kScale, 4.0, perSide});
    ExpectSamePairs(below.pairs, NearestOfEachSide(near, perSide));
    EXPECT_EQ(below.topCount, near.size());
  }
}

TEST(NailSpacingEdgeTest, NailsStackedAtOnePlaceAreOnePlace) {
  Board board;
  board.TopNails.resize(4);
  for (auto& n : board.TopNails) n.Nail = "n", n.X = 5, n.Y = 6;
  board.TopNails[2].X = 7;
  const auto places = SharedNailPlaces(board);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].nails, (std::vector<uint32_t>{0, 1, 3}));
  EXPECT_TRUE(SharedNailPlaces(Board{}).empty());
}

}  // namespace
}  // namespace orvane
