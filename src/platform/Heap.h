#pragma once
// The heap of a process that loads boards: large memory pages, and freed memory returned.

namespace orvane::platform {

// Reserves 256 MiB of heap at once and marks it for transparent huge pages, where the C
// library and the kernel offer the means, so that the first touch of a large board's
// tables costs one page fault per 2 MiB instead of one per 4 KiB (for a board of 100,000
// rows, some 30 ms less). Blocks up to 32 MiB come from the heap, and freed heap memory is
// kept for the next board. Memory never touched is never committed. Call once, early in
// main, before any other thread starts; without the means, or when the reserve cannot be
// had (a memory limit), the heap stays as it was apart from those two settings.
void UseLargePagesForHeap();

// Gives the heap's free memory back to the system (whole free pages of every arena), where
// the C library offers the means. The settings above stay as they are.
void ReturnFreedMemory();

}  // namespace orvane::platform
