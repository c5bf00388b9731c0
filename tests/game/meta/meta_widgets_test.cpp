// The smaller meta widgets: equipment costs, the shop's opening, the map's
// loadout card, the incremental card's video polling and the experience
// tree's claims.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/platform/preferences.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/time_manager.h"
#include "game/meta/armory/armory_screen.h"
#include "game/meta/armory/upgrade_card_map.h"
#include "game/meta/crates/loot_box_screen.h"
#include "game/meta/equipment/equip_data.h"
#include "game/meta/experience/experience_promotion_screen.h"
#include "game/meta/experience/experience_tree_screen.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta_items_fixture.h"
#include "game/meta/shop/shop_screen.h"
#include "game/meta/upgrades/incremental_upgrade_card.h"
#include "game/ui/map/map_geometry.h"
#include "game/ui/pages/ui_manager.h"
#include "support/content_root.h"

using Enums::eUpgradeType;

class MetaWidgetsTest : public MetaItemsFixture {
protected:
    // A page manager with no pages, so that presses pass its gate.
    engine::Object& StartUI() {
        // Set before the canvas exists, so that its layout starts from this size and not from a
        // default.
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        engine::Object& ui = engine::CreateObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        ui.AddComponent<cUIManager>();
        // The manager needs some frames to start before a press can ask it anything.
        for (int i = 0; i < 3; ++i) m_World.Frame(0.02f);
        // Returned so that a test can place its own rects under this canvas.
        return ui;
    }
};

// The cost is the base times the multiplier raised to the level, then rounded: 100 x 1.5 x 1.5 x
// 1.5 = 337.5 gives 338. The two small bases tell the rounding modes apart: 2.5 must go down to 2,
// which rounding half up would miss, and 3.5 must go up to 4, which truncation would miss.
TEST_F(MetaWidgetsTest, EquipmentCostsCompoundAndRoundHalfToEven) {
    cWeaponEquipData weapon;
    weapon.baseCost = 100;
    weapon.costMultiplier = 1.5f;
    weapon.slotType = Enums::eWeaponType::TRIPLE_GATLING;
    // The item id follows from the slot type alone; nothing else has set it here.
    EXPECT_EQ(weapon.ItemID(), 5);
    EXPECT_EQ(weapon.GetCostForLevel(0), 100);
    EXPECT_EQ(weapon.GetCostForLevel(1), 150);
    EXPECT_EQ(weapon.GetCostForLevel(2), 225);
    EXPECT_EQ(weapon.GetCostForLevel(3), 338);
    weapon.baseCost = 5;
    weapon.costMultiplier = 0.5f;
    EXPECT_EQ(weapon.GetCostForLevel(1), 2);  // 2.5
    weapon.baseCost = 7;
    EXPECT_EQ(weapon.GetCostForLevel(1), 4);  // 3.5
}

TEST_F(MetaWidgetsTest, ListsScaleToTheScreenAndTheShopOpensAtItsShortcut) {
    struct Case {
        float aspect, scale;
    };
    // The scale rises in a straight line from 0.65 at aspect 1 to 1 at 2340 / 1080 and is held at
    // both ends. For 16 / 9 that is 0.65 + 0.3 x 0.778 = 0.883, within the tolerance. The aspect
    // is the long side over the short one, so 0.5 only tests the lower limit.
    for (Case c : {Case{2400.0f / 1080, 1}, Case{2340.0f / 1080, 1}, Case{2048.0f / 1536, 0.75f},
                   Case{16.0f / 9, 0.884f}, Case{1, 0.65f}, Case{0.5f, 0.65f}})
        EXPECT_NEAR(cArmoryScreen::ContentScale(c.aspect), c.scale, 0.002f) << c.aspect;
    cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::GOLD;
    // Reading the position uses the shortcut up: gold opens the shop halfway, and the next call,
    // with no shortcut pending, gets the default of 1. A second opening therefore does not jump to
    // the old section.
    EXPECT_FLOAT_EQ(cShopScreen::TakeOpeningPosition(), 0.5f);
    EXPECT_FLOAT_EQ(cShopScreen::TakeOpeningPosition(), 1);
    cMetaMenuScreen::m_ShortcutButtonCurrency = Enums::eCurrency::CASH;
    EXPECT_FLOAT_EQ(cShopScreen::TakeOpeningPosition(), 0);
}

TEST_F(MetaWidgetsTest, ALoadoutCardEquipsItemZeroAndAMissingDroneTellsNoUnlock) {
    StartMeta();
    engine::Object& object = engine::CreateObject("Card");
    auto& card = object.AddComponent<cUpgradeCardMap>();
    card.m_UpgradeType = eUpgradeType::SECONDARY_WEAPON;
    // -1 stands for an empty slot. Refreshing the card must repair the saved choice itself, not
    // just draw item 0.
    Core::SaveDataManager->SetEquippedUpgradeId(eUpgradeType::SECONDARY_WEAPON, -1);
    card.OnRefresh();
    EXPECT_EQ(Core::SaveDataManager->GetEquippedUpgradeId(eUpgradeType::SECONDARY_WEAPON), 0);

    // This cohort lists no drone: its card stays locked with no text, not
    // a chapter past the largest int.
    engine::Object& droneObject = engine::CreateObject("Drone");
    auto& drone = droneObject.AddComponent<cUpgradeCardMap>();
    engine::Object& locked = engine::CreateObject("Locked", &droneObject.GetTransform());
    drone.m_LockedText = &locked.AddComponent<engine::Text>();
    // Starts with some text, so that the empty string below shows that the refresh cleared it and
    // did not merely leave it unset.
    drone.m_LockedText->SetText("old");
    drone.m_UpgradeType = eUpgradeType::DRONE;
    drone.OnRefresh();
    EXPECT_EQ(drone.m_LockedText->GetText(), "");
}

TEST_F(MetaWidgetsTest, AnIncrementalOfferHiddenByAffordabilityStaysHidden) {
    StartMeta();
    // The card's refresh and polling work with the settings, ads and time managers, so all three
    // are in place before the first Refresh.
    engine::CreateObject("Settings").AddComponent<cSettings>();
    engine::CreateObject("Ads").AddComponent<cAdsManager>();
    engine::CreateObject("Hub").AddComponent<cTimeManager>();
    engine::Object& object = engine::CreateObject("Damage");
    auto& card = object.AddComponent<cIncrementalUpgradeCard>();
    card.m_AdsButton = &engine::CreateObject("Offer", &object.GetTransform());
    card.Refresh();
    EXPECT_TRUE(card.m_AdsButton->ActiveSelf());  // no cash: the video is offered
    // Far more cash than the upgrade costs, so the card can be paid for directly and the offer has
    // to go.
    Core::SaveDataManager->AddCurrency(Enums::eCurrency::CASH, 1000000);
    card.Refresh();
    EXPECT_FALSE(card.m_AdsButton->ActiveSelf());
    card.ProcessInterval();  // a poll already due when the offer went
    // The poll may update an offer that is showing but must not bring back one that Refresh has
    // hidden; otherwise the video would return beside an upgrade the player can afford.
    EXPECT_FALSE(card.m_AdsButton->ActiveSelf());
}

TEST_F(MetaWidgetsTest, OnlyAHigherCrateLevelShowsThePromotion) {
    cMeta& meta = StartMeta();
    // Must be set before InitialiseLevelsList, which sizes the saved claim list from it: twelve
    // levels give twelve zeros.
    meta.m_ExpSystem.m_ExpLevelsCount = 12;
    StartUI();
    engine::Object& box = engine::CreateObject("LootBox");
    // The loot box screen only has to exist for the crate claims; kept inactive, it does not start
    // up in this test.
    box.SetActive(false);
    box.AddComponent<cLootBoxScreen>();
    auto& tree = engine::CreateObject("Tree").AddComponent<cExperienceTreeScreen>();
    tree.InitialiseLevelsList();
    EXPECT_EQ(Save().m_ExperienceRewardsClaimed, std::vector<int>(12, 0));
    // Puts levels 4 and 9, the two crate levels claimed below, behind the player so that their
    // rewards are due.
    Save().m_ExperienceLevel = 11;
    // Makes a new row for each claim, so nothing carries over in the widget itself. What links the
    // claims is the saved data, and the result is read from the static field that the promotion
    // screen is given.
    auto claim = [&](int level) {
        auto& row = engine::CreateObject("Row").AddComponent<cExperienceTreeElement>();
        row.Initialise(&tree, level);
        row.ClaimButtonPressed();
        return cExperiencePromotionScreen::m_ClaimedExpLevel;
    };
    EXPECT_EQ(claim(4), 4);
    EXPECT_EQ(claim(9), 9);
    // Level 4 lies below the 9 already stored, so the field goes back to 0 and no promotion is
    // due. The stored level must not drop either, which the last line checks.
    EXPECT_EQ(claim(4), 0);
    EXPECT_EQ(tree.RewardClaimedStatus(9), 1);
    EXPECT_EQ(tree.RewardClaimedStatus(40), 0);  // out of the list: logged, no crash
    EXPECT_EQ(engine::Preferences::Shared().GetInt(cExperienceTreeElement::PREFS_KEY_CLAIM_LEVEL), 9);
}

TEST_F(MetaWidgetsTest, ADoubledTreeRewardPaysTwiceAndSoundsForCashAsForGold) {
    // Makes the clip path in the JSON below resolve against the test content for as long as this
    // object lives.
    ScopedContentRoot content("game_core");
    cMeta& meta = StartMeta();
    meta.m_ExpSystem.m_ExpLevelsCount = 5;
    StartUI();
    engine::Object& audioObject = engine::CreateObject("Audio");
    // Inactive until its sound list has been read, so that the manager comes alive with the list
    // in place.
    audioObject.SetActive(false);
    auto& audio = audioObject.AddComponent<cAudioManager>();
    engine::ReadContext context;
    ASSERT_TRUE(engine::ReadFields(
        engine::FieldTableOf<cAudioManager>(),
        engine::Json::parse(
            R"({"m_SoundsList": [{"m_SoundId": "EXP_REWARD_COLLECT", "m_AudioClip": "sounds/empty"}]})"),
        &audio, context));
    audioObject.SetActive(true);
    engine::CreateObject("Ads").AddComponent<cAdsManager>();
    auto& tree = engine::CreateObject("Tree").AddComponent<cExperienceTreeScreen>();
    tree.InitialiseLevelsList();
    // Levels 0 and 1 must already be passed for their rewards to be claimable.
    Save().m_ExperienceLevel = 3;

    // Level 0 pays cash, level 1 gold: each doubled by a watched video.
    struct Case {
        int level;
        Enums::eCurrency currency;
    };
    for (Case c : {Case{0, Enums::eCurrency::CASH}, Case{1, Enums::eCurrency::GOLD}}) {
        auto& row = engine::CreateObject("Row").AddComponent<cExperienceTreeElement>();
        row.Initialise(&tree, c.level);
        // Both totals are taken before the press and compared as differences, so neither an
        // opening balance nor the previous case's sound can distort the result.
        const int before = Core::SaveDataManager->GetCurrency(c.currency);
        const int sounds = audio.TimesPlayed(cAudioManager::Sound::EXP_REWARD_COLLECT);
        row.DoubleRewardRVButtonPressed();
        // Four seconds of game time for the video to finish and its callback to pay the reward.
        for (int i = 0; i < 40; ++i) m_World.Frame(0.1f);
        const cSettingsExperienceSystem& exp = meta.m_ExpSystem;
        // Taken from the experience rules and not written out, so tuning the reward table does not
        // break this test.
        const int amount = exp.GetExpRewardAmount(c.level, exp.GetExpRewardType(c.level));
        EXPECT_EQ(Core::SaveDataManager->GetCurrency(c.currency) - before, 2 * amount) << c.level;
        EXPECT_EQ(audio.TimesPlayed(cAudioManager::Sound::EXP_REWARD_COLLECT) - sounds, 1) << c.level;
        // 2 marks a doubled claim, where a plain claim leaves 1.
        EXPECT_EQ(tree.RewardClaimedStatus(c.level), 2);
    }
}

TEST_F(MetaWidgetsTest, TheClaimBurstShowsOverTheClaimedRow) {
    cMeta& meta = StartMeta();
    meta.m_ExpSystem.m_ExpLevelsCount = 5;
    engine::Object& ui = StartUI();
    engine::Object& burst = engine::CreateObject("Burst", &ui.GetTransform());
    auto& burstRect = burst.AddComponent<engine::RectTransform>();
    // Hidden at first, so that its being active later is due to RewardClaimed.
    burst.SetActive(false);
    engine::Object& spot = engine::CreateObject("FX", &ui.GetTransform());
    auto& spotRect = spot.AddComponent<engine::RectTransform>();
    // Anchored to a corner while the burst keeps its default anchors. Copying the anchored
    // position from one to the other would land elsewhere, which is why the check compares both
    // pivots on the screen.
    spotRect.SetAnchors({1, 0}, {1, 0});
    spotRect.SetAnchoredPosition({-160, 300});
    auto& tree = engine::CreateObject("Tree").AddComponent<cExperienceTreeScreen>();
    tree.m_ClaimFX = &burst;
    tree.InitialiseLevelsList();
    tree.RewardClaimed(0, false, &spot.GetTransform());
    EXPECT_TRUE(burst.ActiveSelf());
    const engine::Vec2 at = map::ScreenPivot(burstRect), want = map::ScreenPivot(spotRect);
    EXPECT_NEAR(at.x, want.x, 0.5f);
    EXPECT_NEAR(at.y, want.y, 0.5f);
}
