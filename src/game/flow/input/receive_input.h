// What the one receiver of touch presses hears from the input manager: the
// first finger going down, resting or moving each frame, and lifting.
// Positions are screen pixels.
#pragma once

#include "engine/base/math.h"

class IReceiveInput {
public:
    virtual void OnPressDown(engine::Vec2 position) = 0;
    virtual void OnPressStay(engine::Vec2 position) = 0;
    virtual void OnPressUp(engine::Vec2 position) = 0;

protected:
    ~IReceiveInput() = default;
};
