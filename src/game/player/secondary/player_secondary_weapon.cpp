/*
 * What the launchers have in common: the damage multiplier fixed at creation, the raised and
 * stowed states, the ballistics of a throw and the emptying of the charge. Activate raises the
 * launcher and sets m_SecondaryWeaponActive; the base Fire does nothing, so a kind that overrides
 * it must see to clearing that flag and the charge itself. Throwing kinds pass the result of
 * GetLaunchForce through ClampLaunchSpeed before they use it. A kind that overrides OnCreate has
 * to call this one, or its multiplier stays at 1.
 */
#include "game/player/secondary/player_secondary_weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/common/curve_field.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/stats/game_stats.h"
#include "game/player/weapons/player_weapon.h"
#include "game/player/weapons/player_weapon_manager.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cPlayerSecondaryWeapon)

void cPlayerSecondaryWeapon::Describe(engine::Fields<cPlayerSecondaryWeapon>& fields) {
    fields.Add("m_SecondaryWeapon", &cPlayerSecondaryWeapon::m_SecondaryWeapon);
    fields.Add("m_SecondaryWeaponAnimator", &cPlayerSecondaryWeapon::m_SecondaryWeaponAnimator);
    fields.Add("m_SecondaryWeaponSpawnPoint", &cPlayerSecondaryWeapon::m_SecondaryWeaponSpawnPoint).Required();
    fields.Add("m_Renderers", &cPlayerSecondaryWeapon::m_Renderers);
    fields.Add("m_UpgradeBoostDamageMuliplierCurve", &cPlayerSecondaryWeapon::m_UpgradeBoostDamageMuliplierCurve);
    fields.Add("m_DisplayDamage_Base", &cPlayerSecondaryWeapon::m_DisplayDamage_Base);
    fields.Add("m_DisplayDamage_LevelMultiplier", &cPlayerSecondaryWeapon::m_DisplayDamage_LevelMultiplier);
}

namespace {
// The launchers' gold look while the triple gatling is carried.
const engine::Color kTripleGatlingTint{0.9019608f, 0.6470588f, 0.2666667f, 1};
}  // namespace

void cPlayerSecondaryWeapon::OnCreate() {
    const cSettings* settings = Core::Settings.Get();
    const SaveData::cSaveDataManager* save = Core::SaveDataManager.Get();
    const float upgrade = settings ? settings->GetUpgradeDamageMultiplier() : 1.0f;
    // Without save data the boost counts as level 0, where the content check demands a curve value
    // of 1, so the upgrade factor alone remains.
    const int boostLevels =
        save ? save->GetUpgradeBoostLevels(Enums::eUpgradeType::SECONDARY_WEAPON, int(m_SecondaryWeapon)) : 0;
    m_DamageMultiplier = upgrade * m_UpgradeBoostDamageMuliplierCurve.Evaluate(float(boostLevels));

    const cPlayerWeaponManager* manager = Core::PlayerWeaponManager.Get();
    // This return skips just the tint, so anything that applies to all guns belongs above it.
    if (!manager || manager->EquippedWeaponType() != int(Enums::ePlayerWeapon::TRIPLE_GATLING)) return;
    for (const auto& rendererRef : m_Renderers)
        if (engine::MeshRenderer* renderer = rendererRef.Get())
            renderer->Overrides().SetColor("_BaseColor", kTripleGatlingTint);
}

void cPlayerSecondaryWeapon::Activate() {
    SetTrigger(m_AnimID_SecondaryActivate);
    m_SecondaryWeaponActive = true;
    // An earlier shot may have left the spawn point turned by LookAt; this lines it up with its
    // parent again.
    if (engine::Transform* spawn = m_SecondaryWeaponSpawnPoint.Get()) spawn->SetLocalEulerAngles(engine::Vec3(0));
    sfx::Play(cAudioManager::Sound::SECONDARY_EQUIPPED);
}

void cPlayerSecondaryWeapon::SecondaryWeaponDeactivate() {
    SetTrigger(m_AnimID_SecondaryDeactivate);
    m_SecondaryWeaponActive = false;
}

// Growth is compound: with the defaults, level 0 shows 50 and level 10 shows 50 * 1.02^10, about
// 60.95.
float cPlayerSecondaryWeapon::GetDisplayDamage(int level) const {
    return m_DisplayDamage_Base * std::pow(m_DisplayDamage_LevelMultiplier, float(level));
}

engine::Vec3 cPlayerSecondaryWeapon::GetLaunchForce(const engine::Vec3& from, const engine::Vec3& to, float gravity) {
    constexpr float kTan30 = 0.57735026f;
    constexpr float kInvCos30 = 1.1547005f;
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float h = from.y - to.y;
    // The throw falls under 3.5 g, so its half is 1.75 g.
    const float speed = kInvCos30 * std::sqrt(d * d * 1.75f * gravity / (h + d * kTan30));
    // A target above the 30 degree line makes the root negative (NaN), and one exactly on it
    // divides by zero. Both give the zero vector.
    if (std::isnan(speed) || std::isinf(speed)) return engine::Vec3(0);
    const engine::Vec3 launch(0, 0.5f * speed, 0.8660254f * speed);
    const engine::Vec3 flat(dx, 0, dz);
    float angle = 0;
    if (d >= 1e-15f) {
        // Rounding can push the ratio just past 1, where acos would return NaN. As acos knows no
        // side, the sign comes from x: dx = 3, dz = 0 gives a quarter turn towards +x.
        const float cosine = std::clamp(dz / d, -1.0f, 1.0f);
        angle = std::acos(cosine) * (to.x > from.x ? 1.0f : -1.0f);
    }
    // A turn about world up by angle (radians): +x is clockwise seen from above.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {launch.z * s, launch.y, launch.z * c};
}

engine::Vec3 cPlayerSecondaryWeapon::ClampLaunchSpeed(const engine::Vec3& velocity) {
    constexpr float kMin = 20;
    constexpr float kMax = 75;
    const float length = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z);
    if (length <= 0) return velocity;
    // Scaling keeps the direction: a length of 100 is multiplied by 0.75, one of 10 by 2. A throw
    // changed here no longer lands exactly on its target.
    if (length > kMax) return velocity * (kMax / length);
    if (length < kMin) return velocity * (kMin / length);
    return velocity;
}

void cPlayerSecondaryWeapon::SetTrigger(const char* trigger) {
    if (engine::Animator* animator = m_SecondaryWeaponAnimator.Get()) animator->SetTrigger(trigger);
}

void cPlayerSecondaryWeapon::LookAt(const engine::Vec3& point) {
    if (engine::Transform* spawn = m_SecondaryWeaponSpawnPoint.Get()) spawn->LookAt(point);
}

void cPlayerSecondaryWeapon::ResetCharge() {
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->RefreshSecondaryAttackProgress(0);
    if (cPlayerWeapon* gun = GetObject().GetComponentInParent<cPlayerWeapon>()) gun->RefreshSecondaryAttackProgress(0);
    if (cGameStats* stats = Core::GameStats.Get()) {
        stats->ResetStat(cGameStats::eStat::SECONDARY_ATTACK_KILLS);
        stats->ResetStat(cGameStats::eStat::SECONDARY_ATTACK_HITS);
        stats->ResetStat(cGameStats::eStat::SECONDARY_ATTACK_HEADSHOTS);
    }
}

void cPlayerSecondaryWeapon::Buzz() { engine::haptics::Play(engine::haptics::Pattern::Success); }

// Rounding up keeps fractions from being lost: a multiplier of 1.5 on 25 gives 37.5 and so 38.
int cPlayerSecondaryWeapon::ScaledDamage(float damage) const { return int(std::ceil(m_DamageMultiplier * damage)); }
