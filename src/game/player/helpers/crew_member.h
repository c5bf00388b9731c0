// A crew member beside the player: rifleman, anti-air gunner or grenadier.
// It walks in once, then turns to a random target of its kind and shoots it
// or throws a grenade at it, its damage scaled by its upgrade-boost level.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/crew_members.h"
#include "game/common/incremental_upgrade.h"

namespace engine {
class Animator;
}
class cEnemy;
class cHelpersManager;
class cWeapon;

class cHelper : public engine::Component {
    ENGINE_COMPONENT(cHelper)
public:
    static void Describe(engine::Fields<cHelper>& fields);

    engine::Transform* TryGetTarget() const;
    float GetDisplayDamage(int level) const;
    // The grenade animation's release event.
    void ThrowGrenade();

    cEnemy* Target() const;
    bool WaitingForResult() const { return m_WaitForResult; }
    bool TakingPosition() const { return m_TakePosition; }
    float Timer() const { return m_Timer; }
    float MaxTimer() const { return m_MaxTimer; }
    float DamageMultiplier() const { return m_DamageMultiplier; }

    Enums::eIncrementalUpgrade m_Type = Enums::eIncrementalUpgrade::HELPER_RIFLE;
    Enums::eCrewMembers m_CrewMemberType = Enums::eCrewMembers::RIFLE;
    engine::Ref<cWeapon> m_Weapon;
    engine::Ref<cHelpersManager> m_HelpersManager;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Transform> m_LeftHand;
    engine::Ref<engine::Transform> m_MetaStartPoint;
    engine::Ref<engine::Transform> m_MetaTargetPoint;
    engine::Curve m_UpgradeBoostDamageMuliplierCurve;
    float m_DisplayDamage_Base = 50;
    float m_DisplayDamage_LevelMultiplier = 1.02f;

private:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void FirstActivation();
    void TurnToTarget(float dt);
    void Attack();

    engine::Ref<engine::Transform> m_IntroStartPoint;
    float m_DamageMultiplier = 1;
    engine::Ref<cEnemy> m_Target;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    bool m_WaitForResult = false;
    bool m_TakePosition = false;
    float m_Timer = 0;
    float m_MaxTimer = 1;
    bool m_Activated = false;
};

namespace helpers {
// The starting velocity of a 30-degree throw from hand to landing; zero
// when no such throw reaches it.
engine::Vec3 GrenadeThrowForce(const engine::Vec3& hand, const engine::Vec3& landing);
// Pops a grenade at the hand and throws it to land on the point, with the
// explosive crew member's damage scaled by the multiplier.
// ally: the thrower's helper kind, for the tally of its kills (-1 for none).
void ThrowHelperGrenade(const engine::Vec3& hand, const engine::Vec3& landing, float damageMultiplier, int ally = -1);
// Turns toward a wanted rotation by at most 234 degrees a second.
engine::Quat TurnTowards(const engine::Quat& current, const engine::Quat& wanted, float dt);
}  // namespace helpers
