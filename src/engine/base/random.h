// The global random sources, for everything that need not repeat from one
// run to the next: spawn timing, pickups, effects. There are two xorshift128
// streams: the gameplay one (Gameplay(), or the shorthands below) and the
// cosmetic one (Cosmetic()), which particles, sounds, debris and interface
// flourishes draw from. A burst of sparks or a varied pitch thus never moves what the next
// wave or pickup does. Seed restarts both, so a seed given from outside
// (playtest's --seed) makes a whole run repeat exactly. Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine::random {

class Stream {
public:
    explicit Stream(uint64_t seed);

    void Reseed(uint64_t seed);

    uint32_t NextBits();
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

private:
    uint32_t m_X = 0, m_Y = 0, m_Z = 0, m_W = 1;
};

// Restarts both streams; the same seed gives the same draws on every machine.
void Seed(int seed);

// The gameplay stream: what a fight or a pickup does.
Stream& Gameplay();
// The cosmetic stream: looks and sounds only, never what play depends on.
Stream& Cosmetic();

// Shorthands for the gameplay stream, the draws most code makes.
inline float Value() { return Gameplay().Value(); }
inline float Range(float min, float max) { return Gameplay().Range(min, max); }
inline int Range(int min, int max) { return Gameplay().Range(min, max); }
inline Vec3 InsideUnitSphere() { return Gameplay().InsideUnitSphere(); }
inline Vec2 InsideUnitCircle() { return Gameplay().InsideUnitCircle(); }
inline Vec3 OnUnitSphere() { return Gameplay().OnUnitSphere(); }

}  // namespace engine::random
