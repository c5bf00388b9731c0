#include "engine/base/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// A zone map's life: a large block is filled, something small is made while
// it lives, and the block is freed. Left to itself the C library takes every
// such block after the first from the heap, where the small one above it
// pins the freed pages.
TEST(Memory, FreedLargeBlocksDoNotStayInTheHeap) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the GNU C library's own allocator is tuned";
#else
    memory::KeepLargeBlocksApart();
    constexpr size_t kBlock = size_t(8) << 20;
    std::vector<void*> small;
    for (int round = 0; round < 3; ++round) {
        void* block = std::malloc(kBlock);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, kBlock);
        asm volatile("" : : "r"(block) : "memory");  // the block must really be made
        small.push_back(std::malloc(64));
        std::free(block);
    }
    EXPECT_LT(mallinfo2().fordblks, kBlock / 2);
    for (void* block : small) std::free(block);
#endif
}

}  // namespace
}  // namespace engine
