/*
 * Runs the pause menu: showing the page freezes time and reports the pause, and each of the three
 * exit buttons undoes both. Continue resumes directly, while map and restart hand their exit steps
 * to the ad manager as a callback, or run them at once when there is no ad manager. The sound and
 * music switches work through the audio manager and leave the pause in place. Managers are fetched
 * from Core at each press, and the steps that need a missing one are skipped.
 */
#include "game/ui/pause/pause_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"
#include "engine/scene/time.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/meta/meta.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/pages/ui_manager.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cPauseScreen)

using ePage = cPage::ePage;
using Sound = cAudioManager::Sound;

void cPauseScreen::Describe(engine::Fields<cPauseScreen>& fields) {
    fields.Add("m_ClickSound", &cPauseScreen::m_ClickSound);
    fields.Add("m_ToggleOn", &cPauseScreen::m_ToggleOn);
    fields.Add("m_ToggleOff", &cPauseScreen::m_ToggleOff);
    fields.Add("m_MapButton", &cPauseScreen::m_MapButton).Required();
    fields.Add("m_RestartButton", &cPauseScreen::m_RestartButton).Required();
    fields.Add("m_ContinueButton", &cPauseScreen::m_ContinueButton).Required();
    fields.Add("m_SoundButton", &cPauseScreen::m_SoundButton).Required();
    fields.Add("m_SoundToggle", &cPauseScreen::m_SoundToggle).Required();
    fields.Add("m_MusicButton", &cPauseScreen::m_MusicButton).Required();
    fields.Add("m_MusicToggle", &cPauseScreen::m_MusicToggle).Required();
}

namespace {
void PlayButtonPress() { sfx::Play(Sound::BUTTON_PRESS); }
}  // namespace

void cPauseScreen::OnAwake() {
    // Handlers are added to the click events here, so this must run once per page; added twice,
    // one click would flip a switch on and straight off again.
    if (auto* button = m_MapButton.Get()) button->OnClick().Add([this] { MapButtonPressed(); });
    if (auto* button = m_RestartButton.Get()) button->OnClick().Add([this] { RestartButtonPressed(); });
    if (auto* button = m_ContinueButton.Get()) button->OnClick().Add([this] { ContinueButtonPressed(); });
    if (auto* button = m_SoundButton.Get()) button->OnClick().Add([this] { SoundButtonPressed(); });
    if (auto* button = m_MusicButton.Get()) button->OnClick().Add([this] { MusicButtonPressed(); });
}

void cPauseScreen::ShowToggle(engine::Image* toggle, bool on) const {
    if (toggle) toggle->SetOverrideSprite(on ? m_ToggleOn : m_ToggleOff);
}

void cPauseScreen::OnStartShowing() {
    // Play stays frozen until EndPause or one of the map and restart callbacks sets the scale back
    // to 1.
    engine::Time::SetScale(0);
    // The icons are read afresh at each show, because the settings page can change the same two
    // switches.
    if (auto* audio = Core::AudioManager.Get()) {
        ShowToggle(m_SoundToggle.Get(), audio->IsAudioEnabled());
        ShowToggle(m_MusicToggle.Get(), audio->IsMusicEnabled());
    }
    quenlo::Quenlo::OnGamePauseButtonClicked(true);
}

// Serves the continue button; the map and restart callbacks restore time themselves, each at its
// own point in the sequence.
void cPauseScreen::EndPause() {
    engine::Time::SetScale(1);
    quenlo::Quenlo::OnGamePauseButtonClicked(false);
}

void cPauseScreen::ContinueButtonPressed() {
    PlayButtonPress();
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(ePage::PAUSE_SCREEN);
    if (auto* player = Core::Player.Get()) player->PauseMenuActive(false);
    EndPause();
}

void cPauseScreen::SoundButtonPressed() {
    auto* audio = Core::AudioManager.Get();
    if (!audio) return;
    bool on = !audio->IsAudioEnabled();
    ShowToggle(m_SoundToggle.Get(), on);
    audio->ToggleAudio(on);
    // The click comes after the switch, so it is played under the new setting.
    if (auto* click = m_ClickSound.Get()) click->Play();
    auto* ui = Core::UIManager.Get();
    auto* hud = Core::GameplayScreen.Get();
    // Ambient sound is brought back only when sound goes on with the gameplay page up; switching
    // off needs no step here beyond ToggleAudio.
    if (on && ui && hud && ui->IsPageActive(ePage::GAMEPLAY_SCREEN)) hud->SetAmbientActive(true);
}

// During a level the switch may bring music back on, but the level stays
// silent of music: the track the switch just restarted is stopped.
void cPauseScreen::MusicButtonPressed() {
    PlayButtonPress();
    auto* audio = Core::AudioManager.Get();
    if (!audio) return;
    bool on = !audio->IsMusicEnabled();
    audio->ToggleMusicGlobal(on);
    ShowToggle(m_MusicToggle.Get(), on);
    auto* ui = Core::UIManager.Get();
    if (on && ui && ui->IsPageActive(ePage::GAMEPLAY_SCREEN)) audio->StopMusic();
}

void cPauseScreen::MapButtonPressed() {
    auto* ads = Core::AdsManager.Get();
    // Captures nothing and fetches every manager again when it runs, so it does not depend on this
    // component or on pointers taken before the ad.
    auto leave = [] {
        if (auto* meta = Core::Meta.Get()) meta->CheckAvailableUpgrades();
        if (auto* player = Core::Player.Get()) player->StopPlayerSound();
        if (auto* hud = Core::GameplayScreen.Get()) hud->SetAmbientActive(false);
        PlayButtonPress();
        if (auto* ui = Core::UIManager.Get()) {
            ui->HidePage(ePage::PAUSE_SCREEN);
            ui->HidePage(ePage::GAMEPLAY_SCREEN);
        }
        // The level is despawned and the title state entered while the time scale is still 0; time
        // runs again only after both.
        if (auto* level = Core::Level.Get()) level->Despawn();
        if (auto* manager = Core::GameManager.Get()) manager->SetState(cGameManager::eState::TITLE_SCREEN);
        engine::Time::SetScale(1);
        quenlo::Quenlo::OnGamePauseButtonClicked(false);
    };
    // With an ad manager the exit steps run only when it calls back. Until then this code leaves
    // the pause page up and time frozen.
    if (ads)
        ads->ShowIntersitial(cAdsManager::eFullsceenAd::QUIT_TO_MAP, leave);
    else
        leave();
}

void cPauseScreen::RestartButtonPressed() {
    auto* ads = Core::AdsManager.Get();
    // Captures nothing, like the map exit, but hides only the pause page and leaves the gameplay
    // page to the steps that follow.
    auto restart = [] {
        if (auto* ui = Core::UIManager.Get()) ui->HidePage(ePage::PAUSE_SCREEN);
        if (auto* player = Core::Player.Get()) player->StopPlayerSound();
        if (auto* hud = Core::GameplayScreen.Get()) hud->SetAmbientActive(false);
        PlayButtonPress();
        // Here time runs again before the pools are cleaned and the loading state is entered, the
        // reverse of the map exit's order.
        engine::Time::SetScale(1);
        if (auto* pooling = Core::Pooling.Get()) pooling->CleanUp();
        if (auto* manager = Core::GameManager.Get()) manager->SetState(cGameManager::eState::LOADING_LEVEL);
        quenlo::Quenlo::OnGamePauseButtonClicked(false);
    };
    if (ads)
        ads->ShowIntersitial(cAdsManager::eFullsceenAd::RESTART_LEVEL, restart);
    else
        restart();
}
