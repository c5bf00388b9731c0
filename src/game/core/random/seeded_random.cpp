/*
 * Produces a repeatable number sequence from a seed. The constructor fills entries 1 to 55 of the
 * seed array, and InternalSample steps two indices round it, storing each result back. All public
 * draws go through InternalSample, so the number and order of calls decide what comes next.
 */
#include "game/core/random/seeded_random.h"

#include <cstdlib>
#include <stdexcept>

namespace {
// Seeding and stepping subtract with 32-bit wrap-around: for seeds above
// MSEED the seed array holds large negative values, and a plain signed
// subtraction would overflow (undefined), while wider arithmetic would give
// samples out of range.
int32_t Subtract(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // std::abs(INT32_MIN) would overflow, so MBIG stands in. Seeds 5 and -5 give the same
    // sequence.
    const int32_t a = seed == INT32_MIN ? MBIG : std::abs(seed);
    int32_t mj = MSEED - a;
    _seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each entry from 1 to 54 once: 21,
        // 42, 8 and so on.
        const int ii = (21 * i) % 55;
        _seedArray[size_t(ii)] = mk;
        mk = Subtract(mj, mk);
        if (mk < 0) mk += MBIG;
        mj = _seedArray[size_t(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            int32_t& value = _seedArray[size_t(i)];
            // The partner lies 31 places on, wrapped within 1 to 55: entry 1 uses 32, entry 25
            // uses 1.
            value = Subtract(value, _seedArray[size_t(1 + (i + 30) % 55)]);
            if (value < 0) value += MBIG;
        }
    }
    _inext = 0;
    _inextp = 21;
}

int32_t SeededRandom::InternalSample() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    int32_t r = Subtract(_seedArray[size_t(_inext)], _seedArray[size_t(_inextp)]);
    // MBIG itself would make Sample return 1.0, outside its range.
    if (r == MBIG)
        r = MBIG - 1;
    else if (r < 0)
        r += MBIG;
    _seedArray[size_t(_inext)] = r;
    return r;
}

double SeededRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

// Uses two samples, the second only for the sign. The shifted sum runs from 0 to 2 * MBIG - 2, so
// the quotient stays below 1.
double SeededRandom::LargeRangeSample() {
    int32_t r1 = InternalSample();
    if (InternalSample() % 2 == 0) r1 = -r1;
    double d = r1;
    d += MBIG - 1;
    d /= 2.0 * MBIG - 1;
    return d;
}

int32_t SeededRandom::Next() { return InternalSample(); }

int32_t SeededRandom::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("SeededRandom::Next: maxValue is negative");
    // Truncates: a sample of 0.75 with maxValue 10 gives 7. A maxValue of 0 still uses up a
    // sample.
    return int32_t(Sample() * maxValue);
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::out_of_range("SeededRandom::Next: minValue is above maxValue");
    // Needs 64 bits, as the range can reach 4294967295.
    const int64_t range = int64_t(maxValue) - minValue;
    if (range <= MBIG) return int32_t(minValue + int32_t(Sample() * double(range)));
    // Unsigned addition wraps to the right result: INT32_MIN plus an offset of 3000000000 gives
    // 852516352.
    return int32_t(uint32_t(minValue) + uint32_t(int64_t(LargeRangeSample() * double(range))));
}

double SeededRandom::NextDouble() { return Sample(); }
