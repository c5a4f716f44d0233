#pragma once
// The rows of a table decoded on the threads of a pool, a few thousand at a time, each run
// of them handed to its sink's RowRun there and the runs to the sink in the table's order:
// the rows, and the first fault, are those a decoding in sequence gives.

#include <string>

#include "jet/JetFile.h"
#include "jet/JetImage.h"
#include "jet/JetPageWalk.h"
#include "jet/JetRowDecode.h"
#include "model/Result.h"
#include "reader/WorkerPool.h"

namespace orvane::jet {

// The rows of a run, but the table's last: a whole number of the stream's pieces.
inline constexpr uint64_t kRunRows = 4096;

// Decodes the rows walk hands over, after a Check that found nothing wrong, as a RowDecoder
// of these arguments does, into runs of sink (which must make them). Only for a layout
// whose rows decode apart (RowDecoder::DecodesRowsApart). stop becomes true when the sink
// stopped the reading.
Status DecodeRowsInParallel(const TableWalk& walk, const JetImage& image, const std::string& table,
                            const StoredLayout& layout, bool exact, WorkerPool& pool,
                            TableSink& sink, bool& stop);

}  // namespace orvane::jet
