/*
 * Answers enemies' questions about tests, stage, player and difficulty from the Core services, and
 * supplies the shared timer, aim and blast helpers. TestOn and CurrentStage do the null checks for
 * the functions built on them, so a missing service reads as false, 0, null or the origin. Nothing
 * is cached between calls.
 */
#include "game/enemies/enemy_rules.h"

#include "engine/scene/object.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon.h"

namespace enemies {
namespace {
bool TestOn(cABManager::eABs test) {
    cABManager* ab = Core::ABManager.Get();
    return ab && ab->IsABActive(test);
}

cStage* CurrentStage() {
    cLevel* level = Core::Level.Get();
    return level ? level->m_CurrentStage.Get() : nullptr;
}
}  // namespace

bool HarderDifficulty() { return TestOn(cABManager::eABs::HARDER_DIFFICULTY); }
bool SlowmoAndDestruction() { return TestOn(cABManager::eABs::SLOWMO_AND_DESTRUCTION); }
bool AlternativeProgression() { return TestOn(cABManager::eABs::ALTERNATIVE_PROGRESSION); }

// With the test off the stage is not consulted, so a hard stage alone is not enough.
bool OnHardPathStage() {
    if (!TestOn(cABManager::eABs::SPLIT_PATHS)) return false;
    cStage* stage = CurrentStage();
    return stage && stage->HardStage();
}

bool InGameplay() {
    cGameManager* game = Core::GameManager.Get();
    return game && game->GetState() == cGameManager::eState::GAMEPLAY;
}

float DifficultyLevel() {
    auto* saves = Core::SaveDataManager.Get();
    return float(saves ? saves->SaveData().GetDifficultyLevel() : 0);
}

cPlayer* Player() { return Core::Player.Get(); }

engine::Vec3 PlayerPosition() {
    cPlayer* player = Player();
    return player ? player->GetTransform().Position() : engine::Vec3(0);
}

cPlayerWeapon* StageWeapon() {
    cStage* stage = CurrentStage();
    return stage ? stage->m_PlayerWeapon.Get() : nullptr;
}

float TimerStep(float dt, bool frozen) {
    if (!frozen) return dt;
    const cSettings* settings = Core::Settings.Get();
    // Without settings a frozen timer runs at half speed: a dt of 0.04 counts as 0.02.
    return dt * (settings ? settings->m_IceSlowdown : 0.5f);
}

engine::Vec3 NormalisedOrZero(const engine::Vec3& v) {
    float length = glm::length(v);
    // Very short vectors become zero, since dividing by a length near 0 would blow up; callers
    // must accept a zero direction.
    return length <= 1e-5f ? engine::Vec3(0) : v / length;
}

engine::Vec3 AimedOff(const engine::Vec3& aim, const engine::Vec2& xRange, const engine::Vec2& yRange) {
    float side = float(Core::RandomSign());
    // One sign is drawn for x only, so the y range keeps its own signs: {-1, 2} can lower the aim
    // by 1 or raise it by 2.
    return aim + engine::Vec3(side * Vector2Extension::RandomValue(xRange), Vector2Extension::RandomValue(yRange), 0);
}

engine::Vec3 SoldierMiss(const engine::Vec3& aim) { return AimedOff(aim, {2.5f, 4}, {-1, 2}); }

cExplosionTrigger* SpawnBlast(const engine::Vec3& position, float size, int damage) {
    engine::Object* blast = combat::PopObject(Enums::eObjectType::EXPLOSION_TRIGGER);
    auto* trigger = blast ? blast->GetComponent<cExplosionTrigger>() : nullptr;
    // Covers both an empty pool and an object without the trigger component, so callers must check
    // for null.
    if (!trigger) return nullptr;
    blast->GetTransform().SetPosition(position);
    trigger->Spawn(size, damage, false);
    return trigger;
}

}  // namespace enemies
