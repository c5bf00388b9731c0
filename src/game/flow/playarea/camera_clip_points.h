// The rectangle a camera sees at some distance in front of it, by its corners
// in world space.
#pragma once

#include "engine/base/math.h"

struct CameraClipPoints {
    engine::Vec3 UpperLeft{0, 0, 0};
    engine::Vec3 UpperRight{0, 0, 0};
    engine::Vec3 LowerLeft{0, 0, 0};
    engine::Vec3 LowerRight{0, 0, 0};

    engine::Vec3 TopEdgeCenter() const { return (UpperLeft + UpperRight) * 0.5f; }
    engine::Vec3 BotEdgeCenter() const { return (LowerLeft + LowerRight) * 0.5f; }
    engine::Vec3 LeftEdgeCenter() const { return (UpperLeft + LowerLeft) * 0.5f; }
    engine::Vec3 RightEdgeCenter() const { return (UpperRight + LowerRight) * 0.5f; }
    // x: the width, y: the height.
    engine::Vec2 Size() const;
};
