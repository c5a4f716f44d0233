#pragma once
// The heap settings of a process that loads boards, as the programs have named them: they
// live in the platform layer (platform/Heap.h).

#include "platform/Heap.h"

namespace orvane {

using platform::ReturnFreedMemory;
using platform::UseLargePagesForHeap;

}  // namespace orvane
