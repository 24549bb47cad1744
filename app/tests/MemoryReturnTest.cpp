// Large blocks and a live resize: pooled while a window changes its size (each frame reuses the last
// one's memory), back to the system once it has settled, the pooled memory with them.
#include "app/MemoryReturn.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>
#include <vector>

// The pool is the GNU C library's; the sanitizers bring allocators of their own (AddressSanitizer's
// keeps freed blocks in quarantine a while).
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VARNOK_GLIBC_POOL 1
#include <malloc.h>
#endif

namespace varnok {
namespace {

#if defined(VARNOK_GLIBC_POOL)
constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;
// Larger than any free stretch the pool has before, smaller than the largest block pooled meanwhile.
constexpr std::size_t kBlock = 48 * kMegabyte;

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A large block, touched as a painting touches it, and another made after it, untouched (the last
// frame's buffer amid what came since); the resident bytes once the first is freed. The other stays.
std::size_t ResidentAfterLargeBlock(std::vector<void*>& later) {
    static void* volatile block; // seen from outside: the compiler may not leave the block out
    block = std::malloc(kBlock);
    std::memset(block, 1, kBlock);
    later.push_back(std::malloc(kBlock)); // no free stretch of the pool is that large: made above it
    std::free(block);
    return ResidentBytes();
}
#endif

// Guards the pooling to a drag (a large block freed stays for the next frame; with a window only shown
// it goes) and its end: a pool not emptied would keep a drag's megabytes for the rest of the run.
TEST(MemoryReturn, PooledWhileAWindowResizesGivenBackAfter) {
#if defined(VARNOK_GLIBC_POOL)
    ReturnLargeBlocksToSystem();
    PoolLargeBlocksWhileResizing(*QCoreApplication::instance());
    std::vector<void*> later;
    QWidget window;
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();
    const std::size_t before = ResidentBytes();
    std::size_t pooled = ResidentAfterLargeBlock(later);
    ASSERT_LT(pooled, before + kBlock / 2) << "a large block pooled with no drag";
    // Two frames of a drag, in quick succession; again, should the machine stall between them.
    for (int tries = 0; tries < 20 && pooled < before + kBlock / 2; ++tries) {
        window.resize(500 + tries, 380);
        window.resize(512 + tries, 388);
        QCoreApplication::processEvents();
        pooled = ResidentAfterLargeBlock(later);
    }
    ASSERT_GT(pooled, before + kBlock / 2) << "a drag's large block not kept for the next frame";

    QElapsedTimer waited; // half a second after the last resize; a loaded machine may take longer
    waited.start();
    while (ResidentBytes() + kBlock / 2 > pooled && waited.elapsed() < 60000)
        QTest::qWait(50);
    EXPECT_LT(ResidentBytes() + kBlock / 2, pooled) << "the pool's free memory kept after the resize";
    for (void* block : later)
        std::free(block);
#else
    GTEST_SKIP() << "the pool is the GNU C library's, without a sanitizer's allocator";
#endif
}

} // namespace
} // namespace varnok
