/*
 * Blends a gun's emission colour towards a bullet colour and back. SetPowerupEffect is the entry
 * point: it switches the effect objects, then calls Activate or Deactivate, which only set the
 * state of the blend. The colour itself changes in ProcessUpdate, which runs while the controller
 * is registered with the hub, from Activate until the fall has ended or the object is deactivated.
 */
#include "game/core/effects/gun_tint_controller.h"

#include "engine/content/templates.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/time_manager.h"

ENGINE_REGISTER_COMPONENT(MachineGunPowerupEffectController)

void MachineGunPowerupEffectController::Describe(engine::Fields<MachineGunPowerupEffectController>& fields) {
    using C = MachineGunPowerupEffectController;
    fields.Add("additionalFX", &C::additionalFX);
    fields.Add("affectedRenderer", &C::affectedRenderer);
    fields.Add("baseColor", &C::baseColor);
    // Activate overwrites this with the chosen bullet's colour.
    fields.Add("blendColor", &C::blendColor);
    fields.Add("fireBullets", &C::fireBullets);
    fields.Add("iceBullets", &C::iceBullets);
    fields.Add("electricBullets", &C::electricBullets);
    fields.Add("blendCurve", &C::blendCurve);
    fields.Add("m_FrostEffect", &C::m_FrostEffect);
    fields.Add("m_ElectricEffect", &C::m_ElectricEffect);
}

namespace {
// Touches the object only when its state differs, so repeated calls with the same input cost no
// SetActive.
void ShowWhile(engine::Object* effect, bool shown) {
    if (effect && effect->ActiveSelf() != shown) effect->SetActive(shown);
}
}  // namespace

void MachineGunPowerupEffectController::SetPowerupEffect(bool inputDown, Enums::eSpecialBullet selected) {
    ShowWhile(m_FrostEffect.Get(), inputDown && selected == Enums::eSpecialBullet::ICE_BULLET);
    ShowWhile(m_ElectricEffect.Get(), inputDown && selected == Enums::eSpecialBullet::ELECTRIC_BULLET);
    if (inputDown)
        Activate(selected);
    else
        Deactivate();
}

void MachineGunPowerupEffectController::Activate(Enums::eSpecialBullet selected) {
    // While a tint is active further calls change nothing: a different bullet takes effect only
    // after Deactivate.
    if (m_Active) return;
    switch (selected) {
        case Enums::eSpecialBullet::FIRE_BULLET:
            blendColor = fireBullets;
            break;
        case Enums::eSpecialBullet::ELECTRIC_BULLET:
            blendColor = electricBullets;
            break;
        case Enums::eSpecialBullet::ICE_BULLET:
            blendColor = iceBullets;
            break;
        default:
            return;  // fast, explosive or none: no tint
    }
    m_Active = true;
    _blendProgress = 0;
    _blendTime = 2;
    if (engine::ParticleSystem* fx = additionalFX.Get(); fx && !fx->IsPlaying()) {
        fx->SetDuration(_blendTime);
        fx->Play();
    }
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
}

void MachineGunPowerupEffectController::Deactivate() {
    // Progress keeps growing while the gun fires, so it is reset here: the fall takes about one
    // second however long the hold was. It starts at 1 of 2 seconds, which is the curve at 0.5.
    // The hub registration stays, because ProcessUpdate has to play the fall.
    _blendProgress = 1;
    m_Active = false;
}

void MachineGunPowerupEffectController::ProcessUpdate(float) {
    // The engine's frame time, not the hub's multiplied step.
    const float dt = engine::Time::Delta();
    _blendProgress += m_Active ? dt : -dt;
    // Half a second into a two-second blend reads the curve at 0.25. The clamp keeps a curve that
    // overshoots from pushing the colour past either end.
    const float t = std::clamp(blendCurve.Evaluate(_blendProgress / _blendTime), 0.0f, 1.0f);
    ApplyEmission(engine::Lerp(baseColor, blendColor, t));
    if (_blendProgress < 0) {
        LeaveHub();
        // The curve need not be 0 at its start, so the exact base colour is set last.
        ApplyEmission(baseColor);
    }
}

void MachineGunPowerupEffectController::OnDeactivate() { LeaveHub(); }

void MachineGunPowerupEffectController::LeaveHub() {
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

void MachineGunPowerupEffectController::ApplyEmission(const engine::Color& color) {
    m_Emission = color;
    if (engine::MeshRenderer* renderer = affectedRenderer.Get())
        renderer->Overrides().SetColor("_EmissionColor", color);
}
