/*
 * Switches the widgets of the level display between the phases of play and passes game values on
 * to them. OnStartShowing puts everything into the state before play, LevelStart and Revive bring
 * up the bars and ammunition widgets, and LevelEnd takes most of them down again. The level type
 * stored along the way decides which bar SetProgressBar fills, so it has to be current before
 * progress arrives. Ammunition widgets appear only under their A/B tests. Widgets and singletons
 * are checked before use, so a scene may leave references empty.
 */
#include "game/ui/hud/gameplay_screen.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/events/headshot/hud/headshot_event_game_counter.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/stages/stage.h"
#include "game/player/player.h"
#include "game/player/weapons/player_weapon.h"
#include "game/ui/animators/ui_auto_tweens.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/hud/offscreen_indicator_ui.h"
#include "game/ui/title/ui_hand.h"

ENGINE_REGISTER_COMPONENT(cGameplayScreen)

using Enums::eLevelType;
using hud::SetActive;
using eState = cGameManager::eState;

namespace {
eState GameState() {
    auto* manager = Core::GameManager.Get();
    // Without a manager the state reads as LOADING, so tests for GAMEPLAY, AMMO_REFILL and
    // LEVEL_COMPLETE all fail.
    return manager ? manager->GetState() : eState::LOADING;
}

eLevelType RunningLevelType() {
    auto* level = Core::Level.Get();
    // A missing level or missing data counts as NORMAL, which selects the ordinary progress bar.
    return level && level->m_LevelData ? level->m_LevelData->m_LevelType : eLevelType::NORMAL;
}

int MissionIndex() {
    auto* save = Core::SaveDataManager.Get();
    return save ? save->GetMissionIndex() : 0;
}

using hud::Settings;
}  // namespace

void cGameplayScreen::OnAwake() {
    Core::GameplayScreen = this;
    m_IndicatorGroup.Initialise(m_IndicatorTemplate.Get());
    SetActive(m_SpecialWaveWarningHolder, false);
    SetActive(m_AmmoLimitSpecialWaveWarningHolder, false);
    SetActive(m_MissionInfoHolder, false);
    SetActive(m_MissionComplete, false);
    SetActive(m_TapToPlayText, false);
    SetActive(m_SettingsButton, false);
    if (auto* button = m_AmmoButton.Get()) button->OnClick().Add([this] { AmmoButtonPressed(); });
    if (auto* button = m_RefillButton.Get()) button->OnClick().Add([this] { RefillButtonPressed(); });
}

void cGameplayScreen::OnActivate() {
    // The sizes are measured on the first activation only; later ones keep them and leave the
    // overlays alone.
    if (m_SizesTaken) return;
    m_SizesTaken = true;
    if (auto* root = m_RootTransformRect.Get()) m_UIScreenSize = root->Size();
    engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    m_ScreenSize = {float(screen.x), float(screen.y)};
    hud::SetAlpha(m_HitOverlay, 0);
    hud::SetAlpha(m_ImpactOverlay, 0);
}

void cGameplayScreen::OnStartShowing() {
    if (GameState() == eState::AMMO_REFILL) return;  // back from a refill video: leave everything as it was
    m_LevelType = RunningLevelType();
    ClearHitFeedback();
    SetActive(m_MissionInfoHolder, false);
    SetActive(m_MissionComplete, false);
    auto* level = Core::Level.Get();
    if (auto* text = m_ObjectiveText.Get(); text && level && level->m_LevelData)
        text->SetText(Localization::GetTranslation(level->m_LevelData->m_LevelTitle));
    SetActive(m_FTUEHandHolder, true);
    if (auto* animator = m_FTUEHandAnimator.Get()) animator->SetTrigger("HoldInfinite");
    if (auto* pulse = m_TriggerOverlay.Get()) pulse->SetEnabled(false);
    bool normalBar = m_LevelType != eLevelType::CONVOY && m_LevelType != eLevelType::BOSS;
    // The ordinary bar shows here only if play is already running. Convoy and boss levels have
    // bars of their own, which stay hidden until OnMissionInfoComplete.
    SetActive(m_ProgressBar, GameState() == eState::GAMEPLAY && normalBar);
    SetActive(m_DestructionBar, false);
    SetActive(m_BossHPBar, false);
    // Back to red, because SetProgressBar turns the fill green at the end of a convoy and nothing
    // else here resets it.
    if (auto* fill = m_DestructionFill.Get()) fill->SetColor({1, 0, 0, 1});
    SetActive(m_HardPathIndicator, false);
    SetActive(m_HPBar, false);
    if (Settings().m_RemoveEnemyIndicators) SetActive(m_IndicatorsHolder, false);
    // Both the target and the visible alpha are cleared, so a scope left over from the last level
    // neither shows nor stays requested.
    m_ScopeAlphaTarget = 0;
    hud::SetAlpha(m_Scope, 0);
    SetActive(m_TapToPlayText, true);
    // The settings shortcut appears on the first mission only, where the index is 0.
    SetActive(m_SettingsButton, MissionIndex() == 0);
    SetActive(m_PauseButton, true);
    SetActive(m_AmmoButton, false);
    SetActive(m_AmmoLimitHolder, false);
    SetActive(m_BulletsHolder, false);
    SetActive(m_RefillButton, false);
    SetActive(m_AmmoLimitRVHolder, false);
    SetActive(m_SecondaryAttackReleaseText, false);
    if (auto* counter = headshotCounter.Get()) {
        const auto* ab = Core::ABManager.Get();
        const auto* saves = Core::SaveDataManager.Get();
        // The counter stays hidden unless the test is active and the saved event is active, has a
        // race running and is marked as played. Missing managers therefore hide it too.
        bool racing = false;
        if (ab && saves && ab->IsABActive(cABManager::eABs::HEADSHOT_EVENT)) {
            const auto& event = saves->SaveData().headshotEventSaveData;
            racing = event.eventActive && event.raceActive && event.isPlayed;
        }
        counter->GetObject().SetActive(racing);
    }
}

void cGameplayScreen::ShowLevelBars() {
    // Read again because the level may have changed since the page was shown. The boss and convoy
    // bars go off here and come back through OnMissionInfoComplete, which relies on this type.
    m_LevelType = RunningLevelType();
    SetActive(m_HPBar, true);
    SetActive(m_ProgressBar, m_LevelType != eLevelType::CONVOY && m_LevelType != eLevelType::BOSS);
    SetActive(m_DestructionBar, false);
    SetActive(m_BossHPBar, false);
}

void cGameplayScreen::ClearHitFeedback() {
    hud::SetAlpha(m_HitOverlay, 0);
    hud::SetAlpha(m_HitDirection, 0);
}

void cGameplayScreen::LevelStart() {
    SetHand(true);
    SetActive(m_PauseButton, true);
    ShowLevelBars();
    SetActive(m_MissionInfoHolder, true);
    int index = MissionIndex();
    // The index counts from 0: on index 4 the texts read 5 and 6.
    if (auto* text = m_CurrentLevelText.Get()) text->SetText(engine::Format("{0}", index + 1));
    if (auto* text = m_NextLevelText.Get()) text->SetText(engine::Format("{0}", index + 2));
    ClearHitFeedback();
    if (auto* pulse = m_TriggerOverlay.Get()) pulse->SetEnabled(false);
    SetAmbientActive(true);
    SetActive(m_TapToPlayText, false);
    SetActive(m_SettingsButton, false);
    // The weapon is reached through level and stage, either of which may be missing; the normal
    // crosshair is then used. The two sets of parts get opposite states, so they never show
    // together.
    bool shotgun = false;
    auto* level = Core::Level.Get();
    auto* stage = level ? level->m_CurrentStage.Get() : nullptr;
    if (auto* weapon = stage ? stage->m_PlayerWeapon.Get() : nullptr)
        shotgun = weapon->Weapon == Enums::ePlayerWeapon::SHOTGUN;
    for (auto& part : m_ShotgunCrosshairGameObjects) SetActive(part, shotgun);
    for (auto& part : m_NormalCrosshairGameObjects) SetActive(part, !shotgun);
    // A level starts with a full magazine on display, whereas Revive shows what the player has
    // left.
    ShowAmmoWidgets(Settings().m_MaxAmmo);
    m_AmmoLimitEnableRefill = 0;
}

// The two tests are independent, so either widget can show alone. The magazine count is passed in,
// while the limit is requested from the player, who holds it.
void cGameplayScreen::ShowAmmoWidgets(int magazine) {
    if (ABActive(cABManager::eABs::RELOAD)) {
        SetActive(m_AmmoButton, true);
        RefreshAmmoText(magazine);
    }
    if (ABActive(cABManager::eABs::AMMO_LIMIT)) {
        SetActive(m_AmmoLimitHolder, true);
        if (auto* player = Core::Player.Get()) player->RefreshAmmoLimit();
    }
}

// Besides the bars, a revive sets the start-of-play widgets as a level start
// does: the start hint and settings shortcut go, the ammunition count shows.
void cGameplayScreen::Revive() {
    ShowLevelBars();
    // ShowLevelBars has just hidden the boss and convoy bars; this delayed call brings back the
    // one that fits the level.
    Invoke("OnMissionInfoComplete", 1, [this] { OnMissionInfoComplete(); });
    ClearHitFeedback();
    if (auto* pulse = m_TriggerOverlay.Get()) pulse->SetEnabled(false);
    SetAmbientActive(true);
    SetActive(m_TapToPlayText, false);
    SetActive(m_SettingsButton, false);
    auto* player = Core::Player.Get();
    int magazine = player ? player->GetAmmo() : Settings().m_MaxAmmo;
    ShowAmmoWidgets(magazine);
    auto* level = Core::Level.Get();
    // The split-path reward outlasts a revive, so its marker is shown again.
    if (level && level->m_AwardSplitPathsReward) ShowHardPathIndicator();
}

void cGameplayScreen::LevelEnd() {
    SetActive(m_AmmoLimitHolder, false);
    SetActive(m_AmmoButton, false);
    SetAmbientActive(false);
    ClearHitFeedback();
    // The frame goes off at once here, unlike in SetHPBar, which lets the running pulse finish.
    if (auto* frame = m_LowHealthFrame.Get()) frame->SetEnabled(false);
    m_LowHealthFrameEnabled = false;
    SetActive(m_PauseButton, false);
    SetActive(m_BossHPBar, false);
    // The banner is for a completed level only; a level that ends in another state gets none.
    if (GameState() == eState::LEVEL_COMPLETE) SetActive(m_MissionComplete, true);
}

void cGameplayScreen::OnMissionInfoComplete() {
    // The state is read when the call lands, not when it was queued. If play has stopped
    // meanwhile, both bars are set hidden.
    bool playing = GameState() == eState::GAMEPLAY;
    SetActive(m_BossHPBar, playing && m_LevelType == eLevelType::BOSS);
    SetActive(m_DestructionBar, playing && m_LevelType == eLevelType::CONVOY);
}

void cGameplayScreen::SetProgressBar(float unitPercentage) {
    // Only the bar of the current level type moves. A convoy bar also turns green on reaching 1
    // and keeps that colour until the page is next shown.
    if (m_LevelType == eLevelType::BOSS) {
        if (auto* bar = m_BossHPBar.Get()) bar->SetValue(unitPercentage);
    } else if (m_LevelType == eLevelType::CONVOY) {
        if (auto* bar = m_DestructionBar.Get()) bar->SetValue(unitPercentage);
        if (auto* fill = m_DestructionFill.Get(); fill && unitPercentage >= 1) fill->SetColor({0, 1, 0, 1});
    } else if (auto* bar = m_ProgressBar.Get()) {
        bar->SetValue(unitPercentage);
    }
}

void cGameplayScreen::SetHPBar(float unitPercentage) {
    auto* bar = m_HPBar.Get();
    // The old value must be compared before SetValue overwrites it. A drop from 0.8 to 0.5
    // restarts the 0.25 delay of the trailing bar, while healing or an unchanged value leaves the
    // delay alone.
    if (bar && unitPercentage < bar->Value()) m_HPBarTrailDelay = 0.25f;
    if (bar) bar->SetValue(unitPercentage);
    auto* frame = m_LowHealthFrame.Get();
    if (unitPercentage < Settings().m_HealthWarningThreshold) {
        // The pulse restarts only if the frame was off. Further hits while it is running leave its
        // timer and alpha alone, so the pulse does not jump.
        if (frame && !frame->Enabled()) {
            m_LowHealthTimer = 0;
            hud::SetAlpha(*frame, 0.3f);
        }
        if (frame) frame->SetEnabled(true);
        m_LowHealthFrameEnabled = true;
    } else {
        m_LowHealthFrameEnabled = false;  // the running pulse ends first
    }
}

void cGameplayScreen::RefreshAmmoText(int ammo) {
    if (auto* text = m_AmmoText.Get()) text->SetText(engine::Format("{0}|{1}", ammo, Settings().m_MaxAmmo));
    // The warning is strict: a count equal to the threshold does not yet raise it.
    bool low = ammo < Settings().m_LowAmmoWarning;
    hud::SetEnabled(m_LowAmmoAnimation, low);
    SetActive(m_ReloadText, low);
}

void cGameplayScreen::RefreshAmmoLimitText(int ammoLimit, int ammoLimitMax) {
    if (auto* text = m_AmmoLimitText.Get()) text->SetText(engine::Format("{0}/{1}", ammoLimit, ammoLimitMax));
    // Warns below half, compared as floats so that odd maximums are not rounded: of 25, 12 warns
    // and 13 does not.
    hud::SetEnabled(m_AmmoLimitLowAmmoWarning, float(ammoLimit) < float(ammoLimitMax) * 0.5f);
}

// The crosshair and the ammunition widgets are switched separately, so a caller can hide one and
// keep the other. The player gets the crosshair state as well, and the counts are refreshed only
// when their widgets are shown, so that they do not come up with old numbers.
void cGameplayScreen::SetCrosshairActive(bool active, bool ammoActive) {
    SetActive(m_CrosshairHolder, active);
    if (auto* pulse = m_TriggerOverlay.Get()) pulse->SetEnabled(active);
    auto* player = Core::Player.Get();
    if (player) player->m_CrosshairEnabled = active;
    if (ABActive(cABManager::eABs::RELOAD)) {
        SetActive(m_AmmoButton, ammoActive);
        if (ammoActive) RefreshAmmoText(player ? player->GetAmmo() : Settings().m_MaxAmmo);
    }
    if (ABActive(cABManager::eABs::AMMO_LIMIT)) {
        SetActive(m_AmmoLimitHolder, ammoActive);
        if (ammoActive && player) player->RefreshAmmoLimit();
    }
}

void cGameplayScreen::EnableScope(bool enabled) { m_ScopeAlphaTarget = enabled ? 1 : 0; }

void cGameplayScreen::SetHand(bool active) {
    if (!Settings().m_ShowHand) return;
    auto* holder = m_HandHolder.Get();
    // SetActive is called only on a real change, since this may be asked for repeatedly with the
    // same state.
    if (holder && holder->GetObject().ActiveSelf() != active) holder->GetObject().SetActive(active);
}

void cGameplayScreen::SetHand(engine::Vec2 position, bool active) {
    if (!Settings().m_ShowHand) return;
    // Converts screen pixels to canvas units by way of a fraction of the screen. On a 1080x1920
    // screen with a 720x1280 canvas, (540, 960) is half of each side and becomes (360, 640). Until
    // OnActivate has measured the screen both sides are 0, and the check prevents a division by
    // zero; the hand then keeps its place but is still switched.
    if (auto* holder = m_HandHolder.Get(); holder && m_ScreenSize.x > 0 && m_ScreenSize.y > 0)
        holder->SetAnchoredPosition(m_UIScreenSize * (position / m_ScreenSize));
    auto* holder = m_HandHolder.Get();
    if (holder && holder->GetObject().ActiveSelf() != active) holder->GetObject().SetActive(active);
}

void cGameplayScreen::DisableFTUEHand() { SetActive(m_FTUEHandHolder, false); }

void cGameplayScreen::SetPauseButtonEnabled(bool buttonEnabled) { SetActive(m_PauseButton, buttonEnabled); }

// Starting stops the loop this screen started before, if any, so that
// switching sound off and on never leaves a second loop nobody can stop.
void cGameplayScreen::SetAmbientActive(bool active) {
    auto* audio = Core::AudioManager.Get();
    if (!audio) return;
    if (m_AmbientSoundId != -1) {
        audio->StopSound(m_AmbientSoundId, 0);
        m_AmbientSoundId = -1;
    }
    if (active) m_AmbientSoundId = audio->PlaySound2D(cAudioManager::Sound::AMBIENT_DEFAULT);
}

void cGameplayScreen::RefreshSecondaryAttackProgress(float progress) {
    auto* player = Core::Player.Get();
    bool moving = player && player->IsMoving();
    // The hint needs a full charge and a player standing still; moving hides it even at full
    // progress. Without a player, progress alone decides.
    bool show = progress >= 1 && !moving;
    auto* hint = m_SecondaryAttackReleaseText.Get();
    if (hint && hint->ActiveSelf() != show) hint->SetActive(show);
}

void cGameplayScreen::ShowSpecialBulletsIcon(const std::string& sprite) {
    SetActive(m_BulletsHolder, !sprite.empty());
    if (auto* icon = m_BulletsIcon.Get()) icon->SetOverrideSprite(sprite);
}

// Stays on until OnStartShowing hides it for the next showing.
void cGameplayScreen::ShowHardPathIndicator() { SetActive(m_HardPathIndicator, true); }
