#include "jet/JetRowsInParallel.h"

#include <algorithm>
#include <deque>
#include <future>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane::jet {

namespace {

// A run being filled, and the fault of the row after its last, if any.
struct PendingRun {
  std::unique_ptr<RowRun> run;
  std::future<Status> fault;
};

// The runs still being filled, waited for on every way out: they read what the caller holds.
struct Runs {
  std::deque<PendingRun> queued;
  ~Runs() {
    for (auto& r : queued) r.fault.wait();
  }
};

}  // namespace

Status DecodeRowsInParallel(const TableWalk& walk, const JetImage& image, const std::string& table,
                            const StoredLayout& layout, bool exact, WorkerPool& pool,
                            TableSink& sink, bool& stop) {
  std::vector<std::string_view> stored;
  stored.reserve(walk.rows());
  walk.Visit([&stored](const StoredRow& row) { return stored.push_back(row.bytes), true; });
  // Each value overwritten in place from row to row, as in sequence.
  const auto fill = [&](size_t first, RowRun& run) {
    RowDecoder decoder(image, table, layout, exact);
    const size_t end = std::min<size_t>(stored.size(), first + kRunRows);
    std::vector<Value> row;
    for (size_t i = first; i < end; ++i) {
      if (Status fault = decoder.Decode(stored[i], i + 1, row); !fault.ok()) return fault;
      if (!run.Row(row)) break;
    }
    return Status::Ok();
  };
  // A few runs ahead of the one handed over, so that few wait in memory.
  const size_t ahead = 2 * size_t{pool.Threads()};
  Runs runs;
  size_t next = 0;
  while (next < stored.size() || !runs.queued.empty()) {
    while (next < stored.size() && runs.queued.size() < ahead) {
      PendingRun pending{sink.NewRun(next), {}};
      if (!pending.run) return Error{"table " + table + ": its sink takes no runs of rows"};
      pending.fault =
          pool.Submit([&fill, next, run = pending.run.get()] { return fill(next, *run); });
      runs.queued.push_back(std::move(pending));
      next += kRunRows;
    }
    PendingRun& oldest = runs.queued.front();
    const Status fault = oldest.fault.get();
    const bool taken = sink.Run(*oldest.run);
    runs.queued.pop_front();
    if ((stop = !taken)) return Status::Ok();
    if (!fault.ok()) return fault;
  }
  return Status::Ok();
}

}  // namespace orvane::jet
