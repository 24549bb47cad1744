#include "app/MemoryReturn.h"

#include <cstdlib> // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace varnok {

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // The library's own starting threshold, held fixed: setting it turns off its growth.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace varnok
