/*
 * Shows the fork page, works out what the hard path pays, and passes the player's pick on to the
 * rest of the game. Showing the page fixes the reward and hands it to the level before either
 * button can be answered. A press then tells the level and the player which side was taken, and
 * for the hard path also rebuilds the waves and turns on the HUD's sign. Managers are looked up
 * through Core at each use, and one that is absent is skipped.
 */
#include "game/ui/choices/split_paths_screen.h"

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/common/currency.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/waves/wave_manager.h"
#include "game/meta/meta.h"
#include "game/player/player.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cSplitPathsScreen)

using Enums::eCurrency;

namespace {
// "Reward: " and the amount with its currency's sprite.
std::string RewardLine(const char* sprite, int value) {
    // The inner call builds the sprite tag and the amount; the outer one inserts the result into
    // the translated line, so each language can place it where it likes.
    return engine::Format(Localization::GetTranslation("SplitPathsReward"),
                          engine::Format("<sprite name=\"{0}\">+{1:N0}", sprite, value));
}
}  // namespace

void cSplitPathsScreen::Describe(engine::Fields<cSplitPathsScreen>& fields) {
    fields.Add("m_EasyButton01", &cSplitPathsScreen::m_EasyButton01).Required();
    fields.Add("m_HardButton", &cSplitPathsScreen::m_HardButton).Required();
    fields.Add("m_RewardText", &cSplitPathsScreen::m_RewardText).Required();
}

void cSplitPathsScreen::OnAwake() {
    // Both buttons share one handler and differ only in the flag they pass, which is true for the
    // hard path.
    if (auto* button = m_EasyButton01.Get()) button->OnClick().Add([this] { ButtonPressed(false); });
    if (auto* button = m_HardButton.Get()) button->OnClick().Add([this] { ButtonPressed(true); });
}

void cSplitPathsScreen::OnStartShowing() {
    m_HardIsRight = true;
    if (auto* button = m_HardButton.Get()) button->GetObject().SetActive(true);
    if (auto* button = m_EasyButton01.Get()) button->GetObject().SetActive(m_HardIsRight);
    const cMeta* meta = Core::Meta.Get();
    if (!meta) return;
    const eCurrency currency = meta->GetSplitPathsCurrencyType();
    int value = 0;
    engine::Text* text = m_RewardText.Get();
    if (currency == eCurrency::CASH) {
        const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
        // Without a save manager the reward is worked out for mission index 0.
        value = meta->GetSplitPathsCoinReward(saves ? saves->GetMissionIndex() : 0);
        if (text) text->SetText(RewardLine("cash", value));
    } else {
        value = meta->GetSplitPathsGoldReward();
        // Every currency but cash takes the gold amount, yet only gold itself rewrites the label.
        if (text && currency == eCurrency::GOLD) text->SetText(RewardLine("gold", value));
    }
    if (cLevel* level = Core::Level.Get()) level->SetSplitPathRewards(currency, value);
}

void cSplitPathsScreen::ButtonPressed(bool hard) {
    cUIManager* ui = Core::UIManager.Get();
    if (ui && !ui->CanPressButton()) return;
    // Turns easy or hard into a side. With m_HardIsRight true, hard gives right and easy gives
    // left; with it false, the two swap. The level and the player are told the side, not the
    // difficulty.
    const bool right = hard == m_HardIsRight;
    cLevel* level = Core::Level.Get();
    if (hard && level) level->SetCurrentStageHard();
    if (level) level->ChooseSplitPath(right);
    if (cPlayer* player = Core::Player.Get()) player->SplitPathChosen(right);
    if (hard) {
        if (cWaveManager* waves = Core::WaveManager.Get()) waves->ReinitialiseWaves();
        if (cGameplayScreen* hud = Core::GameplayScreen.Get()) hud->ShowHardPathIndicator();
    }
    if (ui) ui->HidePage(cPage::ePage::SPLIT_PATHS_SCREEN);
}
