// Draws from 2D vectors read as ranges (x = lowest, y = highest), on the
// global source or on the level's and stage's seeded generators.
#pragma once

#include "engine/base/math.h"

namespace Vector2Extension {
float RandomValue(const engine::Vec2& range);             // in [x, y]
float RandomLevelSeededValue(const engine::Vec2& range);  // x + (y - x) * Core::LevelRandom
float RandomStageSeededValue(const engine::Vec2& range);
}  // namespace Vector2Extension

namespace Vector2IntExtension {
int RandomValue(const engine::IVec2& range);  // in [x, y], both ends
int RandomLevelSeededValue(const engine::IVec2& range);
int RandomStageSeededValue(const engine::IVec2& range);
}  // namespace Vector2IntExtension

namespace Vector3Extension {
inline engine::Vec3 Flattened(const engine::Vec3& v, float y = 0) { return {v.x, y, v.z}; }
}  // namespace Vector3Extension
