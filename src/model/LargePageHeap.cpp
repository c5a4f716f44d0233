#include "model/LargePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace orvane {

namespace {

bool heapKeepsFreedMemory = false;  // set by UseLargePagesForHeap

constexpr size_t kWarmBlock = size_t{1} << 20;  // well below the heap's mapping threshold
constexpr size_t kWarmStep = 4 * kWarmBlock;
constexpr size_t kMaxWarm = size_t{128} << 20;

}  // namespace

void UseLargePagesForHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  constexpr int kReserve = 256 << 20;
  constexpr int kDefaultTopPad = 128 << 10;  // the C library's own
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  // Blocks up to 32 MiB (the most the C library allows) come from the heap rather than
  // mappings of their own, and freed memory stays in the heap for the next board.
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TRIM_THRESHOLD, kReserve) == 0)
    return;
  heapKeepsFreedMemory = true;
  const auto before = reinterpret_cast<uintptr_t>(sbrk(0));
  // A block larger than what the heap has left makes it grow now, by kReserve at once.
  mallopt(M_TOP_PAD, kReserve);
  void* volatile block = std::malloc(kLargePage);  // volatile: kept, though unused
  const auto after = reinterpret_cast<uintptr_t>(sbrk(0));
  std::free(block);
  // Later growth asks only for what it needs, so that a memory limit fails no sooner.
  mallopt(M_TOP_PAD, kDefaultTopPad);
  if (before == static_cast<uintptr_t>(-1) || after <= before) return;
  const uintptr_t start = (before + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t end = after & ~(kLargePage - 1);
  // Where the kernel has no transparent huge pages this fails, which costs speed only.
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

HeapWarmer::HeapWarmer(size_t bytes)
    : left_(heapKeepsFreedMemory ? std::min(bytes, kMaxWarm) / kWarmBlock * kWarmBlock : 0) {}

HeapWarmer::~HeapWarmer() {
  Release();
}

void HeapWarmer::Step() {
  for (size_t done = 0; left_ > 0 && done < kWarmStep; done += kWarmBlock) {
    auto* block = static_cast<volatile char*>(std::malloc(kWarmBlock));
    if (block == nullptr) {
      left_ = 0;
      break;
    }
    blocks_.push_back(const_cast<char*>(block));
    // One write a page faults it in; volatile, so that the writes are kept.
    for (size_t at = 0; at < kWarmBlock; at += 4096) block[at] = 0;
    left_ -= kWarmBlock;
  }
  if (left_ == 0) Release();
}

void HeapWarmer::Release() {
  for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it) std::free(*it);
  blocks_.clear();
  left_ = 0;
}

}  // namespace orvane
