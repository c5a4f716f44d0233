#pragma once
// Where the viewer's decoder takes the reader stream's bytes from: a whole stream held in
// memory, or the pieces of one as they come from the reader's pipe.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace orvane {

// The bytes of one stream, piece after piece.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next piece (never empty), valid until the next call; false at the stream's end.
  virtual bool Next(std::string_view& piece) = 0;
  // The most bytes that may still follow the pieces given so far.
  virtual uint64_t Bound() const = 0;
};

// A stream held whole, as one piece.
class WholeStream : public ByteSource {
 public:
  explicit WholeStream(std::string_view bytes) : bytes_(bytes) {}
  bool Next(std::string_view& piece) override;
  uint64_t Bound() const override { return given_ ? 0 : bytes_.size(); }

 private:
  std::string_view bytes_;
  bool given_ = false;
};

// The pieces of a stream handed from the thread that reads the pipe (Push, Close) to the
// thread that decodes them (Next), which waits for each. It holds what the decoder has not
// taken yet, never more than maxBytes in all; once the decoder gives up (Abandon), later
// pieces are dropped.
class StreamQueue : public ByteSource {
 public:
  // What the queue holds before AwaitRoom waits: a reader faster than the decoder then
  // waits in its pipe rather than in the viewer's memory.
  static constexpr uint64_t kRoomBytes = uint64_t{4} << 20;

  explicit StreamQueue(uint64_t maxBytes) : maxBytes_(maxBytes) {}
  // Waits, at most for timeout, until the queue holds less than kRoomBytes (or the decoder
  // has given up); false when it still holds more.
  bool AwaitRoom(std::chrono::milliseconds timeout);
  // Adds a piece; false when it would take the stream past maxBytes (the piece is dropped).
  bool Push(std::string_view piece);
  // No more pieces follow.
  void Close();
  // The decoder takes nothing more.
  void Abandon();

  bool Next(std::string_view& piece) override;
  uint64_t Bound() const override;

 private:
  mutable std::mutex mutex_;
  std::condition_variable arrived_, taken_;
  std::deque<std::string> pieces_;
  std::string current_;  // the piece given last
  uint64_t maxBytes_, received_ = 0, queued_ = 0;
  bool closed_ = false, abandoned_ = false;
};

}  // namespace orvane
