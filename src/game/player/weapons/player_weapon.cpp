/*
 * Sets up the gun for the running level and supplies the steps that the gun kinds build on.
 * OnCreate reads the level type once and copies in the equipped secondary weapon; the damage sum,
 * the bullet speed and the fire sound later go by that stored level type. RecalculateGunStats
 * leaves its result in m_BulletDamage, which starts at 0 and which the kinds read when they fire,
 * so it has to run before the first shot. The shake and emit helpers are called from the kinds'
 * WeaponFired and WeaponUpdate.
 */
#include "game/player/weapons/player_weapon.h"
#include "engine/content/templates.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/core/effects/gun_tint_controller.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/level/level.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/player.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/weapons/player_weapon_manager.h"
#include "game/ui/bullets/special_bullets_screen.h"

ENGINE_REGISTER_COMPONENT(cPlayerWeapon)

void cPlayerWeapon::Describe(engine::Fields<cPlayerWeapon>& fields) {
    fields.Add("Weapon", &cPlayerWeapon::Weapon);
    fields.Add("m_Plus1Position", &cPlayerWeapon::m_Plus1Position);
    fields.Add("m_PlayerBaseFireRate", &cPlayerWeapon::m_PlayerBaseFireRate);
    fields.Add("m_PickupFireRateMuliplierCurve", &cPlayerWeapon::m_PickupFireRateMuliplierCurve);
    fields.Add("m_PlayerHelicopterFireRate", &cPlayerWeapon::m_PlayerHelicopterFireRate);
    fields.Add("m_PlayerConvoyFireRate", &cPlayerWeapon::m_PlayerConvoyFireRate);
    fields.Add("m_PlayerBaseBulletDamage", &cPlayerWeapon::m_PlayerBaseBulletDamage);
    fields.Add("m_HeadshotMultiplier", &cPlayerWeapon::m_HeadshotMultiplier);
    fields.Add("m_UpgradeBoostBulletDamageMuliplierCurve", &cPlayerWeapon::m_UpgradeBoostBulletDamageMuliplierCurve);
    fields.Add("m_PickupBulletDamageMuliplierCurve", &cPlayerWeapon::m_PickupBulletDamageMuliplierCurve);
    fields.Add("m_PlayerConvoyBulletDamage", &cPlayerWeapon::m_PlayerConvoyBulletDamage);
    fields.Add("m_DisplayDamage_Base", &cPlayerWeapon::m_DisplayDamage_Base);
    fields.Add("m_DisplayDamage_LevelMultiplier", &cPlayerWeapon::m_DisplayDamage_LevelMultiplier);
    fields.Add("m_SecondaryWeaponHolder", &cPlayerWeapon::m_SecondaryWeaponHolder);
    fields.Add("m_SecondaryWeaponPanel", &cPlayerWeapon::m_SecondaryWeaponPanel);
    fields.Add("m_SecondaryWeaponRenderer", &cPlayerWeapon::m_SecondaryWeaponRenderer);
    fields.Add("m_SecondaryWeaponProgressColor", &cPlayerWeapon::m_SecondaryWeaponProgressColor);
    fields.Add("m_SecondaryWeaponActiveColor", &cPlayerWeapon::m_SecondaryWeaponActiveColor);
    fields.Add("m_SecondaryWeapons", &cPlayerWeapon::m_SecondaryWeapons);
    fields.Add("ShakeObjects", &cPlayerWeapon::ShakeObjects);
    fields.Add("ShakeOriginPosition", &cPlayerWeapon::ShakeOriginPosition);
    fields.Add("ShakeAmplitude", &cPlayerWeapon::ShakeAmplitude);
    fields.Add("ShakeFrequency", &cPlayerWeapon::ShakeFrequency);
    fields.Add("m_MuzzleFlashFX", &cPlayerWeapon::m_MuzzleFlashFX);
    fields.Add("m_BulletShellFX", &cPlayerWeapon::m_BulletShellFX);
    fields.Add("m_GunSmokeFX", &cPlayerWeapon::m_GunSmokeFX);
    fields.Add("m_MachineGunEffect", &cPlayerWeapon::m_MachineGunEffect);
    fields.Add("m_FireSFX", &cPlayerWeapon::m_FireSFX);
    fields.Add("m_FireSFX_Sniper", &cPlayerWeapon::m_FireSFX_Sniper);
}

namespace {
Enums::eLevelType RunningLevelType() {
    cLevel* level = Core::Level.Get();
    return level ? level->GetLevelType() : Enums::eLevelType::NORMAL;
}
}  // namespace

void cPlayerWeapon::OnCreate() {
    m_LevelType = RunningLevelType();
    const bool panelLevel = m_LevelType != Enums::eLevelType::HELICOPTER && m_LevelType != Enums::eLevelType::SNIPER &&
                            m_LevelType != Enums::eLevelType::AIR_FIGHT;
    cPlayerWeaponManager* manager = Core::PlayerWeaponManager.Get();
    // -1 means no secondary weapon is equipped, and a missing manager counts as the same, so the
    // panel is hidden.
    const int equipped = manager ? manager->EquippedSecondaryWeaponType() : -1;
    const bool showPanel = panelLevel && equipped != -1;
    if (engine::Object* panel = m_SecondaryWeaponPanel.Get()) panel->SetActive(showPanel);
    if (!showPanel) return;
    for (const engine::TemplateRef& ref : m_SecondaryWeapons) {
        // The kind is read from the template's prototype, so a copy is made only of the weapon
        // that matches.
        engine::Object* prototype = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
        const cPlayerSecondaryWeapon* kind = prototype ? prototype->GetComponent<cPlayerSecondaryWeapon>() : nullptr;
        if (!kind || int(kind->m_SecondaryWeapon) != equipped) continue;
        engine::Object* copy = engine::Instantiate(ref, m_SecondaryWeaponHolder.Get());
        // The first match ends the search even if its copy failed; m_SecondaryWeapon is then null
        // and RefreshSecondaryAttackProgress does nothing.
        m_SecondaryWeapon = copy ? copy->GetComponent<cPlayerSecondaryWeapon>() : nullptr;
        break;
    }
}

void cPlayerWeapon::SetPowerupEffect(bool inputDown) {
    const cSpecialBulletsScreen* bullets = cSpecialBulletsScreen::Instance.Get();
    const Enums::eSpecialBullet selected = bullets ? bullets->GetSelection() : Enums::eSpecialBullet::NOT_SET;
    for (const auto& effect : m_MachineGunEffect)
        if (MachineGunPowerupEffectController* controller = effect.Get())
            controller->SetPowerupEffect(inputDown, selected);
}

void cPlayerWeapon::RecalculateGunStats(int pickupsCollected) {
    const cSettings* settings = Core::Settings.Get();
    const SaveData::cSaveDataManager* save = Core::SaveDataManager.Get();
    const float upgrade = settings ? settings->GetUpgradeDamageMultiplier() : 1.0f;
    const int boostLevels = save ? save->GetUpgradeBoostLevels(Enums::eUpgradeType::WEAPON, int(Weapon)) : 0;
    const float boost = upgrade * m_UpgradeBoostBulletDamageMuliplierCurve.Evaluate(float(boostLevels));
    // Recalculated on every pickup, revive and stage: a debug line, not the info log's.
    engine::log::Debug("Damage Upgrade Boost Multiplier = {}", boost);

    const float pickups = m_PickupBulletDamageMuliplierCurve.Evaluate(float(pickupsCollected));
    float damage = 0;
    if (m_LevelType == Enums::eLevelType::CONVOY) {
        cPlayer* player = Core::Player.Get();
        // The bonus is a flat 10 percent however many revives there were: base 10 with pickup
        // factor 1.5 and boost 1 gives 15, then 16.5, stored as 17.
        const bool revived = player && player->m_ReviveCount > 0;
        damage = m_PlayerConvoyBulletDamage * pickups * boost * (revived ? 1.1f : 1.0f);
    } else {
        damage = m_PlayerBaseBulletDamage * pickups * boost;
    }
    // Rounding up keeps a small positive product from becoming a bullet with zero damage.
    m_BulletDamage = int(std::ceil(damage));
}

void cPlayerWeapon::RefreshSecondaryAttackProgress(float progress) {
    if (!m_SecondaryWeapon.Get()) return;
    engine::MeshRenderer* renderer = m_SecondaryWeaponRenderer.Get();
    if (!renderer) return;
    // Clamped to 0..1, and a full charge is exactly 1.0, so the equality test that picks the
    // active colour is reliable.
    const float fill = progress < 0 ? 0.0f : std::min(progress, 1.0f);
    renderer->Overrides().SetColor("_BaseColor",
                                   fill == 1.0f ? m_SecondaryWeaponActiveColor : m_SecondaryWeaponProgressColor);
    // The bar's texture slides from offset 1 (empty) to 0 (full); an untextured
    // bar is darkened past the same share of its length instead.
    renderer->Overrides().SetVector("_BaseMap_ST", engine::Vec4(1, 1, 1 - fill, 0));
    // _Fill is a position along the mesh's local x: with bounds from -2 to 2 and a progress of
    // 0.25 it is -1, while the texture offset is 0.75.
    const engine::Bounds bounds = renderer->LocalBounds();
    renderer->Overrides().SetFloat("_Fill", bounds.min.x + fill * (bounds.max.x - bounds.min.x));
}

void cPlayerWeapon::ShowPlus1() {
    engine::Transform* at = m_Plus1Position.Get();
    combat::ShowEffect(Enums::eObjectType::PLUS_1_FX, at ? at->Position() : GetTransform().Position());
}

cPlayerSecondaryWeapon* cPlayerWeapon::GetSecondaryWeapon() const { return m_SecondaryWeapon.Get(); }

float cPlayerWeapon::GetDisplayDamage(int level) const {
    // Level 0 gives the base; with the defaults, level 10 gives 50 * 1.02^10, about 60.95. The
    // bullet damage does not use this figure.
    return m_DisplayDamage_Base * std::pow(m_DisplayDamage_LevelMultiplier, float(level));
}

// x is random on both sides of zero, z is always the full amplitude, and y is random or full as
// randomY says. A barrel kick passes false, so each shot pushes it by the same y and z with only
// sideways scatter.
engine::Vec3 cPlayerWeapon::RandomOffset(const engine::Vec3& amplitude, bool randomY) const {
    const float x = engine::random::Range(-amplitude.x, amplitude.x);
    const float y = randomY ? engine::random::Range(-amplitude.y, amplitude.y) : amplitude.y;
    return {x, y, amplitude.z};
}

void cPlayerWeapon::ShakeStep(float dt, bool shaking) {
    // The kinds size the timers by ShakeFrequency, which may be shorter than ShakeObjects; growing
    // them here keeps the index below in range.
    if (m_GunShakeTimers.size() < ShakeObjects.size()) m_GunShakeTimers.resize(ShakeObjects.size(), 0);
    for (size_t i = 0; i < ShakeObjects.size(); ++i) {
        engine::Transform* object = ShakeObjects[i].Get();
        if (!object) continue;
        m_GunShakeTimers[i] -= dt;
        if (m_GunShakeTimers[i] > 0) continue;
        const float frequency = i < ShakeFrequency.size() ? ShakeFrequency[i] : 0;
        // 20 moves per second give 0.05 s between moves; a missing or zero frequency gives 0, so
        // the part moves on every call.
        m_GunShakeTimers[i] = frequency > 0 ? 1 / frequency : 0;
        const engine::Vec3 origin = i < ShakeOriginPosition.size() ? ShakeOriginPosition[i] : engine::Vec3(0);
        const engine::Vec3 amplitude = i < ShakeAmplitude.size() ? ShakeAmplitude[i] : engine::Vec3(0);
        // The part's own position tells which half of the shake is due: at the origin it jumps
        // out, anywhere else it returns. The comparison has a tolerance because positions are
        // floats.
        const bool atOrigin = engine::math::SqrMagnitude(object->LocalPosition() - origin) < 1e-10f;
        object->SetLocalPosition(shaking && atOrigin ? origin + RandomOffset(amplitude, true) : origin);
    }
}

void cPlayerWeapon::EmitSmoke(const std::vector<engine::Ref<engine::ParticleSystem>>& emitters) {
    for (const auto& emitter : emitters)
        if (engine::ParticleSystem* system = emitter.Get()) system->Emit(engine::random::Cosmetic().Range(1, 3));
}

void cPlayerWeapon::EmitAll(const std::vector<engine::Ref<engine::ParticleSystem>>& emitters, int count) {
    for (const auto& emitter : emitters)
        if (engine::ParticleSystem* system = emitter.Get()) system->Emit(count);
}
