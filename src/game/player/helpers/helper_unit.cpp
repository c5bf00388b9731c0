/*
 * Moves a helper unit through its states: placed at its spawn point, flying to a target point,
 * looking for a target and attacking. SetupHelper must come first, as it fills the bags of weapons
 * and points and chooses the first destination. ProcessState does the work of each frame and
 * passes its time step on through m_FrameTime. Which target to take and how to shoot is left to
 * GetFiringTarget and AttackFiringTarget, which a derived class provides.
 */
#include "game/player/helpers/helper_unit.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/helpers_manager.h"

ENGINE_REGISTER_COMPONENT(cHelperUnit)

using Enums::eUnitState;

void cHelperUnit::Describe(engine::Fields<cHelperUnit>& fields) {
    fields.Extends<cUnitBase>();
    fields.Add("m_Weapons", &cHelperUnit::m_Weapons);
    fields.Add("m_moveToTargetSpeed", &cHelperUnit::m_moveToTargetSpeed);
    fields.Add("canPatrol", &cHelperUnit::canPatrol);
    fields.Add("patrolDelay", &cHelperUnit::patrolDelay);
    fields.Add("m_UpgradeBoostDamageMuliplierCurve", &cHelperUnit::m_UpgradeBoostDamageMuliplierCurve);
    fields.Add("m_DisplayDamage_Base", &cHelperUnit::m_DisplayDamage_Base);
    fields.Add("m_DisplayDamage_LevelMultiplier", &cHelperUnit::m_DisplayDamage_LevelMultiplier);
}

void cHelperUnit::SetupHelper(cHelpersManager& helpersManager, engine::Transform* spawnPoint,
                              const std::vector<engine::Ref<engine::Transform>>& targetPoints) {
    // Emptied first, so that a repeated setup does not enter the weapons twice.
    availableWeapons.Clear();
    for (const auto& weapon : m_Weapons) {
        availableWeapons.Add(weapon);
        // The link back to the unit lets the weapon know whose shots it fires.
        if (cWeapon* owned = weapon.Get()) owned->m_HelperUnit = this;
    }
    m_HelpersManager = &helpersManager;
    m_SpawnPoint = spawnPoint;
    m_TargetPoints = cShuffleBag<engine::Ref<engine::Transform>>(int(targetPoints.size()));
    for (const auto& point : targetPoints) m_TargetPoints.Add(point);
    // Chosen now because the flight begins without choosing a point of its own.
    ChooseNextMovePoint();
}

void cHelperUnit::ChooseNextMovePoint() {
    if (m_TargetPoints.GetNumberOfElements() == 0) {
        engine::log::Warning("No target points");
        // The previous point stays in place. If there never was one, Move keeps the unit where it
        // started and still reports arrival.
        return;
    }
    m_CurMoveTargetPoint = m_TargetPoints.GetNext(true);
}

cWeapon* cHelperUnit::GetNextWeapon() { return availableWeapons.GetNext(true).Get(); }

float cHelperUnit::GetDisplayDamage(int level) const {
    return m_DisplayDamage_Base * std::pow(m_DisplayDamage_LevelMultiplier, float(level));
}

void cHelperUnit::OnEnterState(eUnitState state) {
    cUnitBase::OnEnterState(state);
    if (state != eUnitState::MOVING_TO_TARGET_POINT) return;
    // Move blends from a fixed start, so both the start and the progress must be renewed on each
    // entry; a stale progress of 1 would make the unit jump to its next point.
    m_moveToTargetTime = 0;
    m_StartMovePos = GetTransform().Position();
}

void cHelperUnit::ProcessState(eUnitState state) {
    m_FrameTime = engine::Time::Delta();
    switch (state) {
        case eUnitState::SPAWNED:
            // The position is set before the state changes, because entering the flight records
            // the place where the unit then stands.
            if (const engine::Transform* spawn = m_SpawnPoint.Get()) GetTransform().SetPosition(spawn->Position());
            ChangeState(eUnitState::MOVING_TO_TARGET_POINT);
            break;
        case eUnitState::MOVING_TO_TARGET_POINT:
            if (Move(m_FrameTime)) {
                if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("Idle", true);
                ChangeState(eUnitState::LOOKING_FOR_TARGET);
            }
            TurnToTarget(m_FrameTime);
            break;
        case eUnitState::LOOKING_FOR_TARGET:
            // True means that the unit has just been sent flying. Going on would let FindTarget
            // switch it to attacking and cancel the flight.
            if (PatrolCheck(m_FrameTime)) return;
            FindTarget(true);
            TurnToTarget(m_FrameTime);
            break;
        case eUnitState::READY_TO_ATTACK:
            if (PatrolCheck(m_FrameTime)) return;
            Attack(m_FrameTime);
            break;
        default:
            break;
    }
}

bool cHelperUnit::Move(float dt) {
    // Progress is a fraction of the path: a speed of 0.5 takes 2 s for any distance. The end is
    // read anew each frame, so a moving point is followed.
    m_moveToTargetTime += dt * m_moveToTargetSpeed;
    const float t = std::min(m_moveToTargetTime, 1.0f);
    const engine::Transform* point = m_CurMoveTargetPoint.Get();
    const engine::Vec3 end = point ? point->Position() : m_StartMovePos;
    GetTransform().SetPosition(glm::mix(m_StartMovePos, end, t));
    return t >= 1;
}

bool cHelperUnit::PatrolCheck(float dt) {
    if (!canPatrol) return false;
    // Time spent searching and attacking counts alike; time in flight does not, since that state
    // does not call this.
    m_CurPatrolDelay += dt;
    if (m_CurPatrolDelay < patrolDelay) return false;
    m_CurPatrolDelay = 0;
    ChooseNextMovePoint();
    ChangeState(eUnitState::MOVING_TO_TARGET_POINT);
    return true;
}

void cHelperUnit::FindTarget(bool canChangeState) {
    if (IFiringTarget* current = FiringTarget()) {
        if (current->IsAlive()) {
            // canChangeState is false when the call comes from TurnToTarget, so a unit can aim
            // during its flight without breaking it off.
            if (canChangeState) ChangeState(eUnitState::READY_TO_ATTACK);
            return;
        }
        // A dead target is let go before a new one is sought, so it cannot linger if none is
        // found.
        SetFiringTarget(nullptr);
    }
    IFiringTarget* found = GetFiringTarget();
    SetFiringTarget(found);
    if (found && found->IsAlive() && canChangeState) ChangeState(eUnitState::READY_TO_ATTACK);
}

void cHelperUnit::TurnToTarget(float dt) {
    if (!HaveFiringTarget()) FindTarget(false);
    engine::Transform& transform = GetTransform();
    // With no target, or one at the unit's own position, it turns back to face forward. Height is
    // kept in the direction, so unlike a crew member the unit also tilts towards its target.
    engine::Vec3 direction = engine::math::kForward;
    if (const engine::Transform* target = FiringTargetTransform()) {
        const engine::Vec3 toTarget = target->Position() - transform.Position();
        if (glm::dot(toTarget, toTarget) > 1e-8f) direction = toTarget;
    }
    transform.SetRotation(helpers::TurnTowards(transform.Rotation(), engine::math::LookRotation(direction), dt));
}

void cHelperUnit::Attack(float dt) {
    if (!HaveFiringTarget()) {
        ChangeState(eUnitState::LOOKING_FOR_TARGET);
        return;
    }
    TurnToTarget(dt);
    // The shot does not wait for the turn to finish; only the cooldown holds it back.
    if (CheckCanAttack()) AttackFiringTarget();
}

bool cHelperUnit::CheckCanAttack() {
    // Once ready, the unit stays so until the attack clears readyToShot, as
    // cDroneHelper::AttackFiringTarget does.
    if (readyToShot) return true;
    m_CurCooldown += m_FrameTime;
    // With a cooldown of 2.5, a count of 2.49 plus a frame of 0.02 passes at 2.51 and leaves 0.01
    // for the next shot.
    if (m_CurCooldown < m_Cooldown) return false;
    // The overshoot carries into the next cooldown.
    m_CurCooldown -= m_Cooldown;
    readyToShot = true;
    return true;
}
