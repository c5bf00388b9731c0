/*
 * Builds small data sets by hand, picks a cohort through remote JSON, and checks what cMeta
 * answers about prices, lookups, unlocks, badges and rewards. The usual order is StartAB for the
 * flags, MakeMeta for the candidate sets, then InitialiseData, which chooses the set that later
 * queries read. Progress is then moved by writing straight into Save() or through
 * Core::SaveDataManager, and the same cMeta is asked again, so its answers have to follow the save
 * data as it stands. Some results arrive outside the return value, in the static fields of
 * cItemUnlockScreen or in the shared preferences.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/preferences.h"
#include "game/meta/meta_fixture.h"
#include "game/meta/unlock/item_unlock_screen.h"

using eABs = cABManager::eABs;
using Enums::eCrate;
using Enums::eUpgradeType;

class MetaTest : public MetaFixture {};

TEST_F(MetaTest, CohortChoiceTakesTheLastActiveSetAndFallsBackToExpensiveMeta) {
    struct Case {
        const char* remote;
        const char* expected;
    };
    // GRINDY and the equip-frequency set are both on: the later one wins;
    // EXPENSIVE_META is only the fallback, even while its own test is on;
    // META_ARMORY_AND_SHOP is never taken, not even as the fallback.
    const Case cases[] = {
        {R"({"MetaConfig": {"grindyMeta": true, "equipUnlockFrequency": true}})", "frequency"},
        {R"({"MetaConfig": {"grindyMeta": true}})", "grindy"},
        {R"({"MetaConfig": {"expensiveMeta": true}})", "expensive"},
        {R"({"ABConfig": {"metaArmoryAndShop": true}})", "expensive"},
        {"{}", "expensive"},
    };
    // Each case sets the flags first and then builds a new cMeta, because the set is chosen in
    // InitialiseData from the flags in force at that moment.
    for (const Case& c : cases) {
        StartAB(c.remote);
        // The order of this list is part of the test. The expensive set stands neither first nor
        // last, so a fallback that merely took an end of the list would fail. With the first
        // case's flags, entries 0 and 3 are both active and entry 3 wins.
        cMeta& meta =
            MakeMeta({Set("grindy", eABs::GRINDY_META), Set("shop", eABs::META_ARMORY_AND_SHOP),
                      Set("expensive", eABs::EXPENSIVE_META), Set("frequency", eABs::EQUIP_UNLOCK_FREQUENCY)});
        meta.InitialiseData();
        // An assertion and not an expectation, as the next line dereferences the pointer.
        ASSERT_NE(meta.TryGetDataUsed(), nullptr);
        EXPECT_EQ(meta.TryGetDataUsed()->m_Name, c.expected) << c.remote;
    }
}

// Each level adds the previous price times the increase, with the step rounded up, and the next
// level starts from that whole number. For the first item 1331 x 0.1 = 133.1 adds 134 and gives
// 1465; then 146.5 adds 147 and gives 1612. Rounding only at the end, or computing in double,
// would change the tables.
TEST_F(MetaTest, PriceTablesCompoundInSinglePrecision) {
    std::vector<cMetaUpgrade> items(3);
    items[0].m_BasePrice = 1000;
    items[0].m_PriceIncrease = 0.1f;
    items[1].m_BasePrice = 100;
    items[1].m_PriceIncrease = 0.15f;  // 0.15 x 100 lies just above 15: 116, not 115
    items[2].m_BasePrice = 2000000000;
    items[2].m_PriceIncrease = 1;  // runs past int
    cMeta::PrepareUpgradePrice(items, 8);
    EXPECT_EQ(items[0].m_PricePerLevel, (std::vector<int>{1000, 1100, 1210, 1331, 1465, 1612, 1774, 1952}));
    EXPECT_EQ(std::vector<int>(items[1].m_PricePerLevel.begin(), items[1].m_PricePerLevel.begin() + 5),
              (std::vector<int>{100, 116, 134, 155, 179}));
    // A runaway price stays the largest int instead of wrapping negative.
    for (size_t i = 1; i < items[2].m_PricePerLevel.size(); ++i) EXPECT_EQ(items[2].m_PricePerLevel[i], INT_MAX);

    EXPECT_EQ(items[0].GetUpgradePrice(7), 1952);
    // Eight prices were prepared, so level 7 is the last one that can be bought and level 8 is
    // past the end.
    EXPECT_EQ(items[0].GetUpgradePrice(8), cMeta::UPGRADE_MAXED_OUT);
    // Preparing again replaces the table. Were the new price appended to the old eight, level 1
    // would still answer 1100 and not -1.
    cMeta::PrepareUpgradePrice(items, 1);
    EXPECT_EQ(items[0].GetUpgradePrice(0), 1000);
    EXPECT_EQ(items[0].GetUpgradePrice(1), -1);
    EXPECT_EQ(items[0].GetUpgradeCardsRequired(0), 3);
    // The card count does not depend on the price table: level 7 still has one although only a
    // single price is left.
    EXPECT_EQ(items[0].GetUpgradeCardsRequired(7), 5);
}

TEST_F(MetaTest, LookupsAndCrates) {
    StartAB(R"({"ABConfig": {"dioramaLong": true, "dioramaFast": true}})");
    auto set = Set("set", eABs::EXPENSIVE_META);
    // The ids have a gap on purpose. Index 1 holds id 3, so a lookup by index would wrongly find
    // something for id 1.
    set->m_Weapons = {Item(eUpgradeType::WEAPON, 0, 0), Item(eUpgradeType::WEAPON, 3, 4)};
    cMetaCrate shop;
    shop.m_Type = eCrate::SHOP_SMALL;
    set->m_Crates = {shop};
    cMeta& meta = MakeMeta({set});
    // The price serves as a mark, so that the crate returned for EXPERIENCE_LEVEL can be
    // recognised below.
    meta.m_ExpSystem.m_DioramaLongCrate.m_PriceAmount = 7;
    meta.InitialiseData();

    EXPECT_EQ(meta.TryGetUpgradeData(eUpgradeType::WEAPON, 3)->m_ItemId, 3);
    EXPECT_EQ(meta.TryGetUpgradeData(eUpgradeType::WEAPON, 1), nullptr);
    EXPECT_EQ(meta.TryGetUpgradeData(eUpgradeType::DRONE, 0), nullptr);  // silently while DRONE is off
    EXPECT_EQ(meta.GetUpgradesList(eUpgradeType::MELEE), nullptr);
    // This is not the length of the set's list, which holds two weapons here, so it must not be
    // used as a bound for indexing that list.
    EXPECT_EQ(meta.GetUpgradesCount(eUpgradeType::WEAPON), 6);
    EXPECT_EQ(meta.GetUpgradesCount(eUpgradeType::MELEE), 0);
    EXPECT_EQ(meta.GetUpgradeMaxLevel(eUpgradeType::NOT_SET), 0);
    // With the long and the fast diorama both on, the long crate is used.
    EXPECT_EQ(meta.GetCrate(eCrate::EXPERIENCE_LEVEL)->m_PriceAmount, 7);
    EXPECT_EQ(meta.GetCrate(eCrate::SHOP_SMALL)->m_Type, eCrate::SHOP_SMALL);
    EXPECT_EQ(meta.GetCrate(eCrate::SHOP_RV), nullptr);
    // An item that is not listed gets the largest int as its level, so comparing progress with it
    // keeps the item locked without a separate check.
    EXPECT_EQ(meta.GetUnlockLevel(eUpgradeType::DRONE, 0), INT_MAX);
    // The key joins a prefix, the enumerator's name and the item id. It is stored in the
    // preferences, so renaming an enumerator would lose the flags already saved under the old
    // name.
    EXPECT_EQ(cMeta::GetNewUpgradePrefsKey(eUpgradeType::SECONDARY_WEAPON, 2), "_prefsNewSECONDARY_WEAPON_2");
}

TEST_F(MetaTest, UnlocksFollowTheCohortsProgress) {
    auto set = Set("set", eABs::EXPENSIVE_META);
    set->m_Weapons = {Item(eUpgradeType::WEAPON, 0, 0), Item(eUpgradeType::WEAPON, 1, 3),
                      Item(eUpgradeType::WEAPON, 2, -1), Item(eUpgradeType::WEAPON, 3, -1)};
    set->m_CrewMembers = {Item(eUpgradeType::CREW_MEMBER, 0, 3)};
    // The listed level of 99 is there to be overridden: the drone opens at 30 below, far earlier
    // than the list says.
    set->m_Drones = {Item(eUpgradeType::DRONE, 0, 99)};

    // Normal cohort with boss levels: the drone unlocks at the remote 30.
    StartAB(R"({"DroneRemoteConfig": {"isEnabled": true}})", true);
    cMeta& meta = MakeMeta({set});
    meta.InitialiseData();
    Save().m_Level = 30;
    // Starts as true, so the false expected below must have been written by IsUnlocked.
    bool ready = true;
    EXPECT_TRUE(meta.IsUnlocked(eUpgradeType::DRONE, 0, ready));
    EXPECT_FALSE(ready);  // not unlocked by video yet
    std::vector<int> ids;
    meta.GetUnlockedUpgrades(eUpgradeType::DRONE, ids);
    // Reaching the level is not enough for this list: the drone enters it only once its video has
    // been watched.
    EXPECT_TRUE(ids.empty());
    Core::SaveDataManager->PurchaseSaveData().SetDroneUnlockAdWatched(true);
    meta.GetUnlockedUpgrades(eUpgradeType::DRONE, ids);
    EXPECT_EQ(ids, (std::vector<int>{0}));
    Save().m_Level = 29;
    EXPECT_FALSE(meta.IsUnlocked(eUpgradeType::DRONE, 0, ready));

    // A negative unlock level counts as unlocked, but only weapon 2 gets cards.
    ids.clear();
    meta.GetUnlockedUpgrades(eUpgradeType::WEAPON, ids);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    // Counts weapon 3 as well, which the id list above leaves out, so this number can be larger
    // than that list.
    EXPECT_EQ(meta.GetUpgradesUnlocked(eUpgradeType::WEAPON), 4);

    // Two items at the same level: the earlier kind is the one announced;
    // weapon 0 is never announced.
    Save().m_Level = 3;
    // Without arguments the call searches the kinds in order and leaves its find in the static
    // fields of cItemUnlockScreen, which are valid only after it returns true.
    EXPECT_TRUE(meta.WasUpgradeUnlockedNow());
    EXPECT_EQ(cItemUnlockScreen::m_UpgradeType, eUpgradeType::WEAPON);
    EXPECT_EQ(cItemUnlockScreen::m_ItemId, 1);
    // Asked about one item, the answer ignores who won the announcement: the crew member also
    // unlocked at level 3.
    EXPECT_TRUE(meta.WasUpgradeUnlockedNow(eUpgradeType::CREW_MEMBER, 0));
    Save().m_Level = 0;
    // Weapon 0 has unlock level 0 and so matches this progress exactly, yet it must not be
    // announced.
    EXPECT_FALSE(meta.WasUpgradeUnlockedNow());

    // Diorama cohort: the diorama level decides, whatever the mission index.
    StartAB(R"({"ABConfig": {"dioramaStandard": true}})");
    Save().m_Level = 0;
    Save().m_DioramaLevel = 3;
    EXPECT_TRUE(meta.WasUpgradeUnlockedNow());
    EXPECT_TRUE(meta.IsUnlocked(eUpgradeType::CREW_MEMBER, 0, ready));
    // Unlike the drone, a crew member has no video to wait for and is ready as soon as it is
    // unlocked.
    EXPECT_TRUE(ready);
}

TEST_F(MetaTest, ArmoryBadgesFlagEachItemOnceAndWaitForTheArmory) {
    StartAB();
    auto set = Set("set", eABs::EXPENSIVE_META);
    set->m_ArmoryUnlocked = 4;
    set->m_Weapons = {Item(eUpgradeType::WEAPON, 0, 0), Item(eUpgradeType::WEAPON, 1, 2),
                      Item(eUpgradeType::WEAPON, 4, 2)};
    set->m_SecondaryWeapons = {Item(eUpgradeType::SECONDARY_WEAPON, 0, 0)};
    cMeta& meta = MakeMeta({set});
    meta.InitialiseData();
    auto& prefs = engine::Preferences::Shared();

    Save().m_Level = 2;
    Core::SaveDataManager->AddUpgradeCard(eUpgradeType::WEAPON, 4, 1);  // already has a card: never new
    meta.CheckForNewUnlocks();
    meta.CheckForNewUnlocks();
    // Of the four items only weapon 1 qualifies: weapon 0 and the secondary weapon are there from
    // level 0, and weapon 4 has its card. The second pass must leave the value at 1.
    EXPECT_EQ(prefs.GetInt(cMeta::PREFS_KEY_ARMORY_NEW_CTA), 1);
    EXPECT_TRUE(prefs.HasKey("_prefsNewWEAPON_1"));
    EXPECT_FALSE(prefs.HasKey("_prefsNewWEAPON_0"));
    EXPECT_FALSE(meta.ShouldShowArmoryNewCTA());  // the armory is still locked
    Save().m_Level = 4;
    // The badge was stored while the armory was closed and appears at level 4 without another
    // check for unlocks.
    EXPECT_TRUE(meta.ShouldShowArmoryNewCTA());

    // The upgrade badge: cards and cash enough, but not at the maximum level.
    EXPECT_FALSE(meta.ShouldShowArmoryUpgradeCTA());
    Core::SaveDataManager->AddCurrency(Enums::eCurrency::CASH, 1000);
    // Five steps bring weapon 4 to its maximum level, so the 50 cards that follow cannot make it
    // upgradable.
    for (int i = 0; i < 5; ++i) Core::SaveDataManager->IncreaseUpgradeLevel(eUpgradeType::WEAPON, 4);
    Core::SaveDataManager->AddUpgradeCard(eUpgradeType::WEAPON, 4, 50);
    meta.CheckAvailableUpgrades();
    EXPECT_FALSE(meta.ShouldShowArmoryUpgradeCTA());
    // Three cards are exactly what the first upgrade asks for, so meeting the requirement is
    // enough.
    Core::SaveDataManager->AddUpgradeCard(eUpgradeType::WEAPON, 1, 3);
    meta.CheckAvailableUpgrades();
    EXPECT_TRUE(meta.ShouldShowArmoryUpgradeCTA());
}

TEST_F(MetaTest, LevelRewardsGrowPerChapterAndCrateProgressLeavesOnboarding) {
    StartAB();
    auto& settings = engine::CreateObject("Settings").AddComponent<cSettings>();
    settings.m_LevelsPerChapter = 4;
    settings.m_LevelFailCoins = 50;
    auto set = Set("set", eABs::EXPENSIVE_META);
    set->m_CrateProgressPerLevelOnboarding = {100, 100};
    set->m_CrateProgressPerLevel = {40, 40};
    cMeta& meta = MakeMeta({set});
    // Asked before InitialiseData on purpose: with no set chosen, these calls must answer with a
    // harmless value and not read through a null pointer.
    EXPECT_EQ(meta.GetLevelCompleteV2Crate(), INT_MAX);  // no set chosen yet
    EXPECT_FALSE(meta.CanShowLootboxDoubleDollarRV());
    meta.InitialiseData();

    // A lost mission pays the flat fail amount, with no growth at level 40.
    EXPECT_EQ(meta.GetCoinsForLevel(false, 40), 50);
    int low3 = INT_MAX, high3 = 0, low4 = INT_MAX, high4 = 0;
    // The reward is random, so many draws are taken and only their extremes are compared. With
    // four levels per chapter, level 3 still lies in chapter 0 and pays 500 give or take a tenth;
    // level 4 opens chapter 1, where the middle is 507.5.
    for (int i = 0; i < 2000; ++i) {
        const int three = meta.GetCoinsForLevel(true, 3), four = meta.GetCoinsForLevel(true, 4);
        low3 = std::min(low3, three), high3 = std::max(high3, three);
        low4 = std::min(low4, four), high4 = std::max(high4, four);
    }
    EXPECT_GE(low3, 450);
    EXPECT_LE(high3, 550);
    EXPECT_GE(low4, 456);  // 456.75 .. 558.25 after one chapter
    EXPECT_LE(high4, 558);
    // At least one draw must exceed 550, the most chapter 0 can pay. Without this check a reward
    // that did not grow could pass the bounds above.
    EXPECT_GT(high4, 550);

    // Level 6 is the last to use the onboarding list and level 7 the first to use the normal one.
    Save().m_Level = 6;
    EXPECT_EQ(meta.GetCrateProgress(), 100);
    Save().m_Level = 7;
    EXPECT_EQ(meta.GetCrateProgress(), 40);
    // A chance of 1 leaves nothing to the draw, so a single call is enough.
    set->m_SplitPathsCoinRewardChance = 1;
    EXPECT_EQ(meta.GetSplitPathsCurrencyType(), Enums::eCurrency::CASH);
}
