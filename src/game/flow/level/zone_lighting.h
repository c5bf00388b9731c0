// A zone's own day and night light, written by the art scripts next to its
// models (models/zones/<zone>.json): the sun's colour, strength and angle and
// the air's ambient light, fog and sky. A level puts them on the scene's sun
// and air when it starts, so that every zone is lit as it was drawn.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "game/common/zone.h"

namespace engine {
class Light;
class Atmosphere;
}  // namespace engine

struct sZoneSun {
    engine::Color Color{1, 1, 1, 1};
    float Intensity = 1;
};

// Reads the zone's settings for the time of day and applies them to `sun`
// (its fields and its object's rotation) and to `air`; either may be null.
// Returns the zone's sun as read, or nothing when the zone has no settings
// (logged) and the scene's own light stays.
std::optional<sZoneSun> ApplyZoneLighting(Enums::eZone zone, bool night, engine::Light* sun, engine::Atmosphere* air);
