// How the brain moves from one virtual camera to the next: a default blend
// and blends for named pairs, written as a data asset. A name of "*" stands
// for any camera; an exact pair wins over one with "*", and "from" over "to".
#pragma once

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/enum_info.h"

namespace engine {

template <typename T>
class Fields;

ENGINE_ENUM(CameraBlendStyle, Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear)

struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2;  // seconds

    static void Describe(Fields<CameraBlend>& fields);
    bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0; }
    // The share of the way at a share of the time, both 0..1.
    float Evaluate(float t) const;
};

struct CameraBlendPair {
    std::string from;
    std::string to;
    CameraBlend blend;

    static void Describe(Fields<CameraBlendPair>& fields);
};

class CameraBlends : public DataAsset {
    ENGINE_DATA_ASSET(CameraBlends)
public:
    static void Describe(Fields<CameraBlends>& fields);

    const CameraBlend& Find(const std::string& from, const std::string& to) const;

    CameraBlend m_Default;
    std::vector<CameraBlendPair> m_Pairs;
};

}  // namespace engine
