/*
 * Picks an index with a chance proportional to its weight, from a static table that lives until
 * Clear.
 */
#include "game/core/random/weighted_value.h"

#include "engine/base/random.h"

void cWeightedValue::Clear() {
    m_Values.clear();
    m_WeightSum = 0;
}

void cWeightedValue::AddValue(float value) {
    m_Values.push_back(value);
    m_WeightSum += value;
}

int cWeightedValue::GetNext() {
    if (m_Values.empty()) return -1;
    // Weights 1 and 3 sum to 4: r = 0.5 gives index 0, r = 2 gives 1.
    const float r = engine::random::Value() * m_WeightSum;
    float running = 0;
    const int last = int(m_Values.size()) - 1;
    for (int i = 0; i < last; ++i) {
        running += m_Values[size_t(i)];
        if (r < running) return i;
    }
    return last;
}
