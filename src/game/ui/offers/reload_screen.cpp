/*
 * Each showing draws a new size for the perfect window and starts a timer that drives the needle
 * through a curve. Every frame moves the needle, then checks for the end of the sweep and for a
 * tap. Either one goes to Decide, which gives the player the matching reload, plays the feedback
 * and closes the page. m_Pressed then blocks further frames until the next showing resets it.
 */
#include "game/ui/offers/reload_screen.h"
#include "game/common/curve_field.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/hud/hud_helpers.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cReloadScreen)

using Sound = cAudioManager::Sound;
using Pattern = engine::haptics::Pattern;

void cReloadScreen::Describe(engine::Fields<cReloadScreen>& fields) {
    fields.Add("m_NeedlePosition", &cReloadScreen::m_NeedlePosition);
    fields.Add("m_PopupBackground", &cReloadScreen::m_PopupBackground);
    fields.Add("m_PerfectPopup", &cReloadScreen::m_PerfectPopup).Required();
    fields.Add("m_PerfectAmmoText", &cReloadScreen::m_PerfectAmmoText).Required();
    fields.Add("m_GoodPopup", &cReloadScreen::m_GoodPopup).Required();
    fields.Add("m_GoodAmmoText", &cReloadScreen::m_GoodAmmoText).Required();
    fields.Add("m_TimerText", &cReloadScreen::m_TimerText).Required();
    fields.Add("m_TotalArea", &cReloadScreen::m_TotalArea).Required();
    fields.Add("m_PerfectArea", &cReloadScreen::m_PerfectArea).Required();
    fields.Add("m_GoodArea", &cReloadScreen::m_GoodArea).Required();
    fields.Add("m_FailedArea", &cReloadScreen::m_FailedArea).Required();
    fields.Add("m_Marker", &cReloadScreen::m_Marker).Required();
    fields.Add("m_ReloadPressedFX", &cReloadScreen::m_ReloadPressedFX);
}

namespace {
void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(fill);
}
}  // namespace

void cReloadScreen::OnCreate() {
    const cSettings& settings = hud::Settings();
    const std::string extra = Localization::GetTranslation("ExtraAmmo");
    // The inner call puts the number into the translated phrase and the outer one adds the plus
    // sign. The number is the gain over the normal magazine: a base of 30 and a perfect size of 45
    // show 15.
    auto line = [&](int ammo) { return engine::Format("+{0}", engine::Format(extra, ammo)); };
    if (auto* text = m_PerfectAmmoText.Get()) text->SetText(line(settings.m_MaxAmmoPerfect - settings.m_MaxAmmo));
    if (auto* text = m_GoodAmmoText.Get()) text->SetText(line(settings.m_MaxAmmoGood - settings.m_MaxAmmo));
}

void cReloadScreen::OnStartShowing() {
    const cSettings& settings = hud::Settings();
    m_Pressed = false;
    m_LastReload = eReload::NONE;
    hud::SetActive(m_PerfectPopup, false);
    hud::SetActive(m_GoodPopup, false);
    if (auto* background = m_PopupBackground.Get()) background->m_Alpha = 1;
    m_Timer = settings.m_ReloadTime;
    // The window is drawn anew each time, so its place cannot be learned by heart. The two fills
    // below add up to the whole bar: a window of 0.3 leaves 0.7 for good.
    m_PerfectAreaSize = engine::random::Range(settings.m_PerfectAreaSize.x, settings.m_PerfectAreaSize.y);
    SetFill(m_FailedArea, 0);
    SetFill(m_PerfectArea, m_PerfectAreaSize);
    SetFill(m_GoodArea, 1 - m_PerfectAreaSize);
    if (auto* marker = m_Marker.Get()) marker->SetAnchoredPosition({0, 0});
    if (cPlayer* player = Core::Player.Get()) player->RemoveAmmo();
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetCrosshairActive(false, true);
    sfx::Play(Sound::RELOAD_OPEN);
    // The id is kept so that HidePage can cut this sound off when the reload is decided early.
    if (cAudioManager* audio = Core::AudioManager.Get()) m_SoundID = audio->PlaySound2D(Sound::RELOAD_LONG);
    engine::haptics::Play(Pattern::Warning);
    hud::SetActive(m_ReloadPressedFX, false);
}

void cReloadScreen::HidePage() {
    if (cAudioManager* audio = Core::AudioManager.Get(); audio && m_SoundID >= 0) audio->StopSound(m_SoundID, 0);
    // -1 means that no sound is held; the reset keeps a second call from stopping an id that is no
    // longer this page's.
    m_SoundID = -1;
    if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::RELOAD_SCREEN);
    if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->SetCrosshairActive(true, true);
}

bool cReloadScreen::WasPressed() const {
    // Only a touch that begins in this frame counts. A finger already down when the page opens,
    // for instance from firing, does not trigger a reload.
    for (const engine::Touch& touch : engine::input::Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void cReloadScreen::OnFrame() {
    const cUIManager* ui = Core::UIManager.Get();
    // The timer also stands still during a page transition, so the player does not lose part of
    // the sweep to it.
    if (m_Pressed || (ui && ui->IsTransitioning())) return;
    const cGameManager* game = Core::GameManager.Get();
    if (game && game->GetState() != cGameManager::eState::GAMEPLAY) {
        if (auto* manager = Core::UIManager.Get()) manager->HidePage(cPage::ePage::RELOAD_SCREEN);
        return;
    }
    const float total = hud::Settings().m_ReloadTime;
    // Clamping at zero makes the exact comparison with 0 below reliable.
    m_Timer = std::max(0.0f, m_Timer - engine::Time::Delta());
    if (auto* text = m_TimerText.Get()) text->SetText(engine::Format("{0:0.0}s", m_Timer));
    // The curve's input is the elapsed share of the sweep: 1.5 s left of 2 s gives 0.25. A reload
    // time of zero goes straight to the end, and the automatic reload follows in the same frame.
    const float a = m_NeedlePosition.Evaluate(total > 0 ? 1 - m_Timer / total : 1);
    if (auto* marker = m_Marker.Get()) {
        const float width = m_TotalArea ? m_TotalArea->Size().x : 0;
        // The curve may overshoot 0..1, so the marker is kept on the bar; at 0.25 on a bar 600
        // wide it stands at 150.
        marker->SetAnchoredPosition({std::clamp(a, 0.0f, 1.0f) * width, 0});
    }
    SetFill(m_FailedArea, a);
    // Checked before the tap, so a tap in the very last frame still gives the automatic reload.
    if (m_Timer == 0) {
        Decide(eReload::AUTOMATIC);
        return;
    }
    // Judged by the same value that was just drawn. With a window of 0.3, a tap at 0.3 is perfect
    // and one at 0.31 is good.
    if (WasPressed()) Decide(Judge(a, m_PerfectAreaSize));
}

void cReloadScreen::Decide(eReload reload) {
    // Latched first, so that one showing gives one reload, even if frames still arrive while the
    // page closes.
    m_Pressed = true;
    m_LastReload = reload;
    cPlayer* player = Core::Player.Get();
    if (reload == eReload::AUTOMATIC) {
        HidePage();
        if (player) player->Reload(false, false);
        sfx::Play(Sound::RELOAD_AUTO);
        engine::haptics::Play(Pattern::Selection);
        return;
    }
    const bool perfect = reload == eReload::PERFECT;
    // The popup is not switched off here; the next showing clears both before it starts.
    hud::SetActive(perfect ? m_PerfectPopup : m_GoodPopup, true);
    if (player) player->Reload(true, perfect);
    engine::haptics::Play(perfect ? Pattern::HeavyImpact : Pattern::MediumImpact);
    hud::SetActive(m_ReloadPressedFX, true);
    sfx::Play(Sound::RELOAD_SUCCESS);
    sfx::Play(Sound::RELOAD_SUCCESS_2);
    HidePage();
}
