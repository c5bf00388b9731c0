// The armory card's states and purchases, and the "new" badge's seen rule.
#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/platform/preferences.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/localization/localization.h"
#include "game/meta/armory/armory_card_new_badge.h"
#include "game/meta/armory/upgrade_card.h"
#include "game/meta/meta_items_fixture.h"

using Enums::eCurrency;
using Enums::eUpgradeType;
using State = cUpgradeCard::eState;

// Drives armory cards through presses and the "new" badge through simulated viewing time, then
// checks the save and the preferences. The purchase tests put cash and upgrade cards in the save,
// build a card and call OnRefresh, which settles the card's state; a press then acts on the save.
// Funds belong to the save and not to a card, so two cards for one weapon draw on the same
// balance. The badge test needs no card: it feeds time and visibility by hand through Advance.
class UpgradeCardTest : public MetaItemsFixture {
protected:
    // The video placement is set after Setup but before the caller's OnRefresh, which is where the
    // state is chosen. NOT_SET gives a card with no video to offer.
    cUpgradeCard& MakeCard(eUpgradeType type, int id,
                           cAdsManager::eRewardedAd video = cAdsManager::eRewardedAd::NOT_SET) {
        engine::Object& object = engine::CreateObject("Card");
        auto& card = object.AddComponent<cUpgradeCard>();
        engine::Object& locked = engine::CreateObject("Locked", &object.GetTransform());
        card.m_LockedText = &locked.AddComponent<engine::Text>();
        card.Setup(type, id);
        card.m_RewardedVideo = video;
        return card;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_World.Frame(0.1f);
    }
    SaveData::cSaveDataManager& Saves() { return *Core::SaveDataManager; }
};

TEST_F(UpgradeCardTest, AStaleCardSellsNothingOnceCardsAreShortOrTheItemIsMaxed) {
    cMeta& meta = StartMeta();
    // With a maximum of 1, the first purchase is also the last one possible.
    meta.m_MaxWeaponLevel = 1;
    Saves().AddCurrency(eCurrency::CASH, 10000);
    Saves().AddUpgradeCard(eUpgradeType::WEAPON, 1, 3);
    cUpgradeCard& card = MakeCard(eUpgradeType::WEAPON, 1);
    card.OnRefresh();
    ASSERT_EQ(card.m_State, State::CASH_PURCHASE);
    // From level 0 the upgrade takes all 3 cards and the base price of 100, so cash goes from
    // 10000 to 9900.
    card.PurchaseButtonPressed();
    EXPECT_EQ(Saves().GetUpgradeLevel(eUpgradeType::WEAPON, 1), 1);
    EXPECT_EQ(Saves().GetCurrency(eCurrency::CASH), 9900);
    // Pressed again without a redraw (as on the tabbed armory): no cards, at
    // the maximum and priced -1; nothing changes.
    for (int press = 0; press < 3; ++press) card.PurchaseButtonPressed();
    EXPECT_EQ(Saves().GetUpgradeLevel(eUpgradeType::WEAPON, 1), 1);
    EXPECT_EQ(Saves().GetUpgradeCards(eUpgradeType::WEAPON, 1), 0);
    EXPECT_EQ(Saves().GetCurrency(eCurrency::CASH), 9900);
    card.OnRefresh();
    EXPECT_EQ(card.m_State, State::LEVEL_MAX);
}

TEST_F(UpgradeCardTest, WithCashShortTheVideoUpgradesAndTakesTheCardsButNoCash) {
    StartMeta();
    engine::CreateObject("Ads").AddComponent<cAdsManager>();
    // 50 is below the price of 100, while the 4 cards added next cover the 3 needed, so cash is
    // the only thing short.
    Saves().AddCurrency(eCurrency::CASH, 50);
    Saves().AddUpgradeCard(eUpgradeType::WEAPON, 1, 4);
    cUpgradeCard& plain = MakeCard(eUpgradeType::WEAPON, 1);
    plain.OnRefresh();
    EXPECT_EQ(plain.m_State, State::CASH_PURCHASE);  // no placement: never a video
    plain.PurchaseButtonPressed();
    EXPECT_EQ(Saves().GetUpgradeLevel(eUpgradeType::WEAPON, 1), 0);

    cUpgradeCard& card = MakeCard(eUpgradeType::WEAPON, 1, cAdsManager::eRewardedAd::WEAPON_DOUBLE_GATLING);
    card.OnRefresh();
    ASSERT_EQ(card.m_State, State::RV_UNLOCK);
    card.PurchaseButtonPressed();
    // 32 frames of 0.1 s give the video 3.2 s to finish before the reward is read.
    Frames(32);
    EXPECT_EQ(Saves().GetUpgradeLevel(eUpgradeType::WEAPON, 1), 1);
    // 4 cards less the 3 for the first level leave 1.
    EXPECT_EQ(Saves().GetUpgradeCards(eUpgradeType::WEAPON, 1), 1);
    EXPECT_EQ(Saves().GetCurrency(eCurrency::CASH), 50);
}

TEST_F(UpgradeCardTest, ALockedCardTellsItsChapter) {
    StartMeta();
    // Clears the current settings reference before another settings component is added, as
    // MakeMeta does for cMeta.
    Core::Settings.Reset();
    auto& settings = engine::CreateObject("Settings").AddComponent<cSettings>();
    settings.m_LevelsPerChapter = 10;
    // Both unlock fields get 24, so the result does not depend on which of them the cohort reads.
    Core::Meta->TryGetUpgradeData(eUpgradeType::WEAPON, 2)->m_UnlockAtLevel = 24;
    Core::Meta->TryGetUpgradeData(eUpgradeType::WEAPON, 2)->m_UnlockAtLevel_BossLevelsAB = 24;
    cUpgradeCard& card = MakeCard(eUpgradeType::WEAPON, 2);
    card.OnRefresh();
    EXPECT_EQ(card.m_State, State::LOCKED);
    // 24 / 10 gives two whole chapters passed, so the label names chapter 3.
    EXPECT_EQ(card.m_LockedText->GetText(), engine::Format(Localization::GetTranslation("ChapterUpper"), 3));
}

TEST_F(UpgradeCardTest, TheBadgeClearsAfterTwoSecondsOfFullViewInHalfSecondChecks) {
    StartMeta();
    engine::Preferences& prefs = engine::Preferences::Shared();
    const std::string key = cMeta::GetNewUpgradePrefsKey(eUpgradeType::WEAPON, 1);
    // 0 stands for not yet seen and 1 for seen; TryShow shows or hides the badge by this value.
    prefs.SetInt(key, 0);
    prefs.SetInt(cMeta::PREFS_KEY_ARMORY_NEW_CTA, 1);
    engine::Object& object = engine::CreateObject("Badge");
    auto& badge = object.AddComponent<cArmoryCardNewBadge>();
    badge.TryShow(eUpgradeType::WEAPON, 1);
    EXPECT_TRUE(object.ActiveSelf());
    // Half off screen for a while, then two separate one-second looks.
    for (int i = 0; i < 20; ++i) badge.Advance(0.25f, false);
    // The 5 s out of view counted for nothing, and these four steps add 1 s, half of what is
    // needed.
    for (int i = 0; i < 4; ++i) badge.Advance(0.25f, true);
    EXPECT_EQ(prefs.GetInt(key), 0);
    for (int i = 0; i < 4; ++i) badge.Advance(0.25f, false);
    // View time adds up across the gap: 1 s before and 1 s now reach the two seconds. If losing
    // view cleared the timer, the key would still be 0 here.
    for (int i = 0; i < 4; ++i) badge.Advance(0.25f, true);
    EXPECT_EQ(prefs.GetInt(key), 1);
    EXPECT_EQ(prefs.GetInt(cMeta::PREFS_KEY_ARMORY_NEW_CTA), 0);
    EXPECT_FALSE(badge.Enabled());
    badge.TryShow(eUpgradeType::WEAPON, 1);
    EXPECT_FALSE(object.ActiveSelf());

    // A second badge seen with the count already at 0 leaves it at 0.
    prefs.SetInt(cMeta::GetNewUpgradePrefsKey(eUpgradeType::WEAPON, 2), 0);
    auto& other = engine::CreateObject("Other").AddComponent<cArmoryCardNewBadge>();
    other.TryShow(eUpgradeType::WEAPON, 2);
    // Eight steps of 0.25 s make the full two seconds in one look, so this badge does reach the
    // point where the count would drop.
    for (int i = 0; i < 8; ++i) other.Advance(0.25f, true);
    EXPECT_EQ(prefs.GetInt(cMeta::PREFS_KEY_ARMORY_NEW_CTA), 0);
}
