/*
 * Turns a two-component vector into a random number between its components. The unseeded calls
 * draw from the engine's global source, the others from one of two generators held by Core, whose
 * sequences advance with each draw.
 */
#include "game/core/random/vector_extensions.h"

#include "engine/base/random.h"
#include "game/core/core.h"

namespace {
// Linear blend: range (2, 6) with a draw of 0.25 gives 2 + 4 * 0.25 = 3.
float SeededValue(SeededRandom& random, const engine::Vec2& range) {
    const float r = float(random.NextDouble());
    return range.x + (range.y - range.x) * r;
}
}  // namespace

float Vector2Extension::RandomValue(const engine::Vec2& range) { return engine::random::Range(range.x, range.y); }
float Vector2Extension::RandomLevelSeededValue(const engine::Vec2& range) {
    return SeededValue(Core::LevelRandom, range);
}
float Vector2Extension::RandomStageSeededValue(const engine::Vec2& range) {
    return SeededValue(Core::StageRandom, range);
}

// The bound passed on is y + 1 so that y itself can come up.
int Vector2IntExtension::RandomValue(const engine::IVec2& range) { return engine::random::Range(range.x, range.y + 1); }
int Vector2IntExtension::RandomLevelSeededValue(const engine::IVec2& range) {
    return Core::LevelRandom.Next(range.x, range.y + 1);
}
int Vector2IntExtension::RandomStageSeededValue(const engine::IVec2& range) {
    return Core::StageRandom.Next(range.x, range.y + 1);
}
