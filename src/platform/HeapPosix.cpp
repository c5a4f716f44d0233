#include "platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace orvane::platform {

void UseLargePagesForHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  constexpr int kReserve = 256 << 20;
  constexpr int kDefaultTopPad = 128 << 10;  // the C library's own
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  // Blocks up to 32 MiB (the most the C library allows) come from the heap rather than
  // mappings of their own, and freed memory stays in the heap for the next board.
  if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TRIM_THRESHOLD, kReserve) == 0) return;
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

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace orvane::platform
