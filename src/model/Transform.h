#pragma once
// One in-place rewrite of every coordinate of the board, shared by pan, zoom and turn.

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

#include "model/Records.h"

namespace orvane {

namespace transform_detail {

// Below this many records a rewrite stays on the calling thread: it then runs from the
// processor's cache in well under a millisecond. Above it the arrays no longer fit there
// and the rewrite waits on memory, which several threads reach faster than one.
inline constexpr size_t kRecordsPerThread = 80000;
inline constexpr unsigned kMostThreads = 8;

inline unsigned ThreadsFor(size_t records) {
  const size_t wanted = std::min<size_t>(records / kRecordsPerThread, kMostThreads);
  return static_cast<unsigned>(std::clamp<size_t>(
      std::min<size_t>(wanted, std::max(1u, std::thread::hardware_concurrency())), 1,
      kMostThreads));
}

// Applies rewrite to the records of part `part` of `parts` equal runs of the array.
template <class Record, class Rewrite>
void RewriteRun(std::vector<Record>& records, unsigned part, unsigned parts, Rewrite rewrite) {
  const size_t begin = records.size() * part / parts;
  const size_t end = records.size() * (part + 1) / parts;
  for (size_t i = begin; i < end; ++i) rewrite(records[i]);
}

// Runs rewritePart(part, parts) for each part of an array of records split into as many
// parts as ThreadsFor(records) gives, each on a thread of its own but the first, which runs
// here; a part whose thread cannot be had runs here too.
template <class RewritePart>
void RunInParts(size_t records, const RewritePart& rewritePart) {
  const unsigned parts = ThreadsFor(records);
  std::vector<std::jthread> helpers;
  for (unsigned part = 1; part < parts; ++part) {
    try {
      helpers.emplace_back(rewritePart, part, parts);
    } catch (const std::system_error&) {
      rewritePart(part, parts);  // no thread to be had: this one does the run
    }
  }
  rewritePart(0, parts);
}

}  // namespace transform_detail

// Replaces every X coordinate x of all seven arrays by fx(x) and every Y coordinate y by
// fy(y). Texts, colours and R stay untouched. fx and fy must depend on their argument
// alone: on a large board each array is rewritten in runs on several threads at once,
// which gives the same values as one pass from index 0 up.
template <class FX, class FY>
void RewriteCoordinates(Board& b, FX fx, FY fy) {
  using transform_detail::RewriteRun;
  const auto point = [&](auto& p) { p.X = fx(p.X), p.Y = fy(p.Y); };
  const auto box = [&](PartBox& p) {
    p.X1 = fx(p.X1), p.Y1 = fy(p.Y1);
    p.X2 = fx(p.X2), p.Y2 = fy(p.Y2);
  };
  const auto rewritePart = [&](unsigned part, unsigned parts) {
    RewriteRun(b.Outline, part, parts, point);
    RewriteRun(b.TopPins, part, parts, point);
    RewriteRun(b.BottomPins, part, parts, point);
    RewriteRun(b.TopParts, part, parts, box);
    RewriteRun(b.BottomParts, part, parts, box);
    RewriteRun(b.TopNails, part, parts, point);
    RewriteRun(b.BottomNails, part, parts, point);
  };
  const size_t records =
      b.TopPins.size() + b.BottomPins.size() + b.TopNails.size() + b.BottomNails.size();
  transform_detail::RunInParts(records, rewritePart);
}

}  // namespace orvane
