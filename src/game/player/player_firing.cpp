// The firing half of the player: the shot while the finger is down, the
// magazine and the level's ammunition limit, fire rate and damage, pickups,
// and the hit points with regeneration, death and revive.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/core/stats/game_stats.h"
#include "game/enemies/enemy.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/player/carriers/player_helicopter.h"
#include "game/player/combat/hp.h"
#include "game/player/input/player_input.h"
#include "game/player/player.h"
#include "game/player/secondary/player_secondary_weapon.h"
#include "game/player/structures/structure.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/bullets/special_bullets_screen.h"
#include "quenlo/quenlo.h"

namespace {
// Without a manager each test counts as off.
bool AbActive(cABManager::eABs ab) {
    const cABManager* manager = Core::ABManager.Get();
    return manager && manager->IsABActive(ab);
}

// Falls back to default-built settings while none are registered, so callers need no null check.
// The defaults are static, which keeps the returned reference valid after the call.
const cSettings& Settings() {
    static const cSettings defaults;
    const cSettings* settings = Core::Settings.Get();
    return settings ? *settings : defaults;
}

void SetGameState(cGameManager::eState state) {
    if (cGameManager* game = Core::GameManager.Get()) game->SetState(state);
}

// Without a game manager this is false, and Hit then ignores the damage.
bool InGameplay() {
    const cGameManager* game = Core::GameManager.Get();
    return game && game->GetState() == cGameManager::eState::GAMEPLAY;
}
}  // namespace

// The cooldown counts down only while aiming, so letting go freezes the wait instead of finishing
// it. At most one shot leaves per frame, because the cooldown is set afresh after it: with the
// initial 1/7 s and 60 frames a second, the next shot comes nine frames later, after about 0.15 s.
void cPlayer::FireStep(bool aiming) {
    const float dt = engine::Time::Delta();
    if (aiming) {
        // The wait is refilled on each aiming frame, so the first shot after a reload comes a full
        // cooldown later.
        if (m_Ammo <= 0)
            m_FireCooldown = m_FireCooldownDuration;  // an empty magazine holds fire
        else
            m_FireCooldown -= dt;
        if (m_FireCooldown <= 0) {
            // The magazine is used up here only under this test. The page opens on the step from 1
            // to 0, and the hold above keeps an empty magazine from opening it again.
            if (AbActive(cABManager::eABs::RELOAD)) {
                --m_Ammo;
                HudAmmo();
                if (m_Ammo == 0) ShowReloadPage();
            }
            if (AbActive(cABManager::eABs::AMMO_LIMIT)) {
                --m_AmmoLimit;
                // Below zero means the limit was already spent before this shot: 0 goes to -1, is
                // put back to 0 and counts as one dry click. With m_OutOfAmmoShots at 3, counts 1
                // and 2 still click and count 3 starts the shrug.
                if (m_AmmoLimit < 0) {
                    m_AmmoLimit = 0;
                    ++m_OutOfAmmoClicks;
                }
                RefreshAmmoLimit();
                if (m_AmmoLimit == 0) {
                    // A dry shot: the click, and after enough of them the shrug.
                    if (m_OutOfAmmoClicks < Settings().m_OutOfAmmoShots) {
                        sfx::Play(cAudioManager::Sound::GUN_OUT_OF_AMMO);
                    } else {
                        if (engine::Animator* animator = m_Animator.Get()) {
                            animator->SetBool(m_AnimID_Shrug, true);
                            // Unscaled time lets the shrug play even if game time is slowed or
                            // stopped. SetAmmoLimit undoes both animator changes.
                            animator->SetUpdateMode(engine::eAnimatorUpdateMode::UNSCALED_TIME);
                        }
                        SetGameState(cGameManager::eState::OUT_OF_AMMO);
                    }
                    // Dry clicks keep the pace of the gun instead of sounding on each frame.
                    m_FireCooldown = m_FireCooldownDuration;
                    return;
                }
            }
            if (cGameStats* stats = Core::GameStats.Get())
                stats->IncreaseStat(cGameStats::eStat::AMMO_USED_CURRENT_LEVEL, 1);
            // The round is spent and counted before the ray is cast; when the ray meets nothing,
            // the weapon does not fire but the cooldown still starts.
            engine::Vec3 hitPoint(0);
            if (CentreRay(hitPoint))
                if (cPlayerWeapon* weapon = StageWeapon()) weapon->Fire(hitPoint, GetBulletType());
            m_FireCooldown = m_FireCooldownDuration;
        }
    }
    // The weapon is told about frames without aiming too, and regeneration does not depend on the
    // finger.
    if (cPlayerWeapon* weapon = StageWeapon()) weapon->WeaponUpdate(aiming);
    Regenerate(dt);
}

Enums::eObjectType cPlayer::GetBulletType() const {
    // Under the special-bullets test the page's choice wins, when there is one.
    const cABManager* ab = Core::ABManager.Get();
    const cSpecialBulletsScreen* bullets = cSpecialBulletsScreen::Instance.Get();
    if (ab && bullets && ab->IsABActive(cABManager::eABs::ANDROID_SPECIAL_BULLETS)) {
        const int chosen = bullets->GetBulletType();
        // -1 means the page has no choice, and the player's own bullet type is used.
        if (chosen != -1) return Enums::eObjectType(chosen);
    }
    return m_BulletType;
}

// Works in two stages: a hit starts the delay, and only when the delay runs out does healing
// become active. With the timer at 0 and healing inactive, nothing happens until the next hit.
void cPlayer::Regenerate(float dt) {
    if (m_RegenDelayTimer > 0) {
        m_RegenDelayTimer -= dt;
        if (m_RegenDelayTimer <= 0) {
            m_RegenDelayTimer = 0;
            m_RegenActive = true;
        }
    }
    if (!m_RegenEnabled || !m_RegenActive) return;
    cHP* hp = m_HP.Get();
    if (!hp) return;
    // Hit points are whole numbers, so the fraction is carried over between frames. At 10 points a
    // second and a 0.25 s frame, 2.5 heals 2 and keeps 0.5; the next frame reaches 3.0 and heals
    // 3.
    m_RegenCumulativeAmount += Settings().m_HealthRegenPerSecond * dt;
    const int whole = int(m_RegenCumulativeAmount);
    m_RegenCumulativeAmount -= float(whole);
    if (whole >= 1) hp->IncreaseHP(whole);
    if (hp->IsMaxHP()) {
        m_RegenActive = false;
        // Drops the leftover fraction, so the next healing starts from zero.
        m_RegenCumulativeAmount = 0;
    }
}

// Call this after a change of stage weapon, level type or pickups. It turns shots per second into
// seconds per shot, so a rate of 4 gives 0.25 s. A cooldown already running keeps its old length.
void cPlayer::RecalculatePlayerStats() {
    cPlayerWeapon* weapon = StageWeapon();
    if (!weapon) return;
    using Enums::eLevelType;
    float rate = 0;
    switch (m_LevelType) {
        case eLevelType::HELICOPTER:
        case eLevelType::AIR_FIGHT:
        case eLevelType::CAR_CHASE:
        case eLevelType::BASE_ASSAULT:
            rate = weapon->m_PlayerHelicopterFireRate;
            break;
        case eLevelType::CONVOY:
            rate = weapon->m_PlayerConvoyFireRate;
            break;
        default:
            // Only these level types scale the rate by the pickups collected; the carrier types
            // above use a fixed rate.
            rate = weapon->m_PlayerBaseFireRate *
                   weapon->m_PickupFireRateMuliplierCurve.Evaluate(float(m_PickupsCollected));
            break;
    }
    // A rate of 0 (a broken curve) would divide by zero: hold fire instead.
    m_FireCooldownDuration = rate > 0 ? 1 / rate : 1e9f;
    weapon->RecalculateGunStats(m_PickupsCollected);
}

// A health pickup ignores pickupValue: the amount comes from the settings of the active difficulty
// test, the late-game one winning if both are on. With neither on, it heals nothing.
void cPlayer::PickupCollected(Enums::eObjectType type, int pickupValue) {
    if (type == Enums::eObjectType::PICKUP_HP) {
        int heal = 0;
        if (AbActive(cABManager::eABs::LATE_GAME_DIFFICULTY))
            heal = Settings().m_LateGameDifficulty_HPPickupHealAmount;
        else if (AbActive(cABManager::eABs::HARDER_DIFFICULTY))
            heal = Settings().m_HarderDifficulty_HPPickupHealAmount;
        if (heal > 0)
            if (cHP* hp = m_HP.Get()) hp->IncreaseHP(heal);
    } else if (type == Enums::eObjectType::PICKUP_FIRERATE) {
        m_PickupsCollected += pickupValue;
        RecalculatePlayerStats();
    }
}

// The other overloads pass through here. The source may be null, and it is used only for the
// overlay.
void cPlayer::Hit(int damage, engine::Transform* source) {
    if (!InGameplay()) return;
    HudHitOverlay(source);
    sfx::Play(cAudioManager::Sound::PLAYER_GRUNT);
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    // Each hit stops healing and starts the full delay again, so steady fire keeps regeneration
    // off.
    m_RegenActive = false;
    m_RegenDelayTimer = Settings().m_HealthRegenDelay;
    if (AbActive(cABManager::eABs::SLOWMO_AND_DESTRUCTION))
        if (cCameraManager* cameras = Core::CameraManager.Get())
            if (cVCam* shooting = cameras->TryGetVCam(Enums::eCameraType::SHOOTING))
                shooting->SetShake(damage < 10 ? 0.25f : 0.15f, 25, 0.15f);
}

void cPlayer::Hit(int damage, cStructure* structure) {
    // The damage has to come first, because TrackKilledBy reads the hit points left after it.
    Hit(damage, structure ? &structure->GetTransform() : nullptr);
    TrackKilledBy("STRUCTURE");
}

void cPlayer::Hit(int damage, cEnemy* enemy) {
    Hit(damage, enemy ? &enemy->GetTransform() : nullptr);
    TrackKilledBy(enemy ? std::string(engine::EnumName(enemy->m_EnemyType)) : std::string());
}

// Reports a cause only when the hit points stand at exactly 0; a hit that is survived sends
// nothing.
void cPlayer::TrackKilledBy(const std::string& cause) {
    const cHP* hp = m_HP.Get();
    if (!hp || hp->GetHP() != 0) return;
    quenlo::Quenlo::TrackCustomEvent("KilledBy:" + cause);
}

void cPlayer::Death() {
    if (cPlayerWeapon* weapon = StageWeapon()) weapon->SetPowerupEffect(false);
    if (engine::Animator* animator = m_Animator.Get()) animator->SetTrigger(m_AnimID_Death);
    // Once the state is DEAD, InGameplay fails and Hit drops further damage.
    SetGameState(cGameManager::eState::DEAD);
    sfx::Play(cAudioManager::Sound::PLAYER_DEATH);
}

// Restores fire rate, ammunition and hit points before the component and its input are switched on
// again, so the first frame of play sees fresh values.
void cPlayer::Revive() {
    ++m_ReviveCount;
    RecalculatePlayerStats();
    m_Ammo = Settings().m_MaxAmmo;
    SetAmmoLimit();
    if (cHP* hp = m_HP.Get()) hp->Spawn(Settings().m_PlayerHP);
    // Clears a delay left from before the death; regeneration then waits for a new hit.
    m_RegenActive = false;
    m_RegenDelayTimer = 0;
    SetEnabled(true);
    if (cPlayerInput* input = m_Input.Get()) input->StartGame();
    if (engine::Animator* animator = m_Animator.Get()) {
        // A death trigger still pending could otherwise pull the animator back into the death
        // animation.
        animator->ResetTrigger(m_AnimID_Death);
        if (animator->HasState("Rifle Aiming Idle")) animator->Play("Rifle Aiming Idle");
    }
    if (m_RunInterrupted) {
        // Died in mid-run: the run to the current stage starts again.
        m_RunInterrupted = false;
        StartRun();
    } else {
        // The crosshair is switched on here only when no run has to be resumed.
        SetCrosshair(true);
    }
    if (m_LevelType == Enums::eLevelType::HELICOPTER)
        if (cLevel* level = Core::Level.Get())
            if (cPlayerHelicopter* helicopter = level->m_PlayerHelicopter.Get()) helicopter->Revive();
}

// Refills the limit and ends the out-of-ammunition state set up by FireStep: shrug, unscaled
// animation and click count. It also clears m_InputDown, so a press held until now no longer
// counts.
void cPlayer::SetAmmoLimit() {
    if (engine::Animator* animator = m_Animator.Get()) {
        animator->SetBool(m_AnimID_Shrug, false);
        animator->SetUpdateMode(engine::eAnimatorUpdateMode::NORMAL);
    }
    m_OutOfAmmoClicks = 0;
    m_AmmoLimit = m_AmmoLimitMax = Settings().GetAmmoLimit();
    RefreshAmmoLimit();
    m_InputDown = false;
}

// Both numbers grow by the same amount, so the rounds already used stay the same: 20 of 100 plus
// 50 becomes 70 of 150.
void cPlayer::IncreaseAmmoLimit(int amount) {
    m_AmmoLimit += amount;
    m_AmmoLimitMax += amount;
    RefreshAmmoLimit();
}

// Sets the magazine rather than adding to it. The perfect flag matters only when the player made
// the reload; an automatic one gives m_MaxAmmo.
void cPlayer::Reload(bool playerInput, bool perfect) {
    const cSettings& settings = Settings();
    m_Ammo = !playerInput ? settings.m_MaxAmmo : perfect ? settings.m_MaxAmmoPerfect : settings.m_MaxAmmoGood;
    HudAmmo();
}

// Changes neither the HUD text nor the page; FireStep then holds fire until m_Ammo is raised
// again.
void cPlayer::RemoveAmmo() { m_Ammo = 0; }

// False as well when the stage has no weapon or the weapon has no secondary.
bool cPlayer::SecondaryWeaponRaised() const {
    const cPlayerWeapon* weapon = StageWeapon();
    const cPlayerSecondaryWeapon* secondary = weapon ? weapon->GetSecondaryWeapon() : nullptr;
    return secondary && secondary->m_SecondaryWeaponActive;
}
