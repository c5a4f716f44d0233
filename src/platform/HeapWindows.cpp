#include "platform/Heap.h"

namespace orvane::platform {

// The settings are the GNU C library allocator's; Windows' heap has none of them.
void UseLargePagesForHeap() {}
void ReturnFreedMemory() {}

}  // namespace orvane::platform
