// Anything the HUD marks at the screen edge while it is off screen.
#pragma once

#include "engine/base/math.h"

class IOffscreenIndicator {
public:
    virtual ~IOffscreenIndicator() = default;
    // While true the marker stays; once false it releases itself.
    virtual bool IsActive() = 0;
    // Chooses the friendly or hostile sprite, once, when the marker attaches.
    virtual bool IsFriendly() = 0;
    // World position, read every late frame.
    virtual engine::Vec3 GetPosition() = 0;
};
