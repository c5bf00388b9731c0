/*
 * Measures the top and left edges, relying on opposite sides being equal.
 */
#include "game/flow/playarea/camera_clip_points.h"

engine::Vec2 CameraClipPoints::Size() const {
    return {engine::math::Distance(UpperLeft, UpperRight), engine::math::Distance(UpperLeft, LowerLeft)};
}
