/*
 * Adds to cHelperUnit what is particular to the drone: its choice of target, its shot and its
 * hovering. The base class runs the states and calls back into GetFiringTarget and
 * AttackFiringTarget, while ProcessState and OnExitState wrap the base versions to add the
 * bobbing. Setup must run first, since it supplies the cooldown, the damage multiplier and the
 * layer used by the sight test. Leaving the flight state fixes the centre around which Bob then
 * moves the drone.
 */
#include "game/player/helpers/drone_helper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy.h"
#include "game/flow/waves/wave_context.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/helpers_manager.h"

ENGINE_REGISTER_COMPONENT(cDroneHelper)

using Enums::eUnitState;

namespace {
constexpr int kEnemyLayer = 10;
constexpr float kSightDistance = 2000;

// Bounces a phase between 0 and its duration, flipping its direction at the ends.
void StepPhase(float& phase, float& direction, float duration, float dt) {
    phase += direction * dt;
    // Clamping at the end drops the overshoot, so the phase never leaves its range: 0.24 plus 0.02
    // with a duration of 0.25 becomes 0.25 and turns back. Testing the direction too means that a
    // phase resting on an end is not flipped twice.
    if (direction > 0 && phase > duration) {
        phase = duration;
        direction = -direction;
    } else if (direction < 0 && phase < 0) {
        phase = 0;
        direction = -direction;
    }
}
}  // namespace

void cDroneHelper::Describe(engine::Fields<cDroneHelper>& fields) {
    fields.Extends<cHelperUnit>();
    fields.Add("DroneType", &cDroneHelper::DroneType);
    fields.Add("moveValue", &cDroneHelper::moveValue);
    fields.Add("moveDuration", &cDroneHelper::moveDuration);
}

void cDroneHelper::Setup() {
    // Outside the active test group the drone removes itself before the base setup runs, so
    // nothing below may be relied on in that case.
    if (!wave_context::IsABActive(cABManager::eABs::DRONE)) {
        RemoveSelf();
        return;
    }
    cHelperUnit::Setup();
    enemyLayer = kEnemyLayer;
    const cSettings* settings = wave_context::Settings();
    // Seconds between shots, counted off by cHelperUnit::CheckCanAttack.
    m_Cooldown = settings ? settings->m_HelperDroneFireRate : 2.5f;
    const SaveData::cSaveDataManager* save = Core::SaveDataManager.Get();
    const int level = save ? save->GetUpgradeBoostLevels(Enums::eUpgradeType::DRONE, int(DroneType)) : 0;
    m_DamageMultiplier = m_UpgradeBoostDamageMuliplierCurve.Evaluate(float(level));
}

IFiringTarget* cDroneHelper::GetFiringTarget() {
    const cHelpersManager* manager = m_HelpersManager.Get();
    if (!manager) return nullptr;
    // The lists outlive a revive that pooled their enemies: a stale drone
    // entry must not keep the drone from the soldiers.
    std::vector<cEnemy*> drones;
    for (const auto& ref : manager->DroneEnemies())
        if (cEnemy* enemy = ref.Get(); enemy && enemy->IsAlive()) drones.push_back(enemy);
    // One of the living drones is drawn at random; soldiers are considered only when no such drone
    // is left. The result can be null, which FindTarget accepts.
    if (!drones.empty()) return drones[size_t(engine::random::Range(0, int(drones.size())))];
    return manager->TryGetRandomSoldierTarget();
}

void cDroneHelper::AttackFiringTarget() {
    // Cleared before the early return, so an attempt without a target or weapon also costs a full
    // cooldown.
    readyToShot = false;
    sfx::PlayAt(cAudioManager::Sound::GUN_HELPER, GetTransform().Position());
    const engine::Transform* target = FiringTargetTransform();
    cWeapon* weapon = GetNextWeapon();
    if (!target || !weapon) return;
    const cSettings* settings = wave_context::Settings();
    const float damage = float(settings ? settings->m_HelperDroneDamage : 4);
    // Fractions round up: 4 at a multiplier of 1.1 is 4.4 and fires as 5.
    weapon->Fire(target->Position(), int(std::ceil(m_DamageMultiplier * damage)), 1.0f);
}

void cDroneHelper::ProcessState(eUnitState state) {
    // Only the hovering states bob, because in flight Move writes the position itself. It comes
    // before the base call, which may start a flight from wherever the drone is then.
    if (state == eUnitState::LOOKING_FOR_TARGET || state == eUnitState::READY_TO_ATTACK) Bob(engine::Time::Delta());
    cHelperUnit::ProcessState(state);
}

void cDroneHelper::Bob(float dt) {
    StepPhase(curDuration.x, moveMultiplier.x, moveDuration.x, dt);
    StepPhase(curDuration.y, moveMultiplier.y, moveDuration.y, dt);
    // The offset is applied to the fixed idlePosition and not to the current position, so it
    // cannot build up into drift. With the default x values the drone sweeps 0.5 to either side.
    GetTransform().SetLocalPosition({idlePosition.x + moveValue.x * (2 * curDuration.x - 1),
                                     idlePosition.y + moveValue.y * (2 * curDuration.y - 1), idlePosition.z});
}

void cDroneHelper::OnExitState(eUnitState state) {
    cHelperUnit::OnExitState(state);
    if (state != eUnitState::MOVING_TO_TARGET_POINT) return;
    // Taken anew after every flight, so a patrolling drone hovers around the point it has just
    // reached. It is a local position because Bob writes a local one.
    idlePosition = GetTransform().LocalPosition();
    curDuration = moveDuration * 0.5f;
    moveMultiplier = {1, 1};
}

bool cDroneHelper::IsFiringTargetOnLineOfSight() const {
    const engine::Transform* target = FiringTargetTransform();
    if (!target) return false;
    const engine::Vec3 from = GetTransform().Position();
    const engine::Vec3 toward = target->Position() - from;
    const float length = glm::length(toward);
    // Guards the division below, as a target at the drone's own position gives no direction.
    if (length < 1e-5f) return false;
    engine::SceneHit hit;
    // What counts is the layer of the hit, so another enemy in the way also passes as a clear
    // line. Before Setup enemyLayer is -1 and no hit matches.
    return engine::Physics().Raycast(from, toward / length, kSightDistance, engine::kAllLayers, &hit) &&
           hit.layer == enemyLayer;
}
