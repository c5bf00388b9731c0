#include "engine/base/random.h"

#include <algorithm>
#include <chrono>

namespace engine::random {
namespace {

struct State {
    uint32_t x, y, z, w;
};

// Spreads a small seed over all four words, so that seeds 1 and 2 give
// unrelated streams (a multiply-shift mix).
State FromSeed(int seed) {
    State state{};
    uint32_t s = static_cast<uint32_t>(seed);
    uint32_t* words[] = {&state.x, &state.y, &state.z, &state.w};
    for (uint32_t* word : words) {
        s = s * 1812433253u + 1u;
        uint32_t mixed = s ^ (s >> 15);
        mixed *= 0x2c1b3c6du;
        mixed ^= mixed >> 12;
        *word = mixed;
    }
    if ((state.x | state.y | state.z | state.w) == 0) state.w = 1;  // xorshift cannot leave all-zero
    return state;
}

State& Current() {
    static State state = FromSeed(static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

// 23 random bits over 2^23 - 1 steps, so that 0 and 1 are both reachable and
// every step is exact in a float.
constexpr float kSteps = 8388607.0f;

}  // namespace

void Seed(int seed) { Current() = FromSeed(seed); }

uint32_t NextBits() {
    State& s = Current();
    uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

float Value() { return static_cast<float>(NextBits() >> 9) / kSteps; }

float Range(float min, float max) {
    float t = Value();
    float value = min * (1.0f - t) + max * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Range(int min, int max) {
    if (min == max) return min;
    int64_t span = static_cast<int64_t>(max) - min;
    uint64_t magnitude = static_cast<uint64_t>(span < 0 ? -span : span);
    int64_t step = static_cast<int64_t>((static_cast<uint64_t>(NextBits()) * magnitude) >> 32);
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vec3 InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec2 InsideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 OnUnitSphere() {
    for (;;) {
        Vec3 p = InsideUnitSphere();
        float length = glm::length(p);
        if (length > 1e-3f) return p / length;
    }
}

}  // namespace engine::random
