// Counts heap allocations, so that playtest, the frame benchmark and the tests
// that hold a piece of work to none can tell how many it makes. Linking
// allocation_counter.cpp replaces the program's operator new and delete.
#pragma once

#include <cstdint>

namespace playtest {
uint64_t AllocationCount();

// AddressSanitizer brings its own allocator; under it nothing is counted.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAllocationsCounted = false;
#else
constexpr bool kAllocationsCounted = true;
#endif
}  // namespace playtest
