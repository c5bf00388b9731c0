/*
 * Runs the title page in one of four play methods. OnAwake shows the objects that suit the method,
 * and each activation starts the map music, restarts the press timer, and refreshes the chapter
 * label, the hand's gesture and the upgrade cards. With a method other than the play button, Step
 * waits for a press that CheckInput accepts and then moves the game manager to its level loading
 * state. The managers are reached through Core and tested for null before use.
 */
#include "game/ui/title/title_screen.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level_manager.h"
#include "game/meta/upgrades/incremental_upgrade_card.h"
#include "game/ui/pages/page_input.h"
#include "game/ui/pages/ui_manager.h"
#include "game/ui/title/ui_hand.h"

ENGINE_REGISTER_COMPONENT(cTitleScreen)

using Morvet::Distribution::Localization;

void cTitleScreen::Describe(engine::Fields<cTitleScreen>& fields) {
    fields.Add("m_PlayMethod", &cTitleScreen::m_PlayMethod);
    fields.Add("m_PlayButton", &cTitleScreen::m_PlayButton);
    fields.Add("m_PlayText", &cTitleScreen::m_PlayText);
    fields.Add("m_LevelText", &cTitleScreen::m_LevelText);
    fields.Add("m_HandAnimator", &cTitleScreen::m_HandAnimator);
    fields.Add("m_HandTrail", &cTitleScreen::m_HandTrail);
    fields.Add("m_IncrementalButtons", &cTitleScreen::m_IncrementalButtons);
}

std::string cTitleScreen::ChapterLabel(const std::string& chapterWord, int chapterIndex) {
    return fmt::format("{} {:02d}", chapterWord, chapterIndex + 1);
}

// Publishes this page through Core, then picks the prompt: the button method shows the button and
// hides text and hand, the others do the reverse for button and text. The hand's own active state
// is left as authored for those others, and the trail shows only for HOLD_INFINITE.
void cTitleScreen::OnAwake() {
    Core::TitleScreen = this;
    engine::Object* button = m_PlayButton.Get();
    engine::Text* prompt = m_PlayText.Get();
    engine::Object* hand = m_HandAnimator ? &m_HandAnimator->GetObject() : nullptr;
    if (m_PlayMethod == ePlayMethod::PLAY_BUTTON) {
        if (button) button->SetActive(true);
        if (prompt) prompt->GetObject().SetActive(false);
        if (hand) hand->SetActive(false);
        return;
    }
    if (button) button->SetActive(false);
    if (prompt) {
        prompt->GetObject().SetActive(true);
        prompt->SetText(
            Localization::GetTranslation(m_PlayMethod == ePlayMethod::TAP_TO_PLAY ? "TapToPlay" : "HoldToPlay"));
    }
    if (engine::Object* trail = m_HandTrail.Get()) trail->SetActive(m_PlayMethod == ePlayMethod::HOLD_INFINITE);
}

void cTitleScreen::OnActivate() {
    if (Core::AudioManager) Core::AudioManager->PlayMusic(cAudioManager::Music::MAP, true, 0.5f);
    // The flag is static, so the start sound plays on the first activation of the run and not
    // again, even if the page is built anew.
    if (m_FirstRun) {
        if (Core::AudioManager) Core::AudioManager->PlaySound2D(cAudioManager::Sound::TITLE_GAME_START);
        m_FirstRun = false;
    }
    m_Timer = 0;
    // Without a save or level manager the index falls back to 0, which ChapterLabel shows as 01.
    if (engine::Text* label = m_LevelText.Get()) {
        const int mission = Core::SaveDataManager ? Core::SaveDataManager->GetMissionIndex() : 0;
        const int chapter = Core::LevelManager ? Core::LevelManager->GetChapterNumber(mission) : 0;
        label->SetText(ChapterLabel(Localization::GetTranslation("Chapter"), chapter));
    }
    // These words must match the ones cUIHand::SetTrigger compares, because an unknown word leaves
    // the old gesture in place. The button method sends none.
    if (cUIHand* hand = m_HandAnimator.Get()) {
        switch (m_PlayMethod) {
            case ePlayMethod::HOLD_INFINITE:
                hand->SetTrigger("HoldInfinite");
                break;
            case ePlayMethod::HOLD_HORIZONTAL:
                hand->SetTrigger("HoldHorizontal");
                break;
            case ePlayMethod::TAP_TO_PLAY:
                hand->SetTrigger("Tap");
                break;
            default:
                break;
        }
    }
    RefreshIncrementalUpgradeCards();
}

void cTitleScreen::RefreshIncrementalUpgradeCards() {
    for (const auto& button : m_IncrementalButtons)
        if (cIncrementalUpgradeCard* card = button.Get()) card->Refresh();
}

bool cTitleScreen::CheckInput(engine::Vec2 inputPos) {
    // The rects are fetched once and kept, so buttons the page gains later are not tested. While
    // the page can't be found the flag stays false and the next call tries again.
    if (!m_ButtonRectTaken) {
        if (cPage* page = Core::UIManager ? Core::UIManager->TryGetPage(cPage::ePage::TITLE_SCREEN) : nullptr) {
            page->GetButtonRects(m_ButtonRect);
            m_ButtonRectTaken = true;
        }
    }
    if (pages::HitsActiveRect(m_ButtonRect, inputPos)) return false;
    return pages::IsOutsideEdgeBands(inputPos, pages::ScreenHeight());
}

void cTitleScreen::OnFrame() { Step(engine::Time::Delta()); }

// The timer starts from 0 at each activation and goes to IsPlayPress with every call. The press
// test must come before CheckInput, since it supplies the position.
void cTitleScreen::Step(float dt) {
    if (m_PlayMethod == ePlayMethod::PLAY_BUTTON) return;
    m_Timer += dt;
    engine::Vec2 position;
    if (!pages::IsPlayPress(m_Timer, position) || !CheckInput(position)) return;
    if (Core::GameManager) Core::GameManager->SetState(cGameManager::eState::LOADING_LEVEL);
    if (m_PlayMethod == ePlayMethod::HOLD_HORIZONTAL) engine::log::Error("Hand over input to player here");
}
