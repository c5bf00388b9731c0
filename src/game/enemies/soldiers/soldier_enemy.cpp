/*
 * Turns a hit on a soldier into feedback, damage and a reaction of the body. Hit hands the hit to
 * TakeHit, which ends by lowering the HP, and then asks IsAlive a second time to choose between
 * flinching and the death flash, so the damage has to land before that question. Freezing slows
 * the animation and tints the body through the same call that later undoes both. ShowDeathEffects
 * weighs a running kill shot against the destruction setting to decide which parts of the death
 * are shown.
 */
#include "game/enemies/soldiers/soldier_enemy.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/level/level.h"
#include "game/flow/slowmotion/slow_motion_manager.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cSoldierEnemy)

using engine::haptics::Pattern;
using Enums::eObjectType;

namespace {
constexpr float kHitRecoilSeconds = 0.5f;
constexpr float kDefaultHeadshotMultiplier = 3;
constexpr float kDeathBurstScale = 2;

float HeadshotMultiplier() {
    cPlayerWeapon* weapon = enemies::StageWeapon();
    return weapon ? weapon->m_HeadshotMultiplier : kDefaultHeadshotMultiplier;
}
}  // namespace

void cSoldierEnemy::Describe(engine::Fields<cSoldierEnemy>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_Animator", &cSoldierEnemy::m_Animator);
}

void cSoldierEnemy::Hit(int damage, bool headshot, bool playerInflicted) {
    // Hits on a soldier already dead end here, so they bring no sound, marker or headshot count.
    if (!IsAlive()) return;
    TakeHit(damage, headshot, playerInflicted);
    if (IsAlive()) {
        if (engine::Animator* animator = Animator()) animator->SetTrigger("TakeDamage");
        StartHitPulse();
        // Each survived hit sets the full half second again; recoils do not add up.
        m_HitRecoilTimer = kHitRecoilSeconds;
    } else if (enemies::SlowmoAndDestruction()) {
        StartDeathFlash();
    }
}

void cSoldierEnemy::TakeHit(int damage, bool headshot, bool playerInflicted) {
    if (playerInflicted)
        if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->TargetHit();
    if (headshot) {
        if (playerInflicted) {
            if (cLevel* level = Core::Level.Get()) level->RegisterHeadshot();
            engine::haptics::Play(enemies::SlowmoAndDestruction() ? Pattern::Success : Pattern::HeavyImpact);
        }
        sfx::Play(cAudioManager::Sound::HEADSHOT);
        // The bonus applies to every headshot, whoever inflicted it. The product is cut toward
        // zero: 5 damage at a multiplier of 1.5 becomes 7, and with no stage weapon the fallback
        // of 3 makes it 15.
        damage = int(std::trunc(float(damage) * HeadshotMultiplier()));
    } else {
        sfx::Play(HitSound());
        if (playerInflicted)
            engine::haptics::Play(enemies::SlowmoAndDestruction() ? Pattern::HeavyImpact : Pattern::MediumImpact);
    }
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
}

void cSoldierEnemy::SetFrozen(bool freeze) {
    cEnemy::SetFrozen(freeze);
    const cSettings* settings = Core::Settings.Get();
    float slowdown = settings ? settings->m_IceSlowdown : 0.5f;
    if (engine::Animator* animator = Animator()) animator->SetFloat("AnimationSpeed", freeze ? slowdown : 1.0f);
    // Without settings a frozen soldier still slows to half speed but keeps the plain white tint.
    SetBaseColor(freeze && settings ? settings->m_IceColor : engine::Color(1, 1, 1, 1));
}

void cSoldierEnemy::ShowElectricShockFX() {
    if (!m_SkinnedMesh) {
        engine::log::Error("SKINNED MESH NOT ASSIGNED! ({})", GetObject().Name());
        return;
    }
    enemies::ShowShockOn(*m_SkinnedMesh.Get(), GetTransform().Position());
}

void cSoldierEnemy::ShowDeathEffects() {
    PutOnDeathMaterial();
    const cSlowMotionManager* slowMotion = Core::SlowMotionManager.Get();
    bool killShotRunning = slowMotion && slowMotion->IsSlowMotionActive();
    bool scrapAllowed = !killShotRunning || ScrapIconDuringKillShot();
    if (scrapAllowed) enemies::MaybeShowScrap(GetTransform().Position());
    if (enemies::SlowmoAndDestruction()) {
        // A running kill shot leaves out this burst, while the cry and the plus-one still follow.
        if (!killShotRunning)
            combat::ShowEffect(eObjectType::ENEMY_DEATH_FX, GetTransform().Position(), kDeathBurstScale);
        if (DeathBurstSound()) sfx::Play(cAudioManager::Sound::ENEMY_DEATH);
        enemies::MaybeShowPlus1();
    }
    m_IceTimer = 0;
}
