// Tints a gun's emission in the colour of the level's special bullet while
// the player fires: the tint blends in along blendCurve over two seconds and
// holds, and on release it falls back to the base colour, after which the
// controller leaves the update hub. Ice and electric bullets also show their
// own effect object while firing. The weapon passes the selected bullet.
#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/special_bullet.h"
#include "game/core/time_receivers.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

class MachineGunPowerupEffectController : public engine::Component, public IUpdateTime {
    ENGINE_COMPONENT(MachineGunPowerupEffectController)
public:
    static void Describe(engine::Fields<MachineGunPowerupEffectController>& fields);

    void SetPowerupEffect(bool inputDown, Enums::eSpecialBullet selected);
    void Activate(Enums::eSpecialBullet selected);
    void Deactivate();
    void ProcessUpdate(float timePassed) override;

    engine::Color EmissionColor() const { return m_Emission; }
    bool IsActive() const { return m_Active; }

    engine::Ref<engine::ParticleSystem> additionalFX;
    engine::Ref<engine::MeshRenderer> affectedRenderer;
    engine::Color baseColor{0, 0, 0, 1};
    engine::Color blendColor{1, 1, 1, 1};
    engine::Color fireBullets{1, 1, 1, 1};
    engine::Color iceBullets{1, 1, 1, 1};
    engine::Color electricBullets{1, 1, 1, 1};
    // Blend weight by the share of _blendTime (0..1); authored rising.
    engine::Curve blendCurve{{engine::CurveKey{0, 1}, engine::CurveKey{1, 0}}};
    engine::Ref<engine::Object> m_FrostEffect;
    engine::Ref<engine::Object> m_ElectricEffect;

private:
    void OnDeactivate() override;
    void ApplyEmission(const engine::Color& color);
    void LeaveHub();

    float _blendProgress = 0;  // seconds
    float _blendTime = 2;      // seconds
    bool m_Active = false;
    engine::Color m_Emission{0, 0, 0, 1};
};
