// An animation curve: keys with tangents, evaluated with cubic Hermite
// segments between them. Outside its keys a curve holds its end values, so a
// tween or a scale pulse that overshoots its time settles on the last value.
#pragma once

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key, value per second
    float outTangent = 0;  // slope leaving it
    // Weighted tangents are stored as authored but do not change the shape.
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at value between the two times.
    static Curve Constant(float timeStart, float timeEnd, float value);

    // Inserts in time order; a key at an existing time replaces it.
    void AddKey(const CurveKey& key);
    void AddKey(float time, float value) { AddKey(CurveKey{time, value}); }

    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return m_Keys; }
    bool Empty() const { return m_Keys.empty(); }
    // Time of the first and last key; 0 for an empty curve.
    float FirstKeyTime() const;
    float LastKeyTime() const;

private:
    std::vector<CurveKey> m_Keys;  // sorted by time
};

}  // namespace engine
