/*
 * Runs the settings page: three switches that act as soon as they are pressed, and a back button
 * that closes the page and saves. Each show reads the current states into the icons, and each
 * press then updates its own icon. Sound and music states come from the audio manager and the
 * haptics state from the save data manager; a switch whose manager is absent does nothing. This
 * page calls SaveGame from the back handler alone.
 */
#include "game/ui/pause/settings_screen.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cSetttingsScreen)

using Sound = cAudioManager::Sound;

void cSetttingsScreen::Describe(engine::Fields<cSetttingsScreen>& fields) {
    fields.Add("m_ClickSound", &cSetttingsScreen::m_ClickSound);
    fields.Add("m_ToggleOn", &cSetttingsScreen::m_ToggleOn);
    fields.Add("m_ToggleOff", &cSetttingsScreen::m_ToggleOff);
    fields.Add("m_BackButton", &cSetttingsScreen::m_BackButton).Required();
    fields.Add("m_SoundButton", &cSetttingsScreen::m_SoundButton).Required();
    fields.Add("m_SoundToggle", &cSetttingsScreen::m_SoundToggle).Required();
    fields.Add("m_MusicButton", &cSetttingsScreen::m_MusicButton).Required();
    fields.Add("m_MusicToggle", &cSetttingsScreen::m_MusicToggle).Required();
    fields.Add("m_HapticsButton", &cSetttingsScreen::m_HapticsButton).Required();
    fields.Add("m_HapticsToggle", &cSetttingsScreen::m_HapticsToggle).Required();
}

namespace {
// Every handler waits out a page transition.
bool Transitioning() {
    // Without a page manager nothing counts as a transition, so the handlers still respond.
    auto* ui = Core::UIManager.Get();
    return ui && ui->IsTransitioning();
}

void PlayButtonPress() { sfx::Play(Sound::BUTTON_PRESS); }
}  // namespace

void cSetttingsScreen::OnAwake() {
    if (auto* button = m_BackButton.Get()) button->OnClick().Add([this] { BackButtonPressed(); });
    if (auto* button = m_SoundButton.Get()) button->OnClick().Add([this] { SoundButtonPressed(); });
    if (auto* button = m_MusicButton.Get()) button->OnClick().Add([this] { MusicButtonPressed(); });
    if (auto* button = m_HapticsButton.Get()) button->OnClick().Add([this] { HapticsButtonPressed(); });
}

void cSetttingsScreen::ShowToggle(engine::Image* toggle, bool on) const {
    if (toggle) toggle->SetOverrideSprite(on ? m_ToggleOn : m_ToggleOff);
}

void cSetttingsScreen::OnStartShowing() {
    // Without its manager an icon keeps the sprite it had before this show.
    if (auto* audio = Core::AudioManager.Get()) {
        ShowToggle(m_SoundToggle.Get(), audio->IsAudioEnabled());
        ShowToggle(m_MusicToggle.Get(), audio->IsMusicEnabled());
    }
    if (auto* save = Core::SaveDataManager.Get()) ShowToggle(m_HapticsToggle.Get(), save->IsHapticsEnabled());
}

void cSetttingsScreen::BackButtonPressed() {
    // A second tap while the page is already closing stops here, so it neither hides nor saves
    // again.
    if (Transitioning()) return;
    PlayButtonPress();
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::SETTINGS_SCREEN);
    // One save on leaving covers all the switches flipped during the visit.
    if (auto* save = Core::SaveDataManager.Get()) save->SaveGame();
}

void cSetttingsScreen::SoundButtonPressed() {
    auto* audio = Core::AudioManager.Get();
    if (Transitioning() || !audio) return;
    bool on = !audio->IsAudioEnabled();
    ShowToggle(m_SoundToggle.Get(), on);
    audio->ToggleAudio(on);
    // Played after the switch, so the click falls under the new setting; the music and haptics
    // handlers play their sound before switching.
    if (auto* click = m_ClickSound.Get()) click->Play();
}

void cSetttingsScreen::MusicButtonPressed() {
    auto* audio = Core::AudioManager.Get();
    if (Transitioning() || !audio) return;
    PlayButtonPress();
    bool on = !audio->IsMusicEnabled();
    audio->ToggleMusicGlobal(on);
    ShowToggle(m_MusicToggle.Get(), on);
}

void cSetttingsScreen::HapticsButtonPressed() {
    auto* save = Core::SaveDataManager.Get();
    if (Transitioning() || !save) return;
    PlayButtonPress();
    // ToggleHaptics flips the stored value itself, so the new state is read back afterwards, not
    // worked out beforehand as for sound and music.
    save->ToggleHaptics();
    bool on = save->IsHapticsEnabled();
    ShowToggle(m_HapticsToggle.Get(), on);
    // Passes the stored value on to the platform, so the two agree right after the press.
    engine::haptics::SetEnabled(on);
}
