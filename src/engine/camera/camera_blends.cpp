/*
 * Registers the blend table and its parts for loading, and works out the curve and the choice of
 * blend. Find ranks the pairs in turn against the two camera names and falls back on m_Default;
 * the caller then feeds the chosen blend's Evaluate with the elapsed share of its time.
 */
#include "engine/camera/camera_blends.h"

#include "engine/base/math.h"
#include "engine/content/templates.h"

namespace engine {

namespace {

constexpr const char* kAny = "*";

bool Matches(const std::string& pattern, const std::string& name) { return pattern == kAny || pattern == name; }

// How exactly a pair names the two cameras: both, only "from", only "to".
int Rank(const CameraBlendPair& pair, const std::string& from, const std::string& to) {
    if (!Matches(pair.from, from) || !Matches(pair.to, to)) return -1;
    // Gives 3 for two exact names, 2 for "from" alone, 1 for "to" alone and 0 for a pair of two
    // "*".
    return (pair.from != kAny ? 2 : 0) + (pair.to != kAny ? 1 : 0);
}

}  // namespace

void CameraBlend::Describe(Fields<CameraBlend>& fields) {
    fields.Add("style", &CameraBlend::style);
    fields.Add("time", &CameraBlend::time);
}

float CameraBlend::Evaluate(float t) const {
    t = math::Clamp01(t);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3 - 2 * t);
        // Starts at linear speed and settles at the end: at t = 0.25 the smoothstep gives 0.156
        // and this mix 0.227. EaseOut mirrors it and gives 0.180.
        case CameraBlendStyle::EaseIn:
            return math::Lerp(t, t * t * (3 - 2 * t), t);
        case CameraBlendStyle::EaseOut:
            return math::Lerp(t * t * (3 - 2 * t), t, t);
        case CameraBlendStyle::HardIn:
            return t * t * t;
        case CameraBlendStyle::HardOut:
            return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

void CameraBlendPair::Describe(Fields<CameraBlendPair>& fields) {
    fields.Add("from", &CameraBlendPair::from);
    fields.Add("to", &CameraBlendPair::to);
    fields.Add("blend", &CameraBlendPair::blend);
}

void CameraBlends::Describe(Fields<CameraBlends>& fields) {
    fields.Add("m_Default", &CameraBlends::m_Default);
    fields.Add("m_Pairs", &CameraBlends::m_Pairs);
}

const CameraBlend& CameraBlends::Find(const std::string& from, const std::string& to) const {
    const CameraBlend* found = &m_Default;
    int best = -1;
    for (const CameraBlendPair& pair : m_Pairs) {
        int rank = Rank(pair, from, to);
        // Strictly greater, so the first of equally ranked pairs wins, and even a "*" to "*" pair,
        // at rank 0, replaces the default.
        if (rank > best) {
            best = rank;
            found = &pair.blend;
        }
    }
    return *found;
}

ENGINE_REGISTER_DATA_ASSET(CameraBlends)

}  // namespace engine
