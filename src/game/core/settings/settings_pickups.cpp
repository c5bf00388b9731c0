// Where a pickup falls when nothing else places it.
#include "engine/base/random.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"
#include "game/player/player.h"

// Without a player the spot is measured from the origin. The distance goes along world z,
// whichever way the player faces; x is kept, and y is set to 0 so the player's height does not
// carry over.
engine::Vec3 cSettings::GetPickupSpawnPosition() const {
    const cPlayer* player = Core::Player.Get();
    engine::Vec3 position = player ? player->GetTransform().Position() : engine::Vec3(0, 0, 0);
    float distance = engine::random::Range(m_PickupDistance.x, m_PickupDistance.y);
    if (const cLevel* level = Core::Level.Get(); level && level->GetLevelType() == Enums::eLevelType::SNIPER)
        distance *= 3;
    position.y = 0;
    position.z += distance;
    return position;
}
