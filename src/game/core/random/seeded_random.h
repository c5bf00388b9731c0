// The seeded generator behind every reproducible draw of the game: levels,
// stages, obstacles, league rivals, the diorama and the shuffle bags. It is a
// subtractive generator whose seeding and stepping are fixed to the bit, so a
// seed gives the same sequence on every device and every build.
#pragma once

#include <array>
#include <cstdint>

class SeededRandom {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    explicit SeededRandom(int32_t seed);

    // In [0, MBIG).
    int32_t Next();
    // In [0, maxValue); 0 for 0. A negative maxValue throws std::out_of_range.
    int32_t Next(int32_t maxValue);
    // In [minValue, maxValue); minValue when equal. minValue above maxValue
    // throws std::out_of_range.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // In [0, 1).
    double NextDouble();

private:
    int32_t InternalSample();
    double Sample();
    double LargeRangeSample();

    std::array<int32_t, 56> _seedArray{};  // entry 0 is never used
    int32_t _inext = 0;
    int32_t _inextp = 21;
};
