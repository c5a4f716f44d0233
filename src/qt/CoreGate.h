#pragma once
// Counts the calls into the core that are running on the window's thread (they nest while
// a modal dialog runs its own event loop). Events that must not start a second core call
// inside a running one ask Busy(); when the outermost call ends, the idle callback runs
// (it repaints the drawing and runs what was held back meanwhile).

#include <functional>
#include <utility>

namespace orvane {

class CoreGate {
 public:
  // Marks one core call for its lifetime.
  class Scope {
   public:
    explicit Scope(CoreGate& gate) : gate_(gate) { ++gate_.depth_; }
    ~Scope() {
      if (--gate_.depth_ == 0 && gate_.onIdle_) gate_.onIdle_();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    CoreGate& gate_;
  };

  bool Busy() const { return depth_ > 0; }
  void SetOnIdle(std::function<void()> onIdle) { onIdle_ = std::move(onIdle); }

 private:
  int depth_ = 0;
  std::function<void()> onIdle_;
};

}  // namespace orvane
