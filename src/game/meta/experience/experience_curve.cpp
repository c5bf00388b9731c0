/*
 * Computes mission experience, level requirements and reward amounts as pure functions, with
 * results rounded up and held within int.
 */
#include "game/meta/experience/experience_curve.h"

#include <climits>
#include <cmath>

namespace experience_curve {
namespace {

// Float to int as the tuning expects, held at the ends of int.
int CeilToInt(float value) {
    const float up = std::ceil(value);
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends here
    // and never reaches the cast.
    if (!(up < 2147483648.0f)) return INT_MAX;
    if (up < -2147483648.0f) return INT_MIN;
    return static_cast<int>(up);
}

// Single-precision power, as the double result rounded once to float.
float PowF(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }

}  // namespace

int ExpForMission(float base, float increase, float failShare, int level, bool complete) {
    const float power = PowF(increase, static_cast<float>(level));
    const int won = CeilToInt(base * power);
    if (complete) return won;
    // The share is taken from the rounded win: base 10, increase 1.5 and level 2 give 22.5, so 23,
    // and a share of 0.25 pays 6.
    return CeilToInt(failShare * static_cast<float>(won));
}

int RequiredExperience(const std::vector<int>& missionsToNextLevel, float expBase, float multiplier, int level,
                       int wonMissionExp) {
    if (level >= 0 && level < static_cast<int>(missionsToNextLevel.size())) {
        // Multiplied in 64 bits so that a large product can be capped and not overflow.
        const long long product = static_cast<long long>(wonMissionExp) * missionsToNextLevel[size_t(level)];
        return product > INT_MAX ? INT_MAX : static_cast<int>(product);
    }
    return CeilToInt(expBase * PowF(multiplier, static_cast<float>(level)));
}

int RewardAmount(float increase, int block, int base) {
    return CeilToInt((increase * static_cast<float>(block) + 1.0f) * static_cast<float>(base));
}

}  // namespace experience_curve
