#include "engine/base/random.h"

#include <algorithm>
#include <chrono>

namespace engine::random {
namespace {

// 23 random bits over 2^23 - 1 steps, so that 0 and 1 are both reachable and
// every step is exact in a float.
constexpr float kSteps = 8388607.0f;

// The cosmetic stream is seeded apart from the gameplay one, so the two never
// walk the same sequence.
constexpr uint64_t kCosmeticSalt = 0x5eed0f00dull;

uint64_t ClockSeed() { return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()); }

}  // namespace

Stream::Stream(uint64_t seed) { Reseed(seed); }

// Spreads a small seed over all four words, so that seeds 1 and 2 give
// unrelated streams (a multiply-shift mix).
void Stream::Reseed(uint64_t seed) {
    uint32_t s = static_cast<uint32_t>(seed) ^ static_cast<uint32_t>(seed >> 32);
    uint32_t* words[] = {&m_X, &m_Y, &m_Z, &m_W};
    for (uint32_t* word : words) {
        s = s * 1812433253u + 1u;
        uint32_t mixed = s ^ (s >> 15);
        mixed *= 0x2c1b3c6du;
        mixed ^= mixed >> 12;
        *word = mixed;
    }
    if ((m_X | m_Y | m_Z | m_W) == 0) m_W = 1;  // xorshift cannot leave all-zero
}

uint32_t Stream::NextBits() {
    uint32_t t = m_X ^ (m_X << 11);
    m_X = m_Y;
    m_Y = m_Z;
    m_Z = m_W;
    m_W = m_W ^ (m_W >> 19) ^ t ^ (t >> 8);
    return m_W;
}

float Stream::Value() { return static_cast<float>(NextBits() >> 9) / kSteps; }

float Stream::Range(float min, float max) {
    float t = Value();
    float value = min * (1.0f - t) + max * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Stream::Range(int min, int max) {
    if (min == max) return min;
    int64_t span = static_cast<int64_t>(max) - min;
    uint64_t magnitude = static_cast<uint64_t>(span < 0 ? -span : span);
    int64_t step = static_cast<int64_t>((static_cast<uint64_t>(NextBits()) * magnitude) >> 32);
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vec3 Stream::InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec2 Stream::InsideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Stream::OnUnitSphere() {
    for (;;) {
        Vec3 p = InsideUnitSphere();
        float length = glm::length(p);
        if (length > 1e-3f) return p / length;
    }
}

Stream& Gameplay() {
    static Stream stream(ClockSeed());
    return stream;
}

Stream& Cosmetic() {
    static Stream stream(ClockSeed() ^ kCosmeticSalt);
    return stream;
}

void Seed(int seed) {
    // The gameplay stream keeps the mix of the seed's 32 bits it always had.
    Gameplay().Reseed(static_cast<uint32_t>(seed));
    Cosmetic().Reseed(static_cast<uint32_t>(seed) ^ kCosmeticSalt);
}

}  // namespace engine::random
