// The league page: its generated field of rivals, the player's place,
// rewards and promotion, the reward popup, the flag picker and the name.
#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/platform/preferences.h"
#include "game/core/ads/ads_manager.h"
#include "game/events/events_fixture.h"
#include "game/events/leagues/pages/league_reward_pages.h"
#include "game/events/leagues/pages/league_screen.h"
#include "game/events/leagues/pages/league_screen_element.h"
#include "game/events/leagues/pages/league_screen_reward.h"
#include "quenlo/ads.h"

using ePage = cPage::ePage;

// Builds a league page by hand, wired to parts the tests can read, over a meta with three leagues
// of 99 named rivals each. The tests change the save, call the page's own methods and compare its
// rows and buttons with sums taken from the same rules, so few experience values are written out
// here.
class LeagueScreenTest : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        StartAB(R"({"ABConfig": {"leagueSystem": true}})");
        cMeta& meta = MakeMeta({});
        cSettingsLeagueSystem& rules = meta.m_LeagueSystem;
        // Three ranks make league index 2 the last one, which the crate test relies on. The icon
        // list and the name lists below need one entry for each rank.
        rules.m_ExpRanks = {"WOOD", "BRONZE", "SILVER"};
        rules.m_RankIcons = {"league/1", "league/2", "league/3"};
        for (int league = 0; league < 3; ++league) {
            auto names = std::make_shared<cLeaguePlayerNames>();
            // The name carries both the league and the position, so a row reading "L1_3" proves
            // that league 1's list was used and that row 3 took its fourth name.
            for (int i = 0; i < 99; ++i) names->m_Names.push_back(engine::Format("L{0}_{1}", league, i));
            rules.m_PlayerNames.emplace_back(names);
        }
    }

    // Pass 0 flags to get a page with an empty flag list. A page made before StartUI is started
    // along with the UI; tests that add one later call OnAwake themselves.
    cLeagueScreen& MakeLeaguePage(int flags = 24) {
        engine::Object& object = AddPage(ePage::LEAGUE_SCREEN);
        cLeagueScreen& page = object.AddComponent<cLeagueScreen>();
        page.m_Contents = &PartWith<engine::RectTransform>(object, "Contents");
        page.m_DisplayElement = engine::TemplateRef("events/league_row");
        page.m_PromoteButton = &PartWith<engine::Button>(object, "Promote");
        page.m_ExitButton = &PartWith<engine::Button>(object, "Exit");
        page.m_FlagButton = &PartWith<engine::Button>(object, "FlagButton");
        page.m_FlagIcon = &PartWith<engine::Image>(object, "FlagIcon");
        page.m_ProgressBar = &PartWith<engine::Slider>(object, "Bar");
        page.m_ProgressHolder = &Part(object, "Progress");
        page.m_GoldIcon = "gold";
        page.m_DollarIcon = "cash";
        page.m_GoldDoubleIcon = "gold2";
        page.m_DollarDoubleIcon = "cash2";
        // There are buttons for levels 0 to 3 only. The fifth level, index 4, has no button here;
        // in the last league its claimed flag records the crate given by the promote button.
        for (int i = 0; i < 4; ++i) {
            engine::Object& button = Part(object, "Reward");
            cLeagueScreenReward& reward = button.AddComponent<cLeagueScreenReward>();
            reward.m_ClaimButton = &PartWith<engine::Button>(button, "Claim");
            reward.m_ClaimedIcon = &PartWith<engine::Image>(button, "Claimed");
            page.m_Rewards.emplace_back(&reward);
        }
        for (int i = 0; i < flags; ++i) page.m_Flags.push_back(engine::Format("flag/{0}", i));
        return page;
    }

    cSettingsLeagueSystem& Rules() { return Core::Meta->m_LeagueSystem; }
    // An unset reference reads as "?", so a missing label fails a comparison with a readable value
    // instead of crashing the test.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "?"; }
    // What a rival row shows, as one text.
    static std::string Key(const cLeagueScreenElement& row) {
        // The flag icon is dereferenced without a check, unlike the texts, so a row must have one.
        return engine::Format("{0}|{1}|{2}|{3}", Text(row.m_NameText), Text(row.m_KillsText), Text(row.m_ExpText),
                              row.m_FlagIcon->SpriteName());
    }
    // Sums the requirements of the league's five levels, 0 to 4. For league 0 this is the 994 that
    // the first test pins; the expected experience of the top rivals is built from these totals.
    int LeagueTotal(int league) {
        int total = 0;
        for (int l = 0; l < 5; ++l) total += Rules().GetRequiredExperience(league, l);
        return total;
    }
};

TEST_F(LeagueScreenTest, FirstLeagueFieldIsFixedByTheLeagueIndex) {
    cLeagueScreen& page = MakeLeaguePage();
    StartUI();
    ASSERT_EQ(page.Elements().size(), 99u);
    EXPECT_EQ(LeagueTotal(0), 994);
    const auto& rows = page.Elements();
    EXPECT_EQ(rows.front()->GetExperience(), 993);  // one short of a completed league
    EXPECT_LE(rows.back()->GetExperience(), 9);
    // Rows run from most to least experience, and equal neighbours are allowed. The player's place
    // depends on this order.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i]->GetExperience(), rows[i - 1]->GetExperience());
    EXPECT_EQ(Text(rows[5]->m_NameText), "L0_5");

    // A second page, as after a restart, draws the very same field.
    std::vector<std::string> first;
    // The rows are kept as text because the two pages own separate row objects; only what they
    // show can be equal.
    for (const auto& row : rows) first.push_back(Key(*row));
    cLeagueScreen& again = MakeLeaguePage();
    again.OnAwake();  // the page of a second start
    ASSERT_EQ(again.Elements().size(), 99u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = again.Elements()[i];
        EXPECT_EQ(Key(*row), first[i]) << i;
    }
}

TEST_F(LeagueScreenTest, PlayerPlaceFollowsLeagueExperience) {
    cLeagueScreen& page = MakeLeaguePage();
    StartUI();
    // The cases fit one rule: the place is one more than the number of rivals with at least the
    // player's experience. Equal to rival 1, the player has rivals 0 and 1 ahead and is third. One
    // point short of the league's end is 993, a tie with the top rival, hence second; five passed
    // levels make 994, hence first.
    const int second = page.Elements()[1]->GetExperience();
    struct Case {
        int level, earned, place;
    };
    const Case cases[] = {
        {0, 0, 100},                                      // nothing earned: last
        {0, second, 3},                                   // as much as the second rival: below it
        {0, second + 1, 2},                               // one more: above it
        {4, Rules().GetRequiredExperience(0, 4) - 1, 2},  // just short of the league's end
        {5, 0, 1},                                        // every level passed: first
    };
    for (const Case& c : cases) {
        Save().m_LeagueLevel = c.level;
        Save().m_LeagueExpEarned = c.earned;
        EXPECT_EQ(page.GetPlayerPosition(), c.place) << c.level << "/" << c.earned;
        page.PositionPlayers();
        // Places count from 1 and sibling indices from 0, so third place is sibling 2. The
        // player's row therefore has to share its parent with the rivals' rows, with nothing else
        // placed before them.
        EXPECT_EQ(page.PlayerEntry()->GetTransform().SiblingIndex(), c.place - 1);
        EXPECT_EQ(Text(page.PlayerEntry()->m_LevelText), engine::Format("{0}.", c.place));
    }
}

TEST_F(LeagueScreenTest, BarAndRewardButtonsShowTheLevels) {
    cLeagueScreen& page = MakeLeaguePage();
    StartUI();
    Save().m_LeagueLevel = 2;
    // The halving is integer division, so an odd requirement leaves the bar slightly under one
    // half: 150 of 301 would be 0.4983. The tolerance below allows for that.
    Save().m_LeagueExpEarned = Rules().GetRequiredExperience(0, 2) / 2;
    Save().m_LeagueLevelRewardsClaimed[0] = true;
    page.OnRefresh();
    EXPECT_NEAR(page.m_ProgressBar->Value(), 0.5f, 0.002f);
    // The two marks are switched in different ways: the claim button by its object's active state,
    // the claimed icon by its component's enabled state.
    auto claim = [&](int i) { return page.m_Rewards[size_t(i)]->m_ClaimButton->GetObject().ActiveSelf(); };
    auto claimed = [&](int i) { return page.m_Rewards[size_t(i)]->m_ClaimedIcon->Enabled(); };
    EXPECT_FALSE(claim(0));  // taken: its mark shows
    EXPECT_TRUE(claimed(0));
    EXPECT_TRUE(claim(1));  // reached and open
    EXPECT_FALSE(claimed(1));
    EXPECT_FALSE(claim(2));  // not reached: neither
    EXPECT_FALSE(claimed(2));
    EXPECT_TRUE(page.IsRewardAvailable());
    // Level 2 is short of the five levels that promotion needs.
    EXPECT_FALSE(page.m_PromoteButton->GetObject().ActiveSelf());
}

TEST_F(LeagueScreenTest, PromotionPaysOpenRewardsAndMovesUp) {
    cLeagueScreen& page = MakeLeaguePage();
    StartUI();
    // Level 5 means that levels 0 to 4 are all passed, which is what brings up the promote button.
    Save().m_LeagueLevel = 5;
    Save().m_LeagueExpEarned = 40;
    // Levels 0 and 2 are already taken, so promotion must pay 1 and 3 and must not pay these two
    // again.
    for (int i : {0, 2}) Save().m_LeagueLevelRewardsClaimed[size_t(i)] = true;
    page.OnRefresh();
    ASSERT_TRUE(page.m_PromoteButton->GetObject().ActiveSelf());
    const int cash = Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH);
    const int gold = Core::SaveDataManager->GetCurrency(Enums::eCurrency::GOLD);
    int addCash = 0, addGold = 0;
    // The expected pay is worked out from the rules, since each level may give gold or cash; the
    // conditional below picks which of the two sums grows. Level 4 adds nothing to either sum.
    for (int level : {1, 3}) {
        const auto kind = Rules().GetExpRewardType(0, level);
        (kind == Enums::eExperienceReward::GOLD ? addGold : addCash) += Rules().GetExpRewardAmount(0, level, kind);
    }
    page.PromoteButtonPressed();
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH), cash + addCash);
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::GOLD), gold + addGold);
    EXPECT_EQ(Save().m_LeagueIndex, 1);
    EXPECT_EQ(Save().m_LeagueLevel, 0);
    // The claimed flags are indexed by level and not by league, so one left set would block the
    // same level's reward in the next league.
    for (const auto& claimed : Save().m_LeagueLevelRewardsClaimed) EXPECT_FALSE(claimed);

    // Shown again, the page draws the next league's rivals.
    page.OnStartShowing();
    EXPECT_EQ(page.GeneratedLeagueIndex(), 1);
    // Rival experience accumulates over the leagues: league 1's best rival stands at both totals
    // together, less one.
    EXPECT_EQ(page.Elements().front()->GetExperience(), LeagueTotal(0) + LeagueTotal(1) - 1);
    EXPECT_EQ(Text(page.Elements()[3]->m_NameText), "L1_3");
}

// In the last league nothing is promoted; once its crate has been given the
// button goes, and a press that still arrives gives nothing.
TEST_F(LeagueScreenTest, LastLeagueGivesItsCrateOnce) {
    cLeagueScreen& page = MakeLeaguePage();
    // The crate opens on this page, so it has to be there before the promote button is pressed.
    AddPage(ePage::LOOT_BOX_SCREEN);
    Save().m_LeagueIndex = 2;
    Save().m_LeagueLevel = 5;
    cUIManager& ui = StartUI();
    page.OnStartShowing();
    // The last league's field is stretched tenfold. The best rival is one short of the league's
    // total, times ten: 10 * (total - 1) = 10 * total - 10, on top of the two earlier leagues.
    EXPECT_EQ(page.Elements().front()->GetExperience(), LeagueTotal(0) + LeagueTotal(1) + 10 * LeagueTotal(2) - 10);
    EXPECT_FALSE(page.m_ProgressHolder->ActiveSelf());
    // No single reward is offered here, although this test has claimed none of them; the promote
    // button is the one way left to collect.
    EXPECT_FALSE(page.IsRewardAvailable());
    ASSERT_TRUE(page.m_PromoteButton->GetObject().ActiveSelf());

    page.PromoteButtonPressed();
    Frames(2);
    EXPECT_TRUE(ui.IsPageActive(ePage::LOOT_BOX_SCREEN));
    // The crate page is closed so that the check after the second press can tell a new opening
    // from the old one.
    ui.HidePage(ePage::LOOT_BOX_SCREEN);
    Frames(2);
    EXPECT_EQ(Save().m_LeagueIndex, 2);
    // This flag is what remembers that the crate was given. The league index and the level stay as
    // they were, so they cannot tell the two presses apart.
    EXPECT_TRUE(Save().m_LeagueLevelRewardsClaimed[4]);
    // The balances are read after the crate has come and gone, which keeps its contents out of the
    // comparison.
    const int cash = Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH);
    const int gold = Core::SaveDataManager->GetCurrency(Enums::eCurrency::GOLD);
    page.OnRefresh();
    EXPECT_FALSE(page.m_PromoteButton->GetObject().ActiveSelf());
    // The call goes straight to the handler, past the hidden button, so hiding the button is not
    // enough: the handler has to check for itself.
    page.PromoteButtonPressed();
    Frames(2);
    EXPECT_FALSE(ui.IsPageActive(ePage::LOOT_BOX_SCREEN));
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH), cash);
    EXPECT_EQ(Core::SaveDataManager->GetCurrency(Enums::eCurrency::GOLD), gold);
}

TEST_F(LeagueScreenTest, ShortNameListAndNoFlagsStillDrawTheSameField) {
    cLeagueScreen& full = MakeLeaguePage();
    StartUI();
    std::vector<int> xp;
    for (const auto& row : full.Elements()) xp.push_back(row->GetExperience());

    // Names 0 to 9 remain. Row 9 still finds its own, while row 50 falls back to a numbered name
    // that counts from 1, hence "Rival 51".
    Rules().m_PlayerNames[0]->m_Names.resize(10);
    cLeagueScreen& thin = MakeLeaguePage(0);
    thin.OnAwake();
    ASSERT_EQ(thin.Elements().size(), 99u);
    EXPECT_EQ(Text(thin.Elements()[9]->m_NameText), "L0_9");
    EXPECT_EQ(Text(thin.Elements()[50]->m_NameText), "Rival 51");
    // Experience must not depend on how many names or flags exist; otherwise a shorter list would
    // change the whole field and the player's place in it.
    for (size_t i = 0; i < xp.size(); ++i) EXPECT_EQ(thin.Elements()[i]->GetExperience(), xp[i]);
    // With no flags, any index has to give an empty name and not read past the end of the list.
    EXPECT_EQ(thin.GetFlag(3), "");
}

// Opens the reward popup over a league page with 750 cash waiting for level 1, then claims it
// plainly or through a video. The league page and the popup meet in the save's claimed flags.
class LeagueRewardPopupTest : public LeagueScreenTest {
protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        league = &MakeLeaguePage();
        engine::Object& object = AddPage(ePage::LEAGUE_REWARD_SCREEN);
        popup = &object.AddComponent<cLeagueCollectRewardScreen>();
        popup->m_ClaimButton = &PartWith<engine::Button>(object, "Claim");
        popup->m_RvClaimButton = &PartWith<engine::Button>(object, "Video");
        popup->m_AmountText = &PartWith<engine::Text>(object, "Amount");
        popup->m_RvAmountText = &PartWith<engine::Text>(object, "RvAmount");
        engine::CreateObject("Ads").AddComponent<cAdsManager>();
        ui = &StartUI();
        // At league level 2, levels 0 and 1 are reached, so the level 1 reward set below is one
        // the player may claim.
        Save().m_LeagueLevel = 2;
        // The popup takes its reward from static fields, which must be filled before it is shown.
        // They outlive a single test, so all three are set again each time.
        cLeagueCollectRewardScreen::m_Reward = Enums::eExperienceReward::CASH;
        cLeagueCollectRewardScreen::m_Amount = 750;
        cLeagueCollectRewardScreen::m_LeagueLevel = 1;
        ui->ShowPage(ePage::LEAGUE_REWARD_SCREEN, true);
        Frames(2);
    }
    int Cash() { return Core::SaveDataManager->GetCurrency(Enums::eCurrency::CASH); }

    cLeagueScreen* league = nullptr;
    cLeagueCollectRewardScreen* popup = nullptr;
    cUIManager* ui = nullptr;
};

TEST_F(LeagueRewardPopupTest, PlainClaimPaysOnceAndMarksTheLevel) {
    EXPECT_EQ(popup->m_AmountText->GetText(), "<sprite name=\"cash\">750");
    // The video amount is twice 750, shown with the plain "cash" icon and not with the page's
    // "cash2".
    EXPECT_EQ(popup->m_RvAmountText->GetText(), "<sprite name=\"cash\">1500");
    const int cash = Cash();
    popup->ClaimButtonPressed();
    EXPECT_EQ(Cash(), cash + 750);
    EXPECT_TRUE(Save().m_LeagueLevelRewardsClaimed[1]);
    // The league page sees the claim through the save alone; nothing tells it directly.
    EXPECT_FALSE(league->CanClaimReward(1));
    Frames(2);
    EXPECT_FALSE(ui->IsPageActive(ePage::LEAGUE_REWARD_SCREEN));
}

TEST_F(LeagueRewardPopupTest, VideoDoublesOnlyWhenItEnds) {
    const int cash = Cash();
    popup->ClaimRvButtonPressed();
    // These frames let the video come up, so that closing it counts as leaving it midway.
    Frames(10);
    quenlo::ads::Close();  // skipped: nothing paid, the popup stays
    Frames(5);
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(ui->IsPageActive(ePage::LEAGUE_REWARD_SCREEN));
    EXPECT_FALSE(Save().m_LeagueLevelRewardsClaimed[1]);

    popup->ClaimRvButtonPressed();
    Frames(250);  // watched to its end
    // The total is 1500 and not 2250: the doubled amount replaces the plain one. It also shows
    // that a skipped video leaves the popup ready to ask again.
    EXPECT_EQ(Cash(), cash + 1500);
    EXPECT_TRUE(Save().m_LeagueLevelRewardsClaimed[1]);
    EXPECT_FALSE(ui->IsPageActive(ePage::LEAGUE_REWARD_SCREEN));
}

TEST_F(LeagueScreenTest, ChosenFlagAndTypedNameReachThePlayerRows) {
    cLeagueScreen& page = MakeLeaguePage();
    engine::Object& object = AddPage(ePage::FLAG_SELECTION);
    cFlagSelectionScreen& picker = object.AddComponent<cFlagSelectionScreen>();
    picker.m_FlagHolder = &Part(object, "Holder").GetTransform();
    picker.m_FlagPrefab = engine::TemplateRef("events/flag_button");
    picker.m_Selection = &Part(object, "Selection");
    engine::Object& field = Part(page.GetObject(), "Name");
    field.AddComponent<engine::InputField>();
    field.AddComponent<cPlayerNameInput>();
    cUIManager& ui = StartUI();
    ui.ShowPage(ePage::LEAGUE_SCREEN, true);
    Frames(10);  // the player's rows are placed 0.1 s after the redraw
    EXPECT_EQ(page.PlayerEntry()->m_FlagIcon->SpriteName(), "flag/2");
    EXPECT_EQ(Text(page.PlayerEntry()->m_NameText), "PLAYER475332");

    // With nothing stored the picker marks flag 2.
    ui.ShowPage(ePage::FLAG_SELECTION, true);
    Frames(2);
    ASSERT_EQ(picker.BuiltFlagCount(), 24);
    engine::Transform& holder = *picker.m_FlagHolder;
    // The mark is moved by making it a child of the chosen button, not of the holder. That keeps
    // child indices equal to flag indices, which the lookups here depend on.
    EXPECT_EQ(picker.m_Selection->GetTransform().Parent(), &holder.Child(2));
    picker.FlagButtonPressed(7, holder.Child(7));
    EXPECT_EQ(picker.m_Selection->GetTransform().Parent(), &holder.Child(7));
    // Going back returns to the league page, which must pick up the new flag for both the player's
    // row and its own flag button.
    picker.BackButtonPressed();
    Frames(10);
    EXPECT_EQ(engine::Preferences::Shared().GetInt("_leaguePlayerFlag"), 7);
    EXPECT_EQ(page.PlayerEntry()->m_FlagIcon->SpriteName(), "flag/7");
    EXPECT_EQ(page.m_FlagIcon->SpriteName(), "flag/7");

    engine::InputField& typing = *field.GetComponent<engine::InputField>();
    // Each entry starts from an emptied field, so the second one really is only spaces and not
    // "Ada" with spaces after it.
    auto type = [&](const char* text) {
        typing.Focus();
        typing.SetValue("");
        typing.Type(text, false, true);
    };
    type("Ada");
    EXPECT_EQ(Text(page.PlayerEntry()->m_NameText), "Ada");
    type("   ");  // only spaces: the name stays
    EXPECT_EQ(Text(page.PlayerEntry()->m_NameText), "Ada");
    EXPECT_EQ(engine::Preferences::Shared().GetString("_playerName"), "Ada");
}

// Opened as a tab of the meta menu (the diorama cohorts), the page has no
// header or exit of its own, and its body keeps clear of the menu's bars.
TEST_F(LeagueScreenTest, AsAMenuTabTheBodyKeepsClearOfTheMenu) {
    // Replaces the test group set by the fixture. It has to come before StartUI, because the
    // header, exit button and body are already checked right after the start.
    StartAB(R"({"ABConfig": {"leagueSystem": true, "dioramaStandard": true}})");
    cLeagueScreen& page = MakeLeaguePage();
    engine::Object& header = Part(page.GetObject(), "Header");
    page.m_Header = &header;
    engine::RectTransform& body = *Part(page.GetObject(), "Body").GetComponent<engine::RectTransform>();
    // Anchored to all four sides with no size delta, the body fills its parent, so any later
    // offset or size delta is purely the space kept clear.
    body.SetAnchors({0, 0}, {1, 1});
    body.SetSizeDelta({0, 0});
    page.m_Body = &body;
    page.m_BodyBottomUnderMenu = 230;
    page.m_BodyTopUnderMenu = 200;
    StartUI();
    EXPECT_FALSE(header.ActiveSelf());
    EXPECT_FALSE(page.m_ExitButton->GetObject().ActiveSelf());
    // For a stretched body with a centred pivot, the two gaps follow from position and size delta.
    // Gaps of 230 below and 200 above mean a size delta of -430 and a position of 15: 15 + 215 =
    // 230, and -(15 - 215) = 200.
    const float bottom = body.AnchoredPosition().y - body.SizeDelta().y / 2;
    const float top = -(body.AnchoredPosition().y + body.SizeDelta().y / 2);
    EXPECT_FLOAT_EQ(bottom, 230);
    EXPECT_FLOAT_EQ(top, 200);
}
