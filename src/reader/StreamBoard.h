#pragma once
// A board read from its reader stream in one pass: the rows go straight into the seven
// arrays and no table is kept, so a load holds the stream and the records, never the
// tables of values. The board is exactly the one ReadBoard makes of the decoded tables.

#include <functional>
#include <memory>
#include <string>

#include "model/ReadBoard.h"
#include "reader/ReaderStream.h"

namespace orvane {

// The source of the board in stream (the reader process's output, decoded under limits).
// A stream that is not valid, or holds the reader's error, reads as the failure
// "Can't load the board file PATH: CAUSE" with the decoder's cause. Whatever the one pass
// does not read as the plain case (tables out of their order, a failing or empty query,
// a text where a number is read) is read the long way, through the decoded tables.
std::unique_ptr<BoardSource> StreamBoardSource(std::string stream, const StreamLimits& limits = {});

// The tables of the long way, read again from where the stream came from.
using LongWayTables = std::function<Result<Tables>()>;

// The same for a stream read from input as its bytes arrive, which is not kept: the long
// way takes the tables longWay gives. A stream that is not valid, or holds the reader's
// error, is the Error of the decoder.
Result<std::unique_ptr<BoardSource>> ReadStreamBoard(ByteSource& input, const StreamLimits& limits,
                                                     LongWayTables longWay);

}  // namespace orvane
