#include "reader/StreamInput.h"

namespace orvane {

bool WholeStream::Next(std::string_view& piece) {
  if (given_ || bytes_.empty()) return false;
  given_ = true;
  piece = bytes_;
  return true;
}

bool StreamQueue::Push(std::string_view piece) {
  if (piece.empty()) return true;
  std::lock_guard lock(mutex_);
  if (received_ + piece.size() > maxBytes_) return false;
  received_ += piece.size();
  if (abandoned_) return true;
  pieces_.emplace_back(piece);
  queued_ += piece.size();
  arrived_.notify_one();
  return true;
}

bool StreamQueue::AwaitRoom(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return taken_.wait_for(lock, timeout, [this] { return queued_ < kRoomBytes || abandoned_; });
}

void StreamQueue::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  arrived_.notify_one();
}

void StreamQueue::Abandon() {
  std::lock_guard lock(mutex_);
  abandoned_ = true;
  pieces_.clear();
  queued_ = 0;
  taken_.notify_one();
}

bool StreamQueue::Next(std::string_view& piece) {
  std::unique_lock lock(mutex_);
  arrived_.wait(lock, [this] { return !pieces_.empty() || closed_; });
  if (pieces_.empty()) return false;
  current_ = std::move(pieces_.front());
  pieces_.pop_front();
  queued_ -= current_.size();
  taken_.notify_one();
  piece = current_;
  return true;
}

uint64_t StreamQueue::Bound() const {
  std::lock_guard lock(mutex_);
  return queued_ + (closed_ ? 0 : maxBytes_ - received_);
}

}  // namespace orvane
