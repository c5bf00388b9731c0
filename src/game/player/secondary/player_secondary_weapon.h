// The base of the player's charged special attack. The primary gun makes
// one copy of the equipped kind; hits and kills charge it, a full charge
// readies it (Activate) and the next release of the finger fires it. Each
// kind decides what a shot is: a homing rocket, a burst of grenades, a flare
// that calls in a bomber, or a flame that burns for a while.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/secondary_weapon.h"
#include "game/core/audio/audio_manager.h"

namespace engine {
class Animator;
class MeshRenderer;
struct SceneHit;
}  // namespace engine

class cPlayerSecondaryWeapon : public engine::Component {
    ENGINE_COMPONENT(cPlayerSecondaryWeapon)
public:
    static void Describe(engine::Fields<cPlayerSecondaryWeapon>& fields);

    virtual void Activate();
    virtual void Fire() {}
    void SecondaryWeaponDeactivate();
    bool IsSecondaryWeaponActive() const { return m_SecondaryWeaponActive; }
    float GetDisplayDamage(int level) const;

    // The launch velocity that lands a throw from `from` at `to`: a 30 degree
    // throw under 3.5 times gravity; zero when no such throw exists.
    static engine::Vec3 GetLaunchForce(const engine::Vec3& from, const engine::Vec3& to, float gravity);
    // A launch velocity's length held within 20..75 (zero stays zero).
    static engine::Vec3 ClampLaunchSpeed(const engine::Vec3& velocity);

    Enums::eSecondaryWeapon m_SecondaryWeapon = Enums::eSecondaryWeapon::ROCKET_LAUNCHER;
    bool m_SecondaryWeaponActive = false;
    engine::Ref<engine::Animator> m_SecondaryWeaponAnimator;
    engine::Ref<engine::Transform> m_SecondaryWeaponSpawnPoint;
    std::vector<engine::Ref<engine::MeshRenderer>> m_Renderers;
    static constexpr const char* m_AnimID_SecondaryFire = "Fire";
    static constexpr const char* m_AnimID_SecondaryActivate = "Activate";
    static constexpr const char* m_AnimID_SecondaryDeactivate = "Deactivate";
    engine::Curve m_UpgradeBoostDamageMuliplierCurve;
    float m_DamageMultiplier = 1;
    float m_DisplayDamage_Base = 50;
    float m_DisplayDamage_LevelMultiplier = 1.02f;

protected:
    void OnCreate() override;

    // The centre ray of the view against the player's aim mask, 2000 long.
    static bool AimRay(engine::SceneHit& hit);
    void SetTrigger(const char* trigger);
    void LookAt(const engine::Vec3& point);
    // Empties the charge: HUD, the gun's bar and the three counters.
    void ResetCharge();
    static void Buzz();
    // ceil(m_DamageMultiplier x damage).
    int ScaledDamage(float damage) const;
};
