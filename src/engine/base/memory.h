// How the process's heap hands memory back to the system.
//
// The game's large blocks are short-lived: a zone map is rasterised into two
// full-screen surfaces and a pixel copy (12.5 MB each), a sound is decoded
// into one buffer. By default the C library puts such a block in its own
// mapping only until the first one is freed, and from then on it takes
// blocks up to that size from the heap. Once freed there, they stay resident
// for as long as anything smaller lives above them, so the resident size
// stepped up to the largest load seen and swung with the zones shown.
#pragma once

#include <cstddef>

namespace engine::memory {

// Blocks of this size and larger get a mapping of their own, returned to the
// system as soon as they are freed.
inline constexpr size_t kOwnMappingBytes = size_t(1) << 20;

// Keeps the threshold above fixed for the rest of the run. Call once at
// start-up, before the first large load.
void KeepLargeBlocksApart();

}  // namespace engine::memory
