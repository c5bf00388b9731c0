/*
 * Keeps keys in time order and blends between neighbours. The constructor sorts and AddKey inserts
 * in place, because Evaluate searches m_Keys by bisection and needs that order.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys)) {
    // Stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // A line of no length would divide by zero below, so it becomes one key holding the end value.
    if (timeStart == timeEnd) return Curve({CurveKey{timeStart, valueEnd}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return Curve({CurveKey{timeStart, valueStart, 0, slope}, CurveKey{timeEnd, valueEnd, slope, 0}});
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
    return Curve({CurveKey{timeStart, value}, CurveKey{timeEnd, value}});
}

void Curve::AddKey(const CurveKey& key) {
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                               [](const CurveKey& k, float time) { return k.time < time; });
    if (at != m_Keys.end() && at->time == key.time) {
        *at = key;
        return;
    }
    m_Keys.insert(at, key);
}

float Curve::FirstKeyTime() const { return m_Keys.empty() ? 0.0f : m_Keys.front().time; }
float Curve::LastKeyTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;

    // For a time strictly between the end keys this finds the first later key, which has another
    // key before it.
    auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // An infinite tangent on either side makes a step, held until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are per second while s runs from 0 to 1, hence the factor span. Linear(0, 0, 2, 10)
    // at time 1 has slope 5 and s 0.5: 1.25 + 5 - 1.25 = 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
