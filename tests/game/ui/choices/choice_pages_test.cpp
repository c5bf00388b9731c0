/*
 * Checks the zone choice offered by the narrative page and the pay of the offline earnings page.
 * The draw and the earnings formula are static functions and are tested with plain values, without
 * a scene. The claim test then follows one amount through the whole page: from the saved hours and
 * upgrade level to the label, and from the button to the cash balance.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/common/currency.h"
#include "game/core/game_fixture.h"
#include "game/core/settings/settings.h"
#include "game/ui/choices/narrative_screen.h"
#include "game/ui/offline/offline_earnings_screen.h"

namespace {

using Enums::eZone;

// Tries 40 chapters with each of 7 saved zones, 280 draws in all. The result depends on the
// arguments alone, so a second call with the same ones must repeat it.
TEST(NarrativeDraw, TwoDifferentZonesNeitherTheOneChosenLast) {
    for (int chapter = 0; chapter < 40; ++chapter)
        for (int saved = 0; saved < 7; ++saved) {
            const auto choice = cNarrativeScreen::DrawChoice(chapter, eZone(saved), 1.0f);
            EXPECT_NE(choice.zone01, choice.zone02);
            EXPECT_NE(int(choice.zone01), saved);
            EXPECT_NE(int(choice.zone02), saved);
            // Every open zone wins the night at a chance of 1; no other zone is offered by night.
            auto open = [](eZone zone) { return zone == eZone::SAND || zone == eZone::SNOW; };
            EXPECT_EQ(choice.night01, open(choice.zone01));
            EXPECT_EQ(choice.night02, open(choice.zone02));
            const auto again = cNarrativeScreen::DrawChoice(chapter, eZone(saved), 1.0f);
            EXPECT_EQ(again.zone01, choice.zone01) << "the same chapter and saved zone offer the same pair";
            EXPECT_EQ(again.zone02, choice.zone02);
        }
}

// The hours are capped at the third argument, multiplied by the rate and cut to a whole number. So
// 11.99 x 20 = 239.8 pays 239, and 30 hours count as 12 and pay 240.
TEST(OfflineEarnings, HoursPayAtTheRateCutAndCappedAtTheMaximum) {
    struct Case {
        double hours;
        int perHour, expected;
    };
    for (const Case& c : {Case{2.5, 20, 50}, Case{11.99, 20, 239}, Case{12, 20, 240}, Case{30, 20, 240},
                          Case{2.5, 80, 200}, Case{0, 20, 0}})
        EXPECT_EQ(cOfflineEarningsScreen::Earnings(c.hours, c.perHour, 12), c.expected) << c.hours << " h";
}

class OfflineClaimTest : public GameFixture {};

TEST_F(OfflineClaimTest, TheClaimPaysWhatThePageShowsOnce) {
    SaveData::cSaveDataManager& saves = StartSaves();
    engine::CreateObject("Settings").AddComponent<cSettings>();
    saves.SaveData().m_IncrementalOfflineEarnings_Level = 2;  // 20 + 2 x 30 = 80 an hour
    saves.SaveData().SetOfflineEarningsHours(2.5);
    engine::Object& page = engine::CreateObject("Offline");
    // The label and button are assigned before OnAwake, and the level and hours are in the save
    // before the page starts showing, because the label is filled from them.
    auto& screen = page.AddComponent<cOfflineEarningsScreen>();
    screen.m_RewardText = &engine::CreateObject("Reward", &page.GetTransform()).AddComponent<engine::Text>();
    screen.m_ClaimButton = &engine::CreateObject("Claim", &page.GetTransform()).AddComponent<engine::Button>();
    screen.OnAwake();
    screen.OnStartShowing();
    EXPECT_EQ(screen.m_RewardText->GetText(), "+<sprite name=\"cash\">200");
    // The balance is read first and compared by difference, so the test does not depend on what a
    // new save starts with.
    const int cash = saves.GetCurrency(Enums::eCurrency::CASH);
    screen.ClaimButtonPressed();
    screen.ClaimButtonPressed();  // a second tap before the page has gone
    EXPECT_EQ(saves.GetCurrency(Enums::eCurrency::CASH), cash + 200);
    // The claim uses up the saved hours, so showing the page again has nothing left to pay.
    EXPECT_EQ(saves.SaveData().GetOfflineEarningsHours(), 0);
}

}  // namespace
