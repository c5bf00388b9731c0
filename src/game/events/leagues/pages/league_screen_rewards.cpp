// The league page's header, bar and buttons: the redraw, the level rewards,
// promotion, flags and the player's name.
#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/events/leagues/pages/league_screen_element.h"
#include "game/events/leagues/pages/league_screen_reward.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/crates/loot_box_screen.h"
#include "game/meta/meta.h"
#include "game/ui/pages/ui_manager.h"

using ePage = cPage::ePage;
using Sound = cAudioManager::Sound;
using Enums::eExperienceReward;

namespace {

// Without a UI manager presses are refused, so handlers do nothing.
bool CanPress() {
    cUIManager* ui = Core::UIManager.Get();
    return ui && ui->CanPressButton();
}

void SetImage(engine::Image* image, const std::string& sprite, bool enabled = true) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(enabled);
}

}  // namespace

// Redraws from the save and leaves the rivals' generated data alone, so PrepareLeagueData must
// already have run for the current league.
void cLeagueScreen::OnRefresh() {
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!meta || !saves) return;
    const cSettingsLeagueSystem& rules = meta->m_LeagueSystem;
    const auto& save = saves->SaveData();
    const int league = save.m_LeagueIndex;
    const int level = save.m_LeagueLevel;

    if (engine::Text* text = m_KillsText.Get())
        text->SetText(engine::Format(Localization::GetTranslation("Kills"), save.m_OverallKills));
    if (engine::Text* text = m_HeadshotsText.Get())
        text->SetText(engine::Format(Localization::GetTranslation("Headshots"), save.m_OverallHeadshots));

    if (engine::Slider* bar = m_ProgressBar.Get()) {
        float value = 1;
        if (level < cSettingsLeagueSystem::REWARDS_PER_LEAGUE) {
            const int required = rules.GetRequiredExperience(league, level);
            const float within = required > 0 ? float(save.m_LeagueExpEarned) / float(required) : 0.f;
            // Each of the five levels fills a fifth of the bar. Level 2 with 50 of 200 XP gives
            // 0.4 + 0.25 * 0.2 = 0.45. The constants 5 and 0.2 have to change together with
            // REWARDS_PER_LEAGUE. A requirement of zero counts as no progress, and past the last
            // level the bar stays full.
            value = float(level) / 5.f + within * 0.2f;
        }
        bar->SetValueWithoutNotify(value);
    }

    // A league's name is shown through the text key "league_" + name where
    // one exists, else as it stands.
    if (const std::string* name = rules.TryGetExpRankName(league); name && !name->empty())
        if (engine::Text* text = m_RankNameText.Get()) {
            const std::string key = "league_" + *name;
            text->SetText(Localization::KeyExist(key) ? Localization::GetTranslation(key) : *name);
        }
    SetImage(m_RankIcon.Get(), rules.GetRankIcon(league));
    SetImage(m_CurrentRankIcon.Get(), rules.GetRankIcon(league));

    const bool last = rules.IsMaxLevel();
    if (last) {
        DisableProgress();
        if (engine::Image* icon = m_NextRankIcon.Get()) icon->SetEnabled(false);
        if (engine::Image* icon = m_NextRewardIcon.Get()) icon->SetEnabled(false);
    } else {
        SetImage(m_NextRankIcon.Get(), rules.GetRankIcon(league + 1));
        SetImage(m_NextRewardIcon.Get(), rules.m_LeagueCrate.m_Icon);
    }

    // Placement runs after a short delay and reads the save as it is then, so the table can show
    // the old places for a moment after the header has changed.
    Invoke("PositionPlayers", 0.1f, [this] { PositionPlayers(); });
    // The slot's index is the reward's level, so the order of m_Rewards matters.
    for (size_t i = 0; i < m_Rewards.size(); ++i)
        if (cLeagueScreenReward* reward = m_Rewards[i].Get()) reward->Refresh(int(i));

    // In the last league nothing is promoted: once its crate has been given,
    // the button goes, or each press would give another.
    const bool lastCrateGiven = last && !CanClaimReward(4) && level == 5;
    if (engine::Button* promote = m_PromoteButton.Get()) promote->GetObject().SetActive(level == 5 && !lastCrateGiven);
}

// Runs again on each refresh in the last league, and repeating it changes nothing because the
// bottom edge is worked out and kept. With pivot 0.5, position -300 and size delta -800, the
// bottom offset is 100; the new size is -535 - 100 = -635 and the position -217.5, from which the
// next run gets 100 again.
void cLeagueScreen::DisableProgress() {
    if (engine::Object* holder = m_ProgressHolder.Get()) holder->SetActive(false);
    if (engine::RectTransform* table = m_LeagueTable.Get()) {
        // The upper-right offset of a stretched rectangle is its size and
        // position together; move only its top edge.
        const engine::Vec2 size = table->SizeDelta();
        const engine::Vec2 pos = table->AnchoredPosition();
        const engine::Vec2 pivot = table->Pivot();
        const float offsetMinY = pos.y - size.y * pivot.y;
        const float offsetMaxY = kTableTopWhenLastLeague;
        table->SetSizeDelta({size.x, offsetMaxY - offsetMinY});
        table->SetAnchoredPosition({pos.x, offsetMinY + (offsetMaxY - offsetMinY) * pivot.y});
    }
}

bool cLeagueScreen::CanClaimReward(int rewardLevel) const {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return false;
    const auto& save = saves->SaveData();
    // Levels count from 0 and m_LeagueLevel is the number passed, so at level 2 rewards 0 and 1
    // can be taken. Testing this before the bounds keeps levels not yet reached from logging an
    // error.
    if (rewardLevel >= save.m_LeagueLevel) return false;
    const auto& claimed = save.m_LeagueLevelRewardsClaimed;
    if (rewardLevel < 0 || rewardLevel >= int(claimed.size())) {
        engine::log::Error("EXPERIENCE REWARDS OUT OF BOUNDS! LEVEL: {}, list: {}", rewardLevel, claimed.size());
        return false;
    }
    return !claimed[size_t(rewardLevel)];
}

bool cLeagueScreen::IsRewardAvailable() const {
    cMeta* meta = Core::Meta.Get();
    if (!meta || meta->m_LeagueSystem.IsMaxLevel()) return false;
    for (size_t i = 0; i < m_Rewards.size(); ++i)
        if (CanClaimReward(int(i))) return true;
    // Level 4 is asked about separately because m_Rewards may hold fewer than five buttons; its
    // reward is given by the promote button.
    return CanClaimReward(4);
}

// Only records the claim; paying is up to the caller. With the flag false it stops after setting
// the mark, which lets PromoteButtonPressed settle several rewards in a row. Otherwise the mark is
// set before SaveGame so that it is part of what is saved.
void cLeagueScreen::RewardClaimed(int leagueLevel, bool makeSaveAndRefreshUI) {
    auto* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    auto& claimed = saves->SaveData().m_LeagueLevelRewardsClaimed;
    if (leagueLevel < 0 || leagueLevel >= int(claimed.size())) {
        engine::log::Error("EXPERIENCE REWARDS OUT OF BOUNDS! LEVEL: {}, list: {}", leagueLevel, claimed.size());
        return;
    }
    claimed[size_t(leagueLevel)] = true;
    if (!makeSaveAndRefreshUI) return;
    saves->SaveGame();
    cUIManager* ui = Core::UIManager.Get();
    if (ui) ui->RefreshPage(ePage::META_MENU_SCREEN);
    cCrateCard::m_SourcePage = ePage::LEAGUE_SCREEN;
    if (ui) ui->RefreshPage(ePage::LEAGUE_SCREEN);
}

// Pays the level rewards still open, marks the crate as given, moves to the next league if there
// is one and opens the crate page. Outside the last league it counts on OnRefresh showing the
// button at level 5 only.
void cLeagueScreen::PromoteButtonPressed() {
    if (!CanPress()) return;
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    cUIManager* ui = Core::UIManager.Get();
    if (!meta || !saves || !ui) return;
    cSettingsLeagueSystem& rules = meta->m_LeagueSystem;
    const bool last = rules.IsMaxLevel();
    if (last && !CanClaimReward(4)) return;  // the last league's crate was given already
    sfx::Play(Sound::BUTTON_PRESS);
    // Read before the promotion, because the rewards and the crates belong to the league being
    // left.
    const int league = saves->SaveData().m_LeagueIndex;
    for (size_t i = 0; i < m_Rewards.size(); ++i) {
        const int level = int(i);
        // Rewards already taken through their own button are skipped, so none is paid twice.
        if (!CanClaimReward(level)) continue;
        const eExperienceReward kind = rules.GetExpRewardType(league, level);
        const int amount = rules.GetExpRewardAmount(league, level, kind);
        if (kind == eExperienceReward::GOLD) saves->AddCurrency(Enums::eCurrency::GOLD, amount);
        if (kind == eExperienceReward::CASH) saves->AddCurrency(Enums::eCurrency::CASH, amount);
        RewardClaimed(level, false);
    }
    const int crates = rules.GetExpRewardAmount(league, 4, rules.GetExpRewardType(league, 4));
    // In the last league this mark is what ends the crates: CanClaimReward(4) turns false, further
    // presses return early and the next refresh hides the button.
    RewardClaimed(4, false);
    if (!last)
        saves->SaveData().PromoteToNextLeague(
            [&rules](int index, int level) { return rules.GetRequiredExperience(index, level); });

    // The number and kind of crates are set before ShowPage, so they are in place when the loot
    // page opens.
    if (cLootBoxScreen* loot = Core::LootBoxScreen.Get()) loot->SetCratesToOpen(crates);
    cCrateCard::SetSelectedCrate(Enums::eCrate::LEAGUE_CRATE, ePage::META_MAP_SCREEN);
    ui->ShowPage(ePage::LOOT_BOX_SCREEN, true);
    sfx::Play(Sound::EXP_REWARD_COLLECT);
}

void cLeagueScreen::FlagButtonPressed() {
    if (!CanPress()) return;
    sfx::Play(Sound::BUTTON_PRESS);
    sfx::Play(Sound::MENU_OPEN);
    if (cUIManager* ui = Core::UIManager.Get()) ui->ShowPage(ePage::FLAG_SELECTION, true);
}

void cLeagueScreen::ExitButtonPressed() {
    if (!CanPress()) return;
    sfx::Play(Sound::BUTTON_PRESS);
    if (cUIManager* ui = Core::UIManager.Get()) {
        ui->HidePage(ePage::LEAGUE_SCREEN);
        ui->RefreshPage(ePage::META_MAP_SCREEN);
    }
}

// Any kind other than gold gets the dollar sprites.
std::string cLeagueScreen::GetRewardIcon(eExperienceReward reward, bool doubleReward) const {
    if (reward == eExperienceReward::GOLD) return doubleReward ? m_GoldDoubleIcon : m_GoldIcon;
    return doubleReward ? m_DollarDoubleIcon : m_DollarIcon;
}

// An index outside the list, such as 60 with 50 flags, is logged and replaced by a random flag, so
// repeated calls may give different sprites. The result is empty only when there are no flags, and
// callers must allow for that.
std::string cLeagueScreen::GetFlag(int flagId) const {
    if (flagId >= 0 && flagId < GetFlagCount()) return m_Flags[size_t(flagId)];
    engine::log::Error("Unable to get flag: {}", flagId);
    if (m_Flags.empty()) return {};
    return m_Flags[size_t(engine::random::Range(0, GetFlagCount()))];
}

// Changes the shown text in the table row and the static row, and stores nothing; a row set up
// later takes its name from the preferences.
void cLeagueScreen::UpdatePlayerName(const std::string& name) {
    for (cLeagueScreenElement* row : {m_PlayerEntryInstance.Get(), m_StaticPlayerElement.Get()})
        if (row) row->UpdateName(name);
}
