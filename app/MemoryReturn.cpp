#include "app/MemoryReturn.h"

#include <cstdlib> // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace varnok {

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // Held fixed, as setting it turns off its growth. Above a card's stand-in at 3x (half a megabyte),
    // which a window being dragged to a new size makes afresh at every frame: those are reused from
    // the pool, where each fresh block from the system would cost its page faults again.
    constexpr int kLargeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace varnok
