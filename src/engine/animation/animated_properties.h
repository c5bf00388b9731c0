// What an animator's property clips write to besides transforms: a component
// that implements this takes named floats ("alpha", "fill", ...). Interface
// widgets implement it so that pages can pop, fade and slide from data.
#pragma once

#include <string_view>

namespace engine {

class AnimatedProperties {
public:
    // True when the property is known; an unknown one is left alone.
    virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;

protected:
    ~AnimatedProperties() = default;
};

}  // namespace engine
