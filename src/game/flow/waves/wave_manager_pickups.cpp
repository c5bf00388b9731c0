// The wave manager's pickups: which kind a kill drops, where it lands, and
// the list of those lying about.
#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/flow/waves/wave_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/pickups/pickup.h"
#include "game/player/player.h"

// The drop is a fire-rate pickup unless one of two difficulty tests turns it into a health pickup.
// Each test's chance curve is read at the player's share of health, and a missing player or health
// component counts as full health, 1.0.
void cWaveManager::DropPickup(engine::Vec3 position) {
    const cSettings* settings = wave_context::Settings();
    const cPlayer* player = Core::Player.Get();
    const cHP* hp = player ? player->m_HP.Get() : nullptr;
    const float playerHP = hp ? hp->GetHPPercentage() : 1.0f;
    Enums::eObjectType type = Enums::eObjectType::PICKUP_FIRERATE;
    // The random number is drawn only when its test is active. A failed first roll falls through
    // to the second test, which rolls again, so with both active and chances of 0.2 and 0.1 the
    // health pickup comes up with 0.2 + 0.8 * 0.1 = 0.28.
    if (settings && wave_context::IsABActive(cABManager::eABs::LATE_GAME_DIFFICULTY) &&
        engine::random::Value() < settings->m_LateGameDifficulty_HPPickupSpawnChance.Evaluate(playerHP))
        type = Enums::eObjectType::PICKUP_HP;
    else if (settings && wave_context::IsABActive(cABManager::eABs::HARDER_DIFFICULTY) &&
             engine::random::Value() < settings->m_HarderDifficulty_HPPickupSpawnChance.Evaluate(playerHP))
        type = Enums::eObjectType::PICKUP_HP;
    SpawnPickup(type, position);
}

engine::Vec3 cWaveManager::PickupPosition(engine::Vec3 playerPosition, engine::Vec3 playerForward,
                                          engine::Vec3 position) const {
    using engine::Vec3;
    const auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
    Vec3 direction = flat(position - playerPosition);
    const float length = engine::math::Magnitude(direction);
    // A kill right at the player's spot gives no direction. Zero is used instead of dividing by a
    // near-zero length, and the ranged placements below then collapse onto the player's own
    // position.
    direction = length <= 1e-5f ? Vec3(0) : direction / length;
    const cSettings* settings = wave_context::Settings();
    const engine::Vec2 angleRange = settings ? settings->m_PickupAngleOffset : engine::Vec2(5, 10);
    const engine::Vec2 distanceRange = settings ? settings->m_PickupDistance : engine::Vec2(10, 15);
    switch (m_LevelType) {
        // In a convoy the pickup lands near the kill, not near the player: 3 to 5 units off in a
        // random ground direction, at height 0.
        case Enums::eLevelType::CONVOY: {
            Vec3 d = flat(engine::random::OnUnitSphere());
            const float dl = engine::math::Magnitude(d);
            d = dl <= 1e-5f ? Vec3(0) : d / dl;
            return flat(position) + d * engine::random::Range(3.0f, 5.0f);
        }
        // Here the kill's position plays no part; the pickup appears 7 units along the player's
        // forward vector and keeps its height component.
        case Enums::eLevelType::AIR_FIGHT:
            return playerPosition + 7.0f * playerForward;
        default:
            break;
    }
    const float a = Vector2Extension::RandomValue(angleRange);
    const float s = float(Core::RandomSign());
    const float r = Vector2Extension::RandomValue(distanceRange);
    // Sniper levels use a quarter of the angle and three times the distance: a drawn angle of 8
    // and distance of 12 become 2 and 36. This returns before the sideways clamp, which would
    // otherwise pull far pickups in.
    if (m_LevelType == Enums::eLevelType::SNIPER)
        return flat(playerPosition) + engine::math::Euler(0, a * s * 0.25f, 0) * (direction * r * 3.0f);
    // The direction has no height of its own, so this flag alone decides between ground level and
    // the player's height. Without a stage the position is flattened.
    const bool flatten = !m_Stage || m_Stage->m_FlattenPickupPositions;
    Vec3 placed =
        (flatten ? flat(playerPosition) : playerPosition) + engine::math::Euler(0, a * s, 0) * (direction * r);
    // About the current stage's x: a split path moves later stages sideways.
    const float stageX = m_Stage ? m_Stage->GetTransform().Position().x : 0.0f;
    // With the stage at x = 20, a pickup placed at x = 29 is moved to 26.
    placed.x = std::clamp(placed.x, stageX - 6, stageX + 6);
    return placed;
}

void cWaveManager::SpawnPickup(Enums::eObjectType type, engine::Vec3 position) {
    // These level types leave before an object is taken from the pool, so the pickup timer stays
    // untouched as well.
    if (m_LevelType == Enums::eLevelType::BASE_ASSAULT || m_LevelType == Enums::eLevelType::CAR_CHASE) return;
    engine::Object* object = combat::PopObject(type);
    cPickup* pickup = object ? object->GetComponent<cPickup>() : nullptr;
    if (pickup) {
        const cPlayer* player = Core::Player.Get();
        const engine::Vec3 playerPosition = player ? player->GetTransform().Position() : engine::Vec3(0);
        const engine::Vec3 playerForward = player ? player->GetTransform().Forward() : engine::math::kForward;
        pickup->Spawn(PickupPosition(playerPosition, playerForward, position),
                      m_LevelType == Enums::eLevelType::CONVOY);
        m_ActivePickups.emplace_back(pickup);
    }
    const cLevelData* data = LevelData();
    // The timer restarts even when the pool gave no pickup, so a failed spawn still waits out a
    // new interval. Without level data it becomes 0, and other pickup types leave it as it was.
    if (type == Enums::eObjectType::PICKUP_FIRERATE || type == Enums::eObjectType::PICKUP_HP)
        m_FireRatePickupTimer = data ? Vector2Extension::RandomValue(data->PickupSpawnTime) : 0;
}

void cWaveManager::DespawnAllPickups() {
    // Each despawn reports back and leaves the list; walk a copy.
    const std::vector<engine::Ref<cPickup>> pickups = m_ActivePickups;
    for (auto it = pickups.rbegin(); it != pickups.rend(); ++it)
        if (cPickup* pickup = it->Get()) pickup->Despawn();
    // Entries whose object is already gone were skipped above and never reported back, so they are
    // cleared here.
    m_ActivePickups.clear();
}

// A pickup that is not in the list is ignored, so a repeated report changes nothing.
void cWaveManager::PickupDespawned(cPickup& pickup) {
    auto found = std::find(m_ActivePickups.begin(), m_ActivePickups.end(), &pickup);
    if (found != m_ActivePickups.end()) m_ActivePickups.erase(found);
}
