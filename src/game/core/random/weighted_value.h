// A weighted pick of an index, on the engine's global random source. One
// shared table: a caller clears it, adds its weights and draws in one go.
#pragma once

#include <vector>

class cWeightedValue {
public:
    static void Clear();
    static void AddValue(float value);
    // The index drawn by weight; -1 with no weights. A weight of 0 is never
    // drawn unless it is the last one.
    static int GetNext();

private:
    static inline std::vector<float> m_Values;
    static inline float m_WeightSum = 0;
};
