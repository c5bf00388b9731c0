/*
 * On start, switches its own object off in a base-assault level and on in any other; without a
 * current level the object stays on.
 */
#include "game/flow/playarea/level_edge_collisions.h"

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/flow/level/level.h"

ENGINE_REGISTER_COMPONENT(LevelEdgeCollisions)

void LevelEdgeCollisions::Describe(engine::Fields<LevelEdgeCollisions>&) {}

void LevelEdgeCollisions::OnStart() {
    const cLevel* level = Core::Level.Get();
    const bool baseAssault = level && level->GetLevelType() == Enums::eLevelType::BASE_ASSAULT;
    GetObject().SetActive(!baseAssault);
}
