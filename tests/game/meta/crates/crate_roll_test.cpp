// The crate roll: what a crate grants, how its budget of cards is spread,
// and the loot box page's dealing and routing around it.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/platform/preferences.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/crates/loot_box_screen.h"
#include "game/meta/crates/lootbox_card.h"
#include "game/meta/meta_items_fixture.h"

using Enums::eCard;
using Enums::eCrate;
using Enums::eUpgradeType;

// Opens crates on a bare loot box page and checks the cards and currency credited to the save, the
// stacks dealt on the page and which crate was really opened. A test supplies crate data, builds a
// page and calls Open, which stores the crate and the page it came from in cCrateCard's static
// selection before OnStartShowing rolls and credits it. One test calls AddUpgradeCards directly to
// measure the odds of a single draw. The save outlasts each opening, so card counts are running
// totals unless a test takes a difference.
class CrateRollTest : public MetaItemsFixture {
protected:
    // A loot box page with `slots` item card slots and the three currency cards.
    cLootBoxScreen& MakePage(int slots = 6) {
        engine::Object& root = engine::CreateObject("LootBox");
        root.AddComponent<engine::RectTransform>();
        auto& page = root.AddComponent<cLootBoxScreen>();
        auto card = [&](const char* name) {
            engine::Object& object = engine::CreateObject(name, &root.GetTransform());
            object.AddComponent<engine::RectTransform>();
            return engine::Ref<cLootboxCard>(&object.AddComponent<cLootboxCard>());
        };
        for (int i = 0; i < slots; ++i) page.m_UpgradeCards.push_back(card("Slot"));
        page.m_DollarCard = card("Cash");
        page.m_GoldCard = card("Gold");
        page.m_ScrapCard = card("Scrap");
        page.m_GridLayout = &root.AddComponent<engine::GridLayoutGroup>();
        return page;
    }
    void Open(cLootBoxScreen& page, eCrate crate) {
        cCrateCard::SetSelectedCrate(crate, cPage::ePage::META_SHOP_SCREEN);
        page.OnStartShowing();
    }
    // Covers the items StartMeta puts in the data set: weapons 0 to 2 and secondary weapon 0.
    // Cards of another type would not be counted.
    int ItemCards() {
        int total = 0;
        for (int id = 0; id < 3; ++id) total += Cards(eUpgradeType::WEAPON, id);
        return total + Cards(eUpgradeType::SECONDARY_WEAPON, 0);
    }
};

TEST_F(CrateRollTest, TheBudgetIsTheDefinitionsMaximaPlusAnyCurrencySlotNotGiven) {
    // Weapons of at most 5 and 3 cards, and cash half the time: 8 cards with
    // the cash, 9 without, even when a weapon definition fails its chance.
    StartMeta({Crate(eCrate::SHOP_SMALL,
                     {Card(eCard::WEAPON, 1, 5), Card(eCard::WEAPON, 1, 3, 0.5f), Card(eCard::CASH, 100, 100, 0.5f)})});
    cLootBoxScreen& page = MakePage();
    bool sawCash = false, sawNoCash = false;
    for (int seed = 1; seed <= 40; ++seed) {
        // A seed per round lets a failing roll be repeated by its number. The 40 rounds share one
        // save, hence the counts taken before and after each opening.
        engine::random::Seed(seed);
        const int cardsBefore = ItemCards();
        const int cashBefore = Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH);
        Open(page, eCrate::SHOP_SMALL);
        const bool cash = Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH) > cashBefore;
        (cash ? sawCash : sawNoCash) = true;
        EXPECT_EQ(ItemCards() - cardsBefore, cash ? 8 : 9) << "seed " << seed;
        int shown = 0;
        // One stack can hold several cards, so the amounts are summed and not the stacks.
        for (const auto& loot : page.m_Loot) shown += loot.m_Amount;
        EXPECT_EQ(shown, cash ? 8 : 9) << "every credited card is on a dealt stack";
    }
    // Guards the loop itself: had all 40 seeds gone the same way, one of the two budgets would
    // never have been tried.
    EXPECT_TRUE(sawCash && sawNoCash);
}

TEST_F(CrateRollTest, TheFirstLevelCrateIsTheFirstCrateOnceAndLeavesNoCrateProgress) {
    StartMeta({Crate(eCrate::LEVEL_COMPLETE, {Card(eCard::WEAPON, 2, 2)}),
               Crate(eCrate::FIRST_CRATE, {Card(eCard::WEAPON, 4, 4), Card(eCard::SECONDARY_WEAPON, 3, 3)})});
    cLootBoxScreen& page = MakePage();
    Save().m_LevelCompleteCrateProgress = 150;
    Open(page, eCrate::LEVEL_COMPLETE);
    // The page rewrites the static selection. LEVEL_COMPLETE was asked for, but while the
    // first-crate preference is absent FIRST_CRATE takes its place.
    EXPECT_EQ(cCrateCard::m_CrateToOpen, eCrate::FIRST_CRATE);
    EXPECT_EQ(ItemCards(), 7);
    // The first crate wipes all 150 of the progress, whereas the ordinary level crate below takes
    // 100 and keeps the other 50.
    EXPECT_EQ(Save().m_LevelCompleteCrateProgress, 0);
    EXPECT_TRUE(engine::Preferences::Shared().HasKey(cLootBoxScreen::PREFS_KEY_FIRST_CRATE));

    Save().m_LevelCompleteCrateProgress = 150;
    Open(page, eCrate::LEVEL_COMPLETE);
    EXPECT_EQ(cCrateCard::m_CrateToOpen, eCrate::LEVEL_COMPLETE);
    // A running total: 4 + 3 cards from the first crate and 2 from this one.
    EXPECT_EQ(ItemCards(), 9);
    EXPECT_EQ(Save().m_LevelCompleteCrateProgress, 50);
}

TEST_F(CrateRollTest, AnItemUnlockingAtThisLevelGetsNoneOfTheLevelCrate) {
    StartMeta({Crate(eCrate::LEVEL_COMPLETE, {Card(eCard::WEAPON, 3, 3)})});
    // Marks the first crate as already given, so that the level crate itself is rolled; this data
    // set has no FIRST_CRATE.
    engine::Preferences::Shared().SetInt(cLootBoxScreen::PREFS_KEY_FIRST_CRATE, 1);
    Save().m_Level = 3;  // weapon 2 unlocks now
    cLootBoxScreen& page = MakePage();
    for (int seed = 1; seed <= 20; ++seed) {
        engine::random::Seed(seed);
        Open(page, eCrate::LEVEL_COMPLETE);
    }
    EXPECT_EQ(Cards(eUpgradeType::WEAPON, 2), 0);
    // 20 openings of exactly 3 cards make 60. The weapon that is just unlocking gets none, and its
    // share goes to the other two instead of being lost.
    EXPECT_EQ(Cards(eUpgradeType::WEAPON, 0) + Cards(eUpgradeType::WEAPON, 1), 60);
}

TEST_F(CrateRollTest, TheMostAdvancedItemWeighsTheMinimumWeighting) {
    // Weapon 0 at 0 of 3 cards, weapon 1 at 3 of 3 (full): weights 1 and 0.2.
    StartMeta({Crate(eCrate::SHOP_SMALL, {Card(eCard::WEAPON, 1, 1)})}, 0.2f);
    Core::SaveDataManager->AddUpgradeCard(eUpgradeType::WEAPON, 1, 3);
    cLootBoxScreen& page = MakePage();
    engine::random::Seed(7);
    int toFirst = 0;
    for (int i = 0; i < 600; ++i) {
        // Emptying the pool and the loot makes each draw start afresh from the current progress,
        // and makes m_Loot[0] this round's stack.
        page.m_AvailableUpgrades.clear();
        page.m_Loot.clear();
        page.AddUpgradeCards(eUpgradeType::WEAPON, 1, eCrate::SHOP_SMALL);
        ASSERT_EQ(page.m_Loot.size(), 1u);
        if (page.m_Loot[0].m_ItemId == 0) ++toFirst;
        // Keep the progress where it was.
        Core::SaveDataManager->UpgradeCardsUsed(eUpgradeType::WEAPON, page.m_Loot[0].m_ItemId, 1);
    }
    // The expected share is 1 / (1 + 0.2), about 0.833 or 500 of the 600 draws. One standard
    // deviation is about 0.015, so the margin of 0.05 is a little over three of them.
    EXPECT_NEAR(toFirst / 600.0, 1 / 1.2, 0.05);
}

TEST_F(CrateRollTest, ACrateWithNothingToGiveOpensStraightToDone) {
    // No SHOP_LARGE in this data set, and a drone crate while no drone is
    // unlocked: draws are due but the pool is empty.
    StartMeta({Crate(eCrate::SHOP_MEDIUM, {Card(eCard::DRONE, 2, 4)})});
    cLootBoxScreen& page = MakePage();
    for (eCrate crate : {eCrate::SHOP_LARGE, eCrate::SHOP_MEDIUM}) {
        Open(page, crate);
        EXPECT_TRUE(page.m_Loot.empty());
        // Both flags must hold as soon as Open returns, with no frame run: an empty deal has
        // nothing to wait for, and the player must not be held on the page.
        EXPECT_TRUE(page.m_CanSkip && page.m_LootReady) << engine::EnumName(crate);
        EXPECT_TRUE(page.CanLeaveScreen());
    }
}

TEST_F(CrateRollTest, AFirstCrateRicherThanTheSlotsCreditsEveryCard) {
    StartMeta({Crate(eCrate::LEVEL_COMPLETE, {Card(eCard::WEAPON, 1, 1)}),
               Crate(eCrate::FIRST_CRATE,
                     {Card(eCard::WEAPON, 2, 2), Card(eCard::WEAPON, 2, 2), Card(eCard::SECONDARY_WEAPON, 2, 2)})});
    cLootBoxScreen& page = MakePage(1);
    engine::random::Seed(3);
    Open(page, eCrate::LEVEL_COMPLETE);
    // The page has one slot, but the crate gives 2 + 2 + 2 cards over two kinds of item. The save
    // is credited with all 6, whatever the slot can show.
    EXPECT_EQ(ItemCards(), 6);
}

TEST_F(CrateRollTest, GridColumnsFollowTheDealtCards) {
    struct Case {
        int stacks, columns;
    };
    // With the cash card: 1 + stacks cards.
    for (Case c : {Case{0, 1}, Case{2, 3}, Case{3, 2}, Case{4, 3}}) {
        std::vector<cMetaCardDefinition> cards{Card(eCard::CASH, 10, 10)};
        for (int i = 0; i < c.stacks; ++i) cards.push_back(Card(i % 2 ? eCard::SECONDARY_WEAPON : eCard::WEAPON, 1, 1));
        StartMeta({Crate(eCrate::LEVEL_COMPLETE, {}), Crate(eCrate::FIRST_CRATE, cards)});
        // The round before stored the first-crate preference. Clearing it lets LEVEL_COMPLETE,
        // which holds no cards here, turn into FIRST_CRATE again.
        engine::Preferences::Shared().DeleteAll();
        cLootBoxScreen& page = MakePage();
        engine::random::Seed(5);
        Open(page, eCrate::LEVEL_COMPLETE);
        const int dealt = 1 + int(page.m_Loot.size());
        // Worked out from the cards really dealt, cash included: up to three sit in one row, four
        // make two rows of two, and five use three columns.
        const int expected = dealt <= 3 ? dealt : dealt == 4 ? 2 : 3;
        EXPECT_EQ(page.m_GridLayout->ConstraintCount(), expected) << dealt << " cards";
    }
}

TEST_F(CrateRollTest, SeveralCratesRollInARowAndOnlyTheLastMayLeave) {
    cMeta& meta = StartMeta();
    // The experience crate comes from m_ExpSystem and not from the data set's crate list, which is
    // empty in this test.
    meta.m_ExpSystem.m_ExpCrate = Crate(eCrate::EXPERIENCE_LEVEL, {Card(eCard::WEAPON, 2, 2), Card(eCard::GOLD, 5, 5)});
    cLootBoxScreen& page = MakePage();
    engine::Object& model = engine::CreateObject("Crate");
    page.m_CrateSmall = &model.AddComponent<engine::Animator>();
    page.m_CratesToOpen = 3;
    cCrateCard::SetSelectedCrate(eCrate::EXPERIENCE_LEVEL, cPage::ePage::EXPERIENCE_SCREEN);
    page.OnStartShowing();
    EXPECT_FALSE(page.m_CanSkip);
    page.PressedToClose();  // not yet done: still counts as the next crate
    EXPECT_EQ(page.m_CratesToOpen, 2);
    page.PressedToClose();
    EXPECT_EQ(page.m_CratesToOpen, 1);
    // Three rolls, one from OnStartShowing and one from each press, give 3 x 2 item cards here and
    // 3 x 5 gold below.
    EXPECT_EQ(ItemCards(), 6);
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::GOLD), 15);
    // The count is down to the last crate, but no frame has run since it was rolled, and the page
    // still refuses to be left.
    EXPECT_FALSE(page.CanLeaveScreen());
}
