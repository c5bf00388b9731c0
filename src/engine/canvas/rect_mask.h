// Clips everything below it to its rectangle (on screen, as an upright box).
#pragma once

#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;

class RectMask : public Component {
    ENGINE_COMPONENT(RectMask)
public:
    static void Describe(Fields<RectMask>&) {}
};

}  // namespace engine
