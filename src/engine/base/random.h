// The global random source, for everything that need not repeat from one
// run to the next: spawn timing, pickups, effects. It is one xorshift128
// stream, so a seed given from outside (playtest's --seed) makes a whole run
// repeat exactly. Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine::random {

// Restarts the stream; the same seed gives the same draws on every machine.
void Seed(int seed);

// In [0, 1], both ends possible.
float Value();
// In [min, max], both ends possible; min may be above max.
float Range(float min, float max);
// In [min, max): min included, max never; min == max gives min. With min
// above max the draw runs the other way, in (max, min].
int Range(int min, int max);

Vec3 InsideUnitSphere();
Vec2 InsideUnitCircle();
Vec3 OnUnitSphere();

// The raw stream, for code that wants its own draws.
uint32_t NextBits();

}  // namespace engine::random
