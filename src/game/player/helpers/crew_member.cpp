/*
 * Drives one crew member frame by frame and supplies the grenade ballistics and limited-rate
 * turning it needs. FirstActivation sets up the walk, the firing interval and the damage
 * multiplier; OnFrame then walks the member in, picks a target, turns to it and calls Attack when
 * the timer runs out. Shots leave through the weapon at once, whereas a grenade is split in two:
 * Attack starts the animation and ThrowGrenade finishes the job on its event. m_WaitForResult
 * holds OnFrame still between those two halves. The free functions keep no state of their own.
 */
#include "game/player/helpers/crew_member.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy.h"
#include "game/flow/waves/wave_context.h"
#include "game/player/combat/grenade.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/helpers_manager.h"

ENGINE_REGISTER_COMPONENT(cHelper)

using engine::Vec3;
using Enums::eIncrementalUpgrade;

namespace {
// The walk is measured as a fraction of the path, so 1.25 a second takes 0.8 s whatever the
// distance.
constexpr float kWalkSpeed = 1.25f;         // of the walk in, per second
constexpr float kThrowGravityScale = 3.5f;  // a grenade's gravity, of the world's
constexpr float kThrowAngle = 30;           // degrees above the horizon
}  // namespace

namespace helpers {
// Solves the throw for speed at a fixed angle. With drop h and flat distance d, v = sqrt(g * d * d
// / 2 / (h + d * tan(angle))) / cos(angle). For g = 34.3, d = 10 and h = 1.5 that is sqrt(1717 /
// 7.27) / 0.866, about 17.7.
Vec3 GrenadeThrowForce(const Vec3& hand, const Vec3& landing) {
    const float g = kThrowGravityScale * glm::length(engine::Physics().Solver().Gravity());
    const Vec3 flat(landing.x - hand.x, 0, landing.z - hand.z);
    const float d = glm::length(flat);
    const float angle = glm::radians(kThrowAngle);
    const float v = std::sqrt(d * d * g * 0.5f / ((hand.y - landing.y) + d * std::tan(angle))) / std::cos(angle);
    // A landing point above the line of the throw makes the root's argument negative, and one
    // exactly on that line divides by zero. Both end here as a zero velocity instead of spreading
    // NaN into the physics.
    if (std::isnan(v) || std::isinf(v)) return {0, 0, 0};
    float yaw = 0;
    if (d > 0) {
        // acos gives only 0 to 180 degrees, so the sign of x picks the side: flat (-3, 0, 3) gives
        // 45, then -45. The clamp keeps a rounding error just past 1 from turning into NaN.
        yaw = glm::degrees(std::acos(std::clamp(flat.z / d, -1.0f, 1.0f)));
        if (flat.x < 0) yaw = -yaw;
    }
    return engine::math::Euler(0, yaw, 0) * Vec3(0, v * std::sin(angle), v * std::cos(angle));
}

void ThrowHelperGrenade(const Vec3& hand, const Vec3& landing, float damageMultiplier, int ally) {
    engine::Object* object = combat::PopObject(Enums::eObjectType::GRENADE);
    cGrenade* grenade = object ? object->GetComponent<cGrenade>() : nullptr;
    if (!grenade) return;
    // Placed before it is switched on, so that the grenade does not become active where it was
    // last left.
    object->GetTransform().SetPosition(hand);
    object->SetActive(true);
    const cSettings* settings = wave_context::Settings();
    // Rounded up, so a small boost already counts: 10 at a multiplier of 1.05 is 10.5 and becomes
    // 11.
    const int damage = int(std::ceil(damageMultiplier * float(settings ? settings->m_HelperExplosiveDamage : 10)));
    const float size = float(settings ? settings->m_HelperExplosiveExplosionSize : 8);
    // Not the player's: it can hurt a friendly structure, and the player.
    grenade->Throw(damage, GrenadeThrowForce(hand, landing), size, false, ally);
}

engine::Quat TurnTowards(const engine::Quat& current, const engine::Quat& wanted, float dt) {
    // q and -q are the same rotation, so the sign of the dot product is dropped to measure the
    // shorter way round.
    const float dot = std::abs(glm::dot(current, wanted));
    // Nearly equal rotations, about 0.16 degrees apart or less, snap to the goal. This also keeps
    // the division by angle below away from zero.
    if (dot > 0.999999f) return wanted;
    const float angle = glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
    const float step = 180 * 1.3f * dt;
    // The fraction of the remaining angle to cover now. At dt = 0.02 the step is 4.68 degrees, so
    // 90 degrees away gives 0.052; a step past the goal lands on it exactly.
    return step >= angle ? wanted : glm::slerp(current, wanted, step / angle);
}
}  // namespace helpers

void cHelper::Describe(engine::Fields<cHelper>& fields) {
    fields.Add("m_Type", &cHelper::m_Type);
    fields.Add("m_CrewMemberType", &cHelper::m_CrewMemberType);
    fields.Add("m_Weapon", &cHelper::m_Weapon).Required();
    fields.Add("m_HelpersManager", &cHelper::m_HelpersManager);
    fields.Add("m_Animator", &cHelper::m_Animator);
    fields.Add("m_LeftHand", &cHelper::m_LeftHand);
    fields.Add("m_MetaStartPoint", &cHelper::m_MetaStartPoint);
    fields.Add("m_MetaTargetPoint", &cHelper::m_MetaTargetPoint);
    fields.Add("m_UpgradeBoostDamageMuliplierCurve", &cHelper::m_UpgradeBoostDamageMuliplierCurve);
    fields.Add("m_DisplayDamage_Base", &cHelper::m_DisplayDamage_Base);
    fields.Add("m_DisplayDamage_LevelMultiplier", &cHelper::m_DisplayDamage_LevelMultiplier);
}

void cHelper::OnStart() {
    // A weapon without its owner would fire the player's bullets.
    if (cWeapon* weapon = m_Weapon.Get()) weapon->m_Helper = this;
    // The other half of the grenade attack: Attack sets the "Grenade" trigger and this event
    // brings control back to ThrowGrenade.
    if (engine::Animator* animator = m_Animator.Get())
        animator->OnEvent(*this, "ThrowGrenade", [this] { ThrowGrenade(); });
}

void cHelper::OnActivate() {
    // The flag is not reset, so hiding and showing the member again keeps its place, timer and
    // target instead of repeating the walk.
    if (m_Activated) return;
    m_Activated = true;
    FirstActivation();
}

void cHelper::FirstActivation() {
    m_Timer = 0;
    m_WaitForResult = false;
    m_TakePosition = true;
    if (const engine::Transform* end = m_MetaTargetPoint.Get()) m_TargetPosition = end->Position();
    m_IntroStartPoint = m_MetaStartPoint;
    if (const engine::Transform* start = m_MetaStartPoint.Get()) GetTransform().SetPosition(start->Position());
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("Idle", false);
    const cSettings* settings = wave_context::Settings();
    switch (m_Type) {
        case eIncrementalUpgrade::HELPER_EXPLOSIVE:
            m_MaxTimer = settings ? settings->m_HelperExplosiveFireRate : 6.0f;
            break;
        case eIncrementalUpgrade::HELPER_ANTI_AIR:
            m_MaxTimer = settings ? settings->m_HelperAntiAirFireRate : 2.0f;
            break;
        default:
            m_MaxTimer = settings ? settings->m_HelperRifleFireRate : 3.0f;
            break;
    }
    const SaveData::cSaveDataManager* save = Core::SaveDataManager.Get();
    // Read once, on first activation: a level gained later does not change this member's damage.
    // Without save data it counts as level 0.
    const int level = save ? save->GetUpgradeBoostLevels(Enums::eUpgradeType::CREW_MEMBER, int(m_CrewMemberType)) : 0;
    m_DamageMultiplier = m_UpgradeBoostDamageMuliplierCurve.Evaluate(float(level));
}

void cHelper::OnDeactivate() {
    // Hidden in mid-throw, the release event never comes: without this the
    // grenadier would wait for it for the rest of the level.
    m_WaitForResult = false;
}

void cHelper::OnFrame() {
    const float dt = engine::Time::Delta();
    engine::Transform& transform = GetTransform();
    if (m_TakePosition) {
        // During the walk m_Timer is the fraction of the path covered; afterwards the same field
        // counts seconds towards the next attack, hence the reset to 0 on arrival.
        m_Timer += kWalkSpeed * dt;
        const Vec3 start = m_IntroStartPoint ? m_IntroStartPoint->Position() : m_TargetPosition;
        transform.SetPosition(glm::mix(start, m_TargetPosition, std::min(m_Timer, 1.0f)));
        if (m_Timer >= 1) {
            m_TakePosition = false;
            m_Timer = 0;
            if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("Idle", true);
        }
        return;
    }
    // While a throw is pending neither the timer nor the target moves on, so a second throw cannot
    // start before the first is released.
    if (m_WaitForResult) return;
    cEnemy* target = m_Target.Get();
    if (!target) {
        if (const cHelpersManager* manager = m_HelpersManager.Get())
            m_Target = m_Type == eIncrementalUpgrade::HELPER_ANTI_AIR ? manager->TryGetRandomVehicleTarget()
                                                                      : manager->TryGetRandomGroundTarget();
        // A target found now is used from the next frame. The timer stands still while there is
        // none.
        return;
    }
    TurnToTarget(dt);
    if (!target->IsAlive()) {
        m_Target = nullptr;
        return;
    }
    m_Timer += dt;
    if (m_Timer <= m_MaxTimer) return;
    // Subtracting keeps the overshoot: with an interval of 3, a timer of 3.01 leaves 0.01, so long
    // frames do not slow the average rate.
    m_Timer -= m_MaxTimer;
    Attack();
}

void cHelper::TurnToTarget(float dt) {
    const cEnemy* target = m_Target.Get();
    if (!target) return;
    engine::Transform& transform = GetTransform();
    Vec3 direction = target->GetTransform().Position() - transform.Position();
    // Only the heading follows the target, which keeps the member upright when it aims at
    // something in the air.
    direction.y = 0;
    // A target straight above or below leaves no heading to look along, so the present rotation
    // stays.
    if (glm::dot(direction, direction) < 1e-8f) return;
    transform.SetRotation(helpers::TurnTowards(transform.Rotation(), engine::math::LookRotation(direction), dt));
}

void cHelper::Attack() {
    const cEnemy* target = m_Target.Get();
    cWeapon* weapon = m_Weapon.Get();
    const cSettings* settings = wave_context::Settings();
    engine::Animator* animator = m_Animator.Get();
    if (!target) return;
    switch (m_Type) {
        case eIncrementalUpgrade::HELPER_EXPLOSIVE:
            // Must be set before the throw: ThrowGrenade clears it, and without an animator it
            // runs right here. Set afterwards, the flag would stay on and stop the member.
            m_WaitForResult = true;
            if (animator)
                animator->SetTrigger("Grenade");
            else
                ThrowGrenade();  // no animation to wait for
            break;
        case eIncrementalUpgrade::HELPER_ANTI_AIR:
            if (animator) animator->SetTrigger("Shoot");
            if (weapon)
                weapon->Fire(target->GetTransform().Position(),
                             int(std::ceil(m_DamageMultiplier * float(settings ? settings->m_HelperAntiAirDamage : 3))),
                             1.0f);
            break;
        default:
            if (animator) animator->SetTrigger("Shoot");
            sfx::PlayAt(cAudioManager::Sound::GUN_HELPER, GetTransform().Position());
            if (weapon)
                weapon->Fire(target->GetTransform().Position(),
                             int(std::ceil(m_DamageMultiplier * float(settings ? settings->m_HelperRifleDamage : 15))),
                             1.0f);
            break;
    }
}

void cHelper::ThrowGrenade() {
    // Cleared before the target is looked at, so a throw whose target has gone still lets OnFrame
    // carry on.
    m_WaitForResult = false;
    const cEnemy* target = m_Target.Get();
    const engine::Transform* hand = m_LeftHand ? m_LeftHand.Get() : &GetTransform();
    // The landing point is where the target stands at release, not where it stood when the
    // animation began.
    if (target && hand)
        helpers::ThrowHelperGrenade(hand->Position(), target->GetTransform().Position(), m_DamageMultiplier,
                                    int(m_Type));
}

engine::Transform* cHelper::TryGetTarget() const {
    const cEnemy* target = m_Target.Get();
    return target ? &target->GetTransform() : nullptr;
}

float cHelper::GetDisplayDamage(int level) const {
    // Grows by compounding: base 50 and multiplier 1.02 give 50 at level 0 and about 61 at level
    // 10. The curve behind m_DamageMultiplier plays no part in it.
    return m_DisplayDamage_Base * std::pow(m_DisplayDamage_LevelMultiplier, float(level));
}

cEnemy* cHelper::Target() const { return m_Target.Get(); }
