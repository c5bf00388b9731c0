/*
 * Maps an ease and a normalised time to a progress value through pure functions that share no
 * state. Evaluate clamps the time first, then picks a formula. Several out and in-out shapes are
 * not written out but derived from another curve by flipping time and progress. The exponential
 * and elastic shapes return end values directly, because their formulas do not land exactly on
 * both ends.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
// InOut halves its curve and so halves the dip below zero. The larger factor makes up for it:
// InBack dips to about -0.1, and InOutBack still reaches about -0.1 after halving.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas; n equals d * d, so neighbours meet at 1. At t = 0.5 the second applies: 0.5 -
// 1.5 / 2.75 is about -0.045, its square times n about 0.016, and the result 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // At t = 0 the power is still 2^-10, which would leave a small offset from the start value.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * math::kPi / 3));
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * math::kPi / 3)) + 1;
}

float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t;
    constexpr float c = 2 * math::kPi / 4.5f;
    if (t < 0.5f) return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2;
    return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
}

// An in-curve mirrored into an in-out one.
template <typename In>
float InOut(float t, In in) {
    // Needs in(1) = 1, so that the halves meet at 0.5. With a square, t = 0.25 gives 0.25 / 2 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InPower(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Has to precede `out`, which copies t when the lambda is created.
    t = math::Clamp01(t);
    auto power = [](int n) { return [n](float x) { return InPower(x, n); }; };
    auto out = [t](auto in) { return 1 - in(1 - t); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return out(power(2));
        case Ease::InOutQuad:
            return InOut(t, power(2));
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return out(power(3));
        case Ease::InOutCubic:
            return InOut(t, power(3));
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return out(power(4));
        case Ease::InOutQuart:
            return InOut(t, power(4));
        case Ease::InSine:
            return 1 - std::cos(t * math::kPi / 2);
        case Ease::OutSine:
            return std::sin(t * math::kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(math::kPi * t) - 1) / 2;
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            // The formula alone would stop at 1 - 2^-10, about 0.999.
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t <= 0 || t >= 1 ? t : InOut(t, InExpo);
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack:
            return InOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value that matches no case; it runs linearly.
    return t;
}

}  // namespace engine
