// The probe checks' grid searches against a plain look at every pair, on random boards
// with a concave outline, stacked nails and parts of every size.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "report/NailSpacing.h"
#include "report/ProbeChecks.h"

namespace orvane {
namespace {

constexpr double kScale = 23;  // canvas units per file unit

struct RandomBoard {
  Board board;
  explicit RandomBoard(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> x(-2, 102), y(-2, 62), size(0, 4);
    std::uniform_int_distribution<int> net(0, 40);
    const auto point = [&] { return std::pair(x(random) * kScale, y(random) * kScale); };
    // An L: 0..100 by 0..60 without its corner 60..100 by 30..60.
    for (const auto& [px, py] : std::vector<std::pair<double, double>>{
             {0, 0}, {100, 0}, {100, 30}, {60, 30}, {60, 60}, {0, 60}})
      board.Outline.push_back({px * kScale, py * kScale});
    for (const bool top : {true, false}) {
      auto& pins = top ? board.TopPins : board.BottomPins;
      auto& nails = top ? board.TopNails : board.BottomNails;
      auto& parts = top ? board.TopParts : board.BottomParts;
      for (int i = 0; i < 700; ++i) {
        const auto [px, py] = point();
        pins.push_back({px, py, 1, "1", "P" + std::to_string(i), int16_t(top ? 1 : 2),
                        "N" + std::to_string(net(random))});
      }
      for (int i = 0; i < 600; ++i) {
        auto [px, py] = point();
        if (i % 50 == 7) px = nails[i - 1].X, py = nails[i - 1].Y;  // stacked
        nails.push_back({px, py, "n" + std::to_string(i), "50", "G",
                         i % 13 == 0 ? "" : "N" + std::to_string(net(random))});
      }
      for (int i = 0; i < 60; ++i) {
        const auto [px, py] = point();
        const double w = size(random) * (i % 10 == 0 ? 10 : 1) * kScale, h = size(random) * kScale;
        parts.push_back({px, py, px + w, py - h, "U" + std::to_string(i)});
      }
    }
  }
};

bool InsideL(double x, double y) {
  x /= kScale, y /= kScale;
  return x > 0 && x < 100 && y > 0 && y < 60 && !(x > 60 && y > 30);
}

TEST(ProbeGridTest, KeepOutsAndRoomAgreeWithEveryPair) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const RandomBoard random(seed);
    const Board& b = random.board;
    const BoardIndex index(b);
    ProbeSettings s;
    s.unit = BoardUnit::Mm;  // the classes, 2.54 mm and below, near the nails' spacing
    s.keepOutPin = 1.5, s.keepOutPart = 0.8, s.keepOutOutline = 2;
    const ProbeReport r = MakeProbeReport(b, index, kScale, s);
    size_t pins = 0, parts = 0, outline = 0, k = 0;
    std::vector<size_t> topClasses(5, 0);
    for (const bool top : {true, false}) {
      const auto& nails = top ? b.TopNails : b.BottomNails;
      const auto& sidePins = top ? b.TopPins : b.BottomPins;
      const auto& sideParts = top ? b.TopParts : b.BottomParts;
      for (uint32_t i = 0; i < nails.size(); ++i) {
        const NailRecord& n = nails[i];
        double pin = INFINITY, part = INFINITY, room = INFINITY;
        for (uint32_t p = 0; p < sidePins.size(); ++p) {
          if (!n.NetName.empty() && sidePins[p].Net == n.NetName) continue;
          pin = std::min(
              pin, FileDistance(std::hypot(sidePins[p].X - n.X, sidePins[p].Y - n.Y), kScale));
        }
        for (const PartBox& box : sideParts) {
          const double dx =
              std::max({std::min(box.X1, box.X2) - n.X, 0.0, n.X - std::max(box.X1, box.X2)});
          const double dy =
              std::max({std::min(box.Y1, box.Y2) - n.Y, 0.0, n.Y - std::max(box.Y1, box.Y2)});
          part = std::min(part, FileDistance(std::hypot(dx, dy), kScale));
        }
        for (uint32_t j = 0; j < nails.size(); ++j)
          if (j != i)
            room = std::min(room,
                            FileDistance(std::hypot(nails[j].X - n.X, nails[j].Y - n.Y), kScale));
        pins += pin < 1.5;
        parts += part < 0.8;
        // The L's edges as lines: the distance to the nearest edge.
        const double x = n.X / kScale, y = n.Y / kScale;
        const auto seg = [&](double x0, double y0, double x1, double y1) {
          const double vx = x1 - x0, vy = y1 - y0;
          const double t =
              std::clamp(((x - x0) * vx + (y - y0) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
          return std::hypot(x - x0 - t * vx, y - y0 - t * vy);
        };
        const double edge = std::min({seg(0, 0, 100, 0), seg(100, 0, 100, 30), seg(100, 30, 60, 30),
                                      seg(60, 30, 60, 60), seg(60, 60, 0, 60), seg(0, 60, 0, 0)});
        outline += !InsideL(n.X, n.Y) || edge < 2 - 1e-9;
        if (top) {
          const double mil = room * 1000 / 25.4;
          ++topClasses[mil >= 100 ? 0 : mil >= 75 ? 1 : mil >= 50 ? 2 : mil >= 39 ? 3 : 4];
        }
        ++k;
      }
    }
    EXPECT_EQ(r.nearOtherNetPins.size(), pins);
    EXPECT_EQ(r.nearParts.size(), parts);
    EXPECT_EQ(r.nearOutline.size(), outline);
    EXPECT_EQ(r.topClasses, topClasses);
    EXPECT_GT(pins * parts * outline * topClasses[1] * topClasses[4],
              0u);  // the board has findings of every kind
  }
}

}  // namespace
}  // namespace orvane
