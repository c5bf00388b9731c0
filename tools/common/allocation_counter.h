// Counts heap allocations, so that playtest can report how many a frame makes.
#pragma once

#include <cstdint>

namespace playtest {
uint64_t AllocationCount();
}
