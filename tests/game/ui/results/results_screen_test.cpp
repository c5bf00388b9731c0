/*
 * Checks the results page after a won level: continuing, the rewarded video offer, taps on the
 * empty screen and the statistics lines, and separately the arithmetic that splits experience
 * between kills and headshots. The fixture builds the managers and the page in code, and the tests
 * call the page's handlers directly. Frames is needed only where time must pass, for the video and
 * for the poll that can bring the offer back. The experience cases need neither a world nor a
 * page.
 */
#include "game/ui/results/results_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/assets.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/game_fixture.h"
#include "game/core/localization/localization.h"
#include "game/core/time_manager.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/ui/results/experience_shares.h"
#include "quenlo/ads.h"
#include "quenlo/quenlo.h"
#include "support/content_root.h"

namespace {

using Enums::eCurrency;

class ResultsScreenTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The ads service and the localization are shared by the whole process, so both are
        // cleared here and again in TearDown; otherwise what one test leaves there would reach the
        // next.
        quenlo::Quenlo::Shutdown();
        Localization::Dispose();
        engine::CanvasSystem::Of(m_World).SetScreenSize({1080, 1920});
        m_Save = &StartSaves();
        m_Save->SaveData().m_Level = 1;  // the first mission was just won
        engine::CreateObject("Time").AddComponent<cTimeManager>();
        m_Ads = &engine::CreateObject("Ads").AddComponent<cAdsManager>();
        m_Game = &engine::CreateObject("Game").AddComponent<cGameManager>();
        m_Level = &engine::CreateObject("Level").AddComponent<cLevel>();
        m_Game->m_State = cGameManager::eState::LEVEL_COMPLETE;

        engine::Object& canvas = engine::CreateObject("UI");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        m_Page = &engine::CreateObject("Results", &canvas.GetTransform());
        m_Page->AddComponent<engine::RectTransform>();
        m_Results = &m_Page->AddComponent<cResultsScreen>();
        m_Results->m_LevelCompleteHolder = &Child("Complete");
        m_Results->m_LevelFailedHolder = &Child("Failed");
        m_Results->m_ContinueText = &Child("TapText").AddComponent<engine::Text>();
        m_Results->m_RewardedAdsButton = &Child("Double").AddComponent<engine::Button>();
        m_Results->m_SuccessCashText = &Child("Cash").AddComponent<engine::Text>();
        m_Results->m_ContinueButtons = {&Child("Continue")};
        // The fields above are filled in before this call, so that the page wakes with its
        // holders, texts and buttons in place.
        m_Results->OnAwake();
    }
    void TearDown() override {
        quenlo::Quenlo::Shutdown();
        Localization::Dispose();
        GameFixture::TearDown();
    }
    engine::Object& Child(const std::string& name) {
        engine::Object& object = engine::CreateObject(name, &m_Page->GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object;
    }
    // At the default step ten frames make one second, so the counts in the tests are tenths of a
    // second.
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) m_World.Frame(delta);
    }
    bool OfferShown() const { return m_Results->m_RewardedAdsButton->GetObject().ActiveSelf(); }

    ScopedContentRoot m_Content{"game_ui"};
    SaveData::cSaveDataManager* m_Save = nullptr;
    cAdsManager* m_Ads = nullptr;
    cGameManager* m_Game = nullptr;
    cLevel* m_Level = nullptr;
    engine::Object* m_Page = nullptr;
    cResultsScreen* m_Results = nullptr;
};

TEST_F(ResultsScreenTest, ContinueRunsOnceAShowing) {
    m_Results->OnStartShowing();
    // Read after the showing has started, so that only what Continue adds is measured: 100 for two
    // calls, not 200.
    int progress = m_Save->SaveData().m_LevelCompleteCrateProgress;
    m_Results->Continue();
    m_Results->Continue();  // a continue button and a tap in the same frame
    EXPECT_EQ(m_Save->SaveData().m_LevelCompleteCrateProgress, progress + 100);
    EXPECT_EQ(m_Game->GetState(), cGameManager::eState::TITLE_SCREEN);
}

TEST_F(ResultsScreenTest, AGrantedVideoEndsTheOfferForTheShowing) {
    m_Results->OnStartShowing();
    ASSERT_TRUE(OfferShown());
    int cash = m_Save->GetCurrency(eCurrency::CASH);

    // Half a second into the video it is closed, too early for the reward, so the offer is still
    // open for a second try.
    m_Results->RewardedAdsButtonPressed();
    Frames(5);
    quenlo::ads::Close();  // given up: no reward, the poll starts
    Frames(2);
    EXPECT_TRUE(m_Results->PollRegistered());
    EXPECT_EQ(m_Results->ContinueMethod(), cResultsScreen::eContinueMethod::TAP_TO_CONTINUE);

    m_Results->RewardedAdsButtonPressed();  // e.g. through the tap-timing button, with the poll still on
    // 3.5 s are long enough for this second video to run to its reward.
    Frames(35);
    EXPECT_EQ(m_Save->GetCurrency(eCurrency::CASH), cash + m_Results->CashOnComplete());
    EXPECT_FALSE(m_Results->PollRegistered());
    Frames(30);  // 3 s: a poll left on would bring the offer back
    m_Results->ProcessInterval();
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(m_Results->ContinueMethod(), cResultsScreen::eContinueMethod::TAP_TO_CONTINUE);

    m_Results->RewardedAdsButtonPressed();  // a button left on screen: no second video
    EXPECT_EQ(quenlo::ads::Current().kind, quenlo::ads::Kind::None);
}

TEST_F(ResultsScreenTest, TapsInTheBandsOrOnButtonsDoNotContinue) {
    m_Results->OnStartShowing();
    // 1920 / 16 = 120 pixels at the top and at the bottom.
    EXPECT_FALSE(m_Results->CheckInput({540, 119}));
    // The two limits differ: 120 from the bottom is enough, but at the top the distance has to be
    // more than 120, so 1799 (121 away) counts and 1800 (120 away) does not.
    EXPECT_TRUE(m_Results->CheckInput({540, 120}));
    EXPECT_TRUE(m_Results->CheckInput({540, 1799}));
    EXPECT_FALSE(m_Results->CheckInput({540, 1800}));
}

TEST_F(ResultsScreenTest, TheKillLineFillsItsFormat) {
    m_Level->m_EnemiesKilled[0] = 3;
    m_Level->m_Headshots = 2;
    m_Level->m_LevelTime = 41.2f;
    auto lines = m_Results->PerformanceStatLines();
    EXPECT_EQ(lines[0], "3 Kills");  // the format filled, not "3 {0} Kills"
    EXPECT_EQ(lines[1], "2 Headshots");
    // Seconds are rounded up, 41.2 to 42.
    EXPECT_EQ(lines[3], "42 Seconds");
}

TEST(ExperienceShares, CompletedLevelsTakeTheCeilingFailedOnesCutAndCap) {
    struct Case {
        int kills, headshots, experience;
        bool complete, air;
        int killShare, headshotShare;
        bool registers;
    };
    // A headshot weighs three times a kill: 2 kills and 1 headshot make 5 parts, so of 10
    // experience 4 go to the kills and 6 to the headshots. A failed level caps each share at its
    // own count and registers only if there was a kill. With air set, the headshot line is hidden.
    const Case cases[] = {
        {0, 0, 10, true, false, 0, 0, true},    // nothing to split, still banked
        {2, 1, 10, true, false, 4, 6, true},    // ceil(2/5 x 10), ceil(3/5 x 10)
        {2, 1, 10, false, false, 2, 1, true},   // min(4, 2), min(6, 1)
        {0, 0, 10, false, false, 0, 0, false},  // no kill: nothing banked
        {0, 3, 10, false, false, 0, 3, false},
        {5, 0, 12, true, true, 12, 0, true},  // helicopter-like: all on the kill line
        {0, 0, 12, false, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        results::sExperienceShares s = results::ExperienceShares(c.kills, c.headshots, c.experience, c.complete, c.air);
        EXPECT_EQ(s.m_Kills, c.killShare) << c.kills << " " << c.headshots << " " << c.complete;
        EXPECT_EQ(s.m_Headshots, c.headshotShare) << c.kills << " " << c.headshots << " " << c.complete;
        EXPECT_EQ(s.m_Register, c.registers) << c.kills << " " << c.headshots << " " << c.complete;
        EXPECT_EQ(s.m_HeadshotShown, !c.air);
    }
}

}  // namespace
