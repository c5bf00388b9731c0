/*
 * Runs three kinds through one life cycle, branching on m_EnemyType where they differ. Touching an
 * attack-target volume stores the target and drains all hit points; the death that follows reads
 * the stored target to decide where the blast lands and how much it hurts. Shots come in through
 * Hit, where the runner keeps the foot soldier's handling and the vehicles take their own. Spawn
 * and Death switch the same two object lists in opposite ways, so a reused object starts whole
 * again.
 */
#include "game/enemies/soldiers/enemy_fast.h"

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/enemies/enemy_context.h"
#include "game/player/combat/attack_target_trigger.h"
#include "game/player/combat/explosion_trigger.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"

ENGINE_REGISTER_COMPONENT(cEnemyFast)

using Enums::eEnemyType;
using Enums::eObjectType;

namespace {
constexpr int kAttackTargetLayer = 19;
constexpr float kBombScale = 3;
constexpr float kCarBlastGrowth = 2;
constexpr float kDamagedBelow = 0.75f;
constexpr float kBadlyDamagedBelow = 0.5f;
constexpr float kVehicleHitGlow = 0.5f;

void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
    if (engine::Object* object = ref.Get()) object->SetActive(active);
}
}  // namespace

void cEnemyFast::Describe(engine::Fields<cEnemyFast>& fields) {
    fields.Extends<cFootSoldier>();
    fields.Add("m_ExplosionSize", &cEnemyFast::m_ExplosionSize);
    fields.Add("m_ExplosionDamage", &cEnemyFast::m_ExplosionDamage);
    fields.Add("m_DeathDisableObjects", &cEnemyFast::m_DeathDisableObjects);
    fields.Add("m_DeathEnableObjects", &cEnemyFast::m_DeathEnableObjects);
    fields.Add("_FiftyPercentEffects", &cEnemyFast::_FiftyPercentEffects);
    fields.Add("_SeventyFivePercentEffects", &cEnemyFast::_SeventyFivePercentEffects);
}

bool cEnemyFast::IsRoadVehicle() const {
    return m_EnemyType == eEnemyType::MOTORCYCLE || m_EnemyType == eEnemyType::CAR;
}

void cEnemyFast::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    HideDamageEffects();
    cFootSoldier::Spawn(position, target);
    // A car shows its body outside the holder, which it keeps hidden.
    if (m_EnemyType == eEnemyType::CAR)
        if (engine::Transform* holder = m_MeshHolder.Get()) holder->GetObject().SetActive(false);
    for (const auto& ref : m_DeathDisableObjects) SetActive(ref, true);
    for (const auto& ref : m_DeathEnableObjects) SetActive(ref, false);
}

void cEnemyFast::ResetAnimator() {
    // Road vehicles leave the animator alone, here and in Death.
    if (!IsRoadVehicle()) cFootSoldier::ResetAnimator();
}

void cEnemyFast::ApplyHarderDifficulty() { m_DamageToTarget = m_HarderDifficulty_DamageToTarget; }

void cEnemyFast::Hit(int damage, bool headshot, bool playerInflicted) {
    if (!IsRoadVehicle()) {
        cFootSoldier::Hit(damage, headshot, playerInflicted);
        return;
    }
    // Vehicles bypass the base Hit, so hits on a wreck are turned away here.
    if (!IsAlive()) return;
    // A car has no head to aim at: every hit on it is a body hit.
    TakeHit(damage, headshot && m_EnemyType == eEnemyType::MOTORCYCLE, playerInflicted);
    m_EmissionValue = kVehicleHitGlow;
    // Only a survivor updates its effects: after a killing hit they would come back on over the
    // wreck, which Death leaves without them.
    if (IsAlive())
        if (cHP* hp = m_HP.Get()) ShowDamageEffects(hp->GetHPPercentage());
}

// Both comparisons are strict and the sets add up: at 0.75 neither shows, at 0.6 only the second,
// at 0.4 both.
void cEnemyFast::ShowDamageEffects(float hpFraction) {
    SetActive(_FiftyPercentEffects, hpFraction < kBadlyDamagedBelow);
    SetActive(_SeventyFivePercentEffects, hpFraction < kDamagedBelow);
}

void cEnemyFast::HideDamageEffects() {
    SetActive(_FiftyPercentEffects, false);
    SetActive(_SeventyFivePercentEffects, false);
}

void cEnemyFast::OnTriggerEnter(engine::Collider& other) {
    // The m_Dead test keeps an enemy that is already dead from going off again in a volume.
    if (m_Dead || other.GetObject().Layer() != kAttackTargetLayer) return;
    auto* trigger = other.GetObject().GetComponentInParent<cAttackTargetTrigger>();
    if (!trigger) return;
    // Must be stored before the hit points drop, because SpawnExplosion reads it during the death
    // that the drop sets off.
    m_AttackingTarget = trigger->GetTarget();
    // It blows itself up there: all its points at once, which runs Death.
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(hp->GetMaxHP());
}

void cEnemyFast::Despawn() {
    // The base goes first so that InGameplay below sees the state left after this enemy is gone.
    cFootSoldier::Despawn();
    if (!IsRoadVehicle()) return;
    // Leaving can win the level; a won level must not then be lost to it.
    if (enemies::InGameplay())
        if (cPlayer* player = enemies::Player())
            if (cHP* hp = player->m_HP.Get()) hp->DecreaseHP(m_DamageToTarget);
    HideDamageEffects();
}

void cEnemyFast::Death() {
    cEnemy::Death();
    // The base call may leave it alive or already despawned; then there is no blast and no wreck.
    if (IsAlive() || m_Despawned) return;
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(false);
    if (auto* body = m_Rigidbody.Get()) body->SetKinematic(true);
    if (engine::Animator* animator = Animator(); animator && !IsRoadVehicle()) {
        // Draws of 0, 1 and 2 select 0, 0.5 and 1.
        animator->SetFloat("DeathType", float(engine::random::Range(0, 3)) * 0.5f);
        animator->SetBool("Dead", true);
    }
    for (const auto& ref : m_DeathDisableObjects) SetActive(ref, false);
    for (const auto& ref : m_DeathEnableObjects) SetActive(ref, true);
    SpawnExplosion();
    ShowDeathEffects();
    std::vector<engine::Collider*> colliders;
    GetObject().GetComponents(colliders);
    // Covers each collider on this object, not just m_Collider, which went off earlier.
    for (engine::Collider* collider : colliders) collider->SetEnabled(false);
    HideDamageEffects();
}

void cEnemyFast::SpawnExplosion() {
    engine::Vec3 position = GetTransform().Position();
    combat::ShowEffect(eObjectType::BOMB_EXPLOSION, position, kBombScale);
    eObjectType fireball = m_EnemyType == eEnemyType::MOTORCYCLE ? eObjectType::MOTORCYCLE_EXPLOSION
                           : m_EnemyType == eEnemyType::CAR      ? eObjectType::CAR_EXPLOSION
                                                                 : eObjectType::NOT_SET;
    // The runner has no fireball of its own and shows only the common explosion.
    if (fireball != eObjectType::NOT_SET)
        if (engine::Object* effect = combat::ShowEffect(fireball, position, 1))
            effect->GetTransform().SetLocalEulerAngles({-90, 0, 0});
    sfx::Play(cAudioManager::Sound::EXPLOSION_BOMBER);

    engine::Transform* target = m_AttackingTarget.Get();
    // With a target reached, the blast sits on it and deals m_DamageToTarget. Shot down before
    // that, it goes off at the enemy's own flattened position with m_ExplosionDamage.
    cExplosionTrigger* blast =
        target ? enemies::SpawnBlast(target->Position(), m_ExplosionSize, m_DamageToTarget)
               : enemies::SpawnBlast(engine::math::Flattened(position), m_ExplosionSize, m_ExplosionDamage);
    if (blast && m_EnemyType == eEnemyType::CAR) {
        engine::Transform& volume = blast->GetTransform();
        // Multiplies the scale the blast already has, so 2 becomes 4 on each axis.
        volume.SetLocalScale(volume.LocalScale() * kCarBlastGrowth);
    }
}
