// Short ways to take objects of the object pool and give them back, for the
// projectiles, volumes and effects that combat pops many times a second.
#pragma once

#include "engine/base/math.h"
#include "game/common/object_type.h"
#include "game/core/audio/audio_manager.h"

namespace engine {
class Object;
}

namespace combat {

// An inactive object of the type, or null (with the pool's error) when the
// pool is missing or cannot make one.
engine::Object* PopObject(Enums::eObjectType type);
// Pops, places and activates an effect; a scale of 0 keeps the template's.
engine::Object* ShowEffect(Enums::eObjectType type, const engine::Vec3& position, float scale = 0);
void PushObject(engine::Object& object, Enums::eObjectType type);

}  // namespace combat
