#pragma once
// Large memory pages for the heap of a process that loads boards, and touching that heap
// ahead of a load.

#include <cstddef>
#include <vector>

namespace orvane {

// Reserves 256 MiB of heap at once and marks it for transparent huge pages, where the C
// library and the kernel offer the means, so that the first touch of a large board's
// tables costs one page fault per 2 MiB instead of one per 4 KiB (for a board of 100,000
// rows, some 30 ms less). Blocks up to 32 MiB come from the heap, and freed heap memory is
// kept for the next board. Memory never touched is never committed. Call once, early in
// main, before any other thread starts; without the means, or when the reserve cannot be
// had (a memory limit), the heap stays as it was apart from those two settings.
void UseLargePagesForHeap();

// Touches heap memory ahead of a load, a step at a time, while the board reader works in
// its own process: the pages are then faulted in and cleared by the time the tables are
// decoded into them, instead of one by one as they are. Does nothing unless
// UseLargePagesForHeap has run, as only then does freed heap memory stay in the process.
class HeapWarmer {
 public:
  // Up to bytes of heap (capped at 128 MiB), none where there is nothing to gain.
  explicit HeapWarmer(size_t bytes);
  ~HeapWarmer();
  HeapWarmer(const HeapWarmer&) = delete;
  HeapWarmer& operator=(const HeapWarmer&) = delete;

  // True when all of it has been touched and handed back to the heap.
  bool Done() const { return left_ == 0; }
  // Touches the next few MiB; once all is touched, frees it for the load to use.
  void Step();

 private:
  void Release();

  size_t left_;
  std::vector<void*> blocks_;
};

}  // namespace orvane
