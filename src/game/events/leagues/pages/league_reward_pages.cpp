/*
 * Three small league components live here: the popup that pays out a level's cash or gold, the
 * flag picker and the player name field. The popup works from m_Reward, m_Amount and
 * m_LeagueLevel, which must be set before it shows; its plain claim pays once and its video claim
 * pays double, and both then report the level to the league screen as claimed. The flag and the
 * name are kept in the preferences, not in the save data. Each component looks up the league
 * screen when it needs it and allows for its absence.
 */
#include "game/events/leagues/pages/league_reward_pages.h"

#include <algorithm>
#include <cctype>

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/platform/haptics.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cLeagueCollectRewardScreen)
ENGINE_REGISTER_COMPONENT(cFlagSelectionScreen)
ENGINE_REGISTER_COMPONENT(cPlayerNameInput)

using R = cLeagueCollectRewardScreen;
using ePage = cPage::ePage;
using Sound = cAudioManager::Sound;
using Enums::eExperienceReward;

// Just the two buttons are marked Required; the texts and icons are not, and the code checks each
// before use.
void cLeagueCollectRewardScreen::Describe(engine::Fields<cLeagueCollectRewardScreen>& fields) {
    fields.Add("m_ClaimButton", &R::m_ClaimButton).Required();
    fields.Add("m_RvClaimButton", &R::m_RvClaimButton).Required();
    fields.Add("m_AmountText", &R::m_AmountText);
    fields.Add("m_RvAmountText", &R::m_RvAmountText);
    fields.Add("m_Icon", &R::m_Icon);
    fields.Add("m_RvIcon", &R::m_RvIcon);
}

void cFlagSelectionScreen::Describe(engine::Fields<cFlagSelectionScreen>& fields) {
    fields.Add("m_BackButton", &cFlagSelectionScreen::m_BackButton).Required();
    fields.Add("m_FlagHolder", &cFlagSelectionScreen::m_FlagHolder).Required();
    fields.Add("m_FlagPrefab", &cFlagSelectionScreen::m_FlagPrefab).Required();
    fields.Add("m_Selection", &cFlagSelectionScreen::m_Selection).Required();
}

void cPlayerNameInput::Describe(engine::Fields<cPlayerNameInput>&) {}

namespace {

// Without a UI manager the answer is false, so presses are ignored.
bool CanPress() {
    cUIManager* ui = Core::UIManager.Get();
    return ui && ui->CanPressButton();
}

// A crate is not a currency, so the popup neither shows an amount for it nor credits anything.
bool IsPaid(eExperienceReward reward) { return reward == eExperienceReward::CASH || reward == eExperienceReward::GOLD; }

// Whatever is not gold comes out as cash, so a reward has to pass IsPaid before this is used to
// credit it.
Enums::eCurrency CurrencyOf(eExperienceReward reward) {
    return reward == eExperienceReward::GOLD ? Enums::eCurrency::GOLD : Enums::eCurrency::CASH;
}

// The amount follows an inline sprite tag, so the text component draws the currency icon in front
// of the number.
std::string AmountText(eExperienceReward reward, int amount) {
    return engine::Format(reward == eExperienceReward::GOLD ? "<sprite name=\"gold\">{0}" : "<sprite name=\"cash\">{0}",
                          amount);
}

}  // namespace

void cLeagueCollectRewardScreen::OnAwake() {
    if (engine::Button* button = m_ClaimButton.Get()) button->OnClick().Add([this] { ClaimButtonPressed(); });
    if (engine::Button* button = m_RvClaimButton.Get()) button->OnClick().Add([this] { ClaimRvButtonPressed(); });
}

// Fills the popup from the reward fields. If the league screen is absent, the icons keep their
// previous sprites.
void cLeagueCollectRewardScreen::OnStartShowing() {
    if (cLeagueScreen* league = Core::LeagueScreen.Get()) {
        const bool gold = m_Reward == eExperienceReward::GOLD;
        if (engine::Image* icon = m_Icon.Get()) icon->SetSprite(gold ? league->m_GoldIcon : league->m_DollarIcon);
        if (engine::Image* icon = m_RvIcon.Get())
            icon->SetSprite(gold ? league->m_GoldDoubleIcon : league->m_DollarDoubleIcon);
    }
    if (!IsPaid(m_Reward)) return;
    if (engine::Text* text = m_AmountText.Get()) text->SetText(AmountText(m_Reward, m_Amount));
    // Shows the same doubling that OnVideoFinished credits; the two factors have to change
    // together.
    if (engine::Text* text = m_RvAmountText.Get()) text->SetText(AmountText(m_Reward, 2 * m_Amount));
}

// For a crate nothing is credited or reported, and the press merely closes the popup.
void cLeagueCollectRewardScreen::ClaimButtonPressed() {
    if (!CanPress()) return;
    if (IsPaid(m_Reward)) {
        if (auto* saves = Core::SaveDataManager.Get()) saves->AddCurrency(CurrencyOf(m_Reward), m_Amount);
        if (cLeagueScreen* league = Core::LeagueScreen.Get()) league->RewardClaimed(m_LeagueLevel, true);
        sfx::Play(Sound::EXP_REWARD_COLLECT);
    }
    if (cUIManager* ui = Core::UIManager.Get()) ui->HidePage(ePage::LEAGUE_REWARD_SCREEN);
}

// Only starts the video; the payment waits for OnVideoFinished. Which video is asked for depends
// on the currency.
void cLeagueCollectRewardScreen::ClaimRvButtonPressed() {
    if (!CanPress() || !IsPaid(m_Reward)) return;
    cAdsManager* ads = Core::AdsManager.Get();
    if (!ads) return;
    const auto video = m_Reward == eExperienceReward::GOLD ? cAdsManager::eRewardedAd::LEAGUE_DOUBLE_GOLD
                                                           : cAdsManager::eRewardedAd::LEAGUE_DOUBLE_DOLLAR;
    // The popup may be gone by the time the video ends, so the callback holds a Ref and checks it
    // rather than relying on a raw pointer.
    engine::Ref<cLeagueCollectRewardScreen> self(this);
    ads->ShowRewardedVideo(video, [self, video](bool success) {
        // Reported to the ads manager whether or not the video succeeded, and even if the popup no
        // longer exists.
        if (cAdsManager* manager = Core::AdsManager.Get()) manager->RewardedVideoFinished(video);
        if (auto* page = self.Get()) page->OnVideoFinished(success);
    });
}

// Pays the doubled reward, closes the popup and records the transaction. It does not test IsPaid
// itself, because ClaimRvButtonPressed has already turned other rewards away.
void cLeagueCollectRewardScreen::OnVideoFinished(bool success) {
    if (!success) return;  // the popup stays open, both buttons usable
    const bool cash = m_Reward == eExperienceReward::CASH;
    if (cash) engine::haptics::Play(engine::haptics::Pattern::Success);
    auto* saves = Core::SaveDataManager.Get();
    const Enums::eCurrency currency = CurrencyOf(m_Reward);
    if (saves) saves->AddCurrency(currency, 2 * m_Amount);
    sfx::Play(Sound::EXP_REWARD_COLLECT);
    if (cLeagueScreen* league = Core::LeagueScreen.Get()) league->RewardClaimed(m_LeagueLevel, true);
    if (cUIManager* ui = Core::UIManager.Get()) {
        // RewardClaimed comes before this refresh, so the league page is redrawn with the level
        // already reported as claimed.
        ui->RefreshPage(ePage::LEAGUE_SCREEN);
        ui->HidePage(ePage::LEAGUE_REWARD_SCREEN);
    }
    // ClaimButtonPressed sends no such event itself; this one marks the currency as earned through
    // a rewarded video.
    if (cGameManager* game = Core::GameManager.Get()) {
        cGameManager::sAnalyticsEvent event;
        event.m_Type = cGameManager::eEventType::ITEM_TRANSACTION;
        event.m_Level = saves ? saves->GetMissionIndex() : 0;
        event.m_ItemNameType = cash ? Enums::ItemNameType::cash : Enums::ItemNameType::gold;
        event.m_ItemType = cash ? Enums::ItemType::soft_currency : Enums::ItemType::hard_currency;
        event.m_ItemCost = 1;
        event.m_TransactionType = Enums::TransactionType::In;
        event.m_ItemCurrencyType = Enums::CurrencyUsedType::rv;
        event.m_IAPLocalCurrency = "null";
        // Read after the credit above, so the balance includes the doubled amount.
        event.m_Balance = saves ? float(saves->GetCurrency(currency)) : 0.f;
        event.m_Placement = Enums::PlacementType::league_scren;
        event.m_ItemTypeId = -1;
        game->RegisterAnalyticsEvent(event, true);
    }
}

void cFlagSelectionScreen::OnAwake() {
    if (engine::Button* button = m_BackButton.Get()) button->OnClick().Add([this] { BackButtonPressed(); });
}

// The flags are built at the first activation that succeeds and reused afterwards.
void cFlagSelectionScreen::OnActivate() {
    if (!m_Built) BuildFlags();
}

void cFlagSelectionScreen::BuildFlags() {
    cLeagueScreen* league = Core::LeagueScreen.Get();
    engine::Transform* holder = m_FlagHolder.Get();
    // Leaves m_Built false, so the next activation tries again once the league screen exists.
    if (!league || !holder) return;
    // Set before the loop, so a flag that fails to instantiate does not cause a second full set
    // later.
    m_Built = true;
    const int current = engine::Preferences::Shared().GetInt(PREFS_KEY_FLAG, cLeagueScreen::DEFAULT_FLAG_INDEX);
    for (int id = 0; id < league->GetFlagCount(); ++id) {
        engine::Object* flag = engine::Instantiate(m_FlagPrefab, holder);
        if (!flag) continue;
        flag->SetName(engine::Format("Flag{0:00}", id));
        // Counts only the flags actually created, which can be fewer than GetFlagCount.
        ++m_BuiltFlags;
        if (auto* image = flag->GetComponentInChildren<engine::Image>(true)) image->SetSprite(league->GetFlag(id));
        // The click handler outlives this loop, so it keeps a Ref to the flag and does nothing if
        // the flag has gone.
        engine::Ref<engine::Transform> element(&flag->GetTransform());
        if (auto* button = flag->GetComponentInChildren<engine::Button>(true))
            button->OnClick().Add([this, id, element] {
                if (engine::Transform* t = element.Get()) FlagButtonPressed(id, *t);
            });
        // If the stored id matches no flag, the selection marker stays where it was.
        if (id == current)
            if (engine::Object* selection = m_Selection.Get()) {
                selection->GetTransform().SetParent(&flag->GetTransform(), false);
                selection->GetTransform().SetLocalPosition(engine::Vec3(0));
            }
    }
}

// Moves the marker onto the pressed flag and stores the choice at once; the picker stays open
// until the back button is pressed.
void cFlagSelectionScreen::FlagButtonPressed(int flagId, engine::Transform& flagElement) {
    if (!CanPress()) return;
    if (engine::Object* selection = m_Selection.Get()) {
        selection->GetTransform().SetParent(&flagElement, false);
        selection->GetTransform().SetLocalPosition(engine::Vec3(0));
    }
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(PREFS_KEY_FLAG, flagId);
    prefs.Flush();
}

// Saves nothing, as each press has already stored its flag; the refresh lets the league page pick
// up the new choice.
void cFlagSelectionScreen::BackButtonPressed() {
    if (!CanPress()) return;
    sfx::Play(Sound::BUTTON_PRESS);
    sfx::Play(Sound::MENU_CLOSE);
    if (cUIManager* ui = Core::UIManager.Get()) {
        ui->HidePage(ePage::FLAG_SELECTION);
        ui->RefreshPage(ePage::LEAGUE_SCREEN);
    }
}

// Binds to the input field on the same object once; without that guard, each activation would add
// another end-of-edit handler.
void cPlayerNameInput::OnActivate() {
    if (m_Bound) return;
    m_MainInputField = GetComponent<engine::InputField>();
    engine::InputField* field = m_MainInputField.Get();
    // m_Bound is still false here, so a later activation looks for the field again.
    if (!field) return;
    m_Bound = true;
    field->OnEndEdit().Add([this](const std::string& value) { OnEndEdit(value); });
    const std::string stored = engine::Preferences::Shared().GetString(PREFS_KEY_PLAYER_NAME);
    // With no stored name, the field keeps the text it already has.
    if (!stored.empty()) field->SetValue(stored);
}

void cPlayerNameInput::OnEndEdit(const std::string& value) {
    // Empty and blank names are ignored, and the stored name stays; all_of is true for an empty
    // string. The unsigned char parameter matters because isspace is undefined for negative
    // values, which bytes of non-ASCII names can be.
    if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return;
    engine::Preferences& prefs = engine::Preferences::Shared();
    engine::InputField* field = m_MainInputField.Get();
    // Stores the text the field holds now, falling back to the passed value if the field has gone.
    prefs.SetString(PREFS_KEY_PLAYER_NAME, field ? field->Value() : value);
    prefs.Flush();
    if (cLeagueScreen* league = Core::LeagueScreen.Get()) league->UpdatePlayerName(value);
}
