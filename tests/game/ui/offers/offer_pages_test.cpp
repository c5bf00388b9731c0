/*
 * Checks the offers made when a level is about to be lost, reviving after death and refilling
 * ammo, and the small sums behind the reload and ammo counters. Each offer screen is built by hand
 * with its buttons and fill, then driven by world frames. A countdown runs to a failed level
 * unless a video is asked for, which holds the count until it ends. The game state and the time
 * scale show the outcome. The ad library and the time scale outlive a single world, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/time.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/game_fixture.h"
#include "game/flow/game/game_manager.h"
#include "game/ui/offers/ammo_limit_counter.h"
#include "game/ui/offers/out_of_ammo_screen.h"
#include "game/ui/offers/reload_screen.h"
#include "game/ui/offers/revive_screen.h"
#include "game/ui/pages/ui_manager.h"
#include "quenlo/ads.h"
#include "quenlo/quenlo.h"

namespace {

using eState = cGameManager::eState;

// The two video offers of a level, each on a bare page object with its
// buttons, fill and label, over a game manager in the state that shows them.
class VideoOfferTest : public GameFixture {
protected:
    // The ad library is shut down before its manager is created, so no video or setting from an
    // earlier test carries over. The state is written directly, which skips whatever a real change
    // of state would run.
    void SetUp() override {
        GameFixture::SetUp();
        quenlo::Quenlo::Shutdown();
        m_Ads = &engine::CreateObject("Ads").AddComponent<cAdsManager>();
        m_Game = &engine::CreateObject("Game").AddComponent<cGameManager>();
        m_Game->m_State = eState::DEAD;
    }
    // The out-of-ammo offer sets the time scale to zero. Without this reset, a test that ended
    // with the offer still up would freeze scaled time for the tests after it.
    void TearDown() override {
        quenlo::Quenlo::Shutdown();
        engine::Time::SetScale(1);
        GameFixture::TearDown();
    }
    template <typename T>
    T& Add(engine::Object& page, const std::string& name) {
        return engine::CreateObject(name, &page.GetTransform()).AddComponent<T>();
    }
    // The fields are filled before the two hooks run, and the hooks are called by hand in page
    // order, since this object has no page component to call them.
    cReviveScreen& MakeRevive() {
        engine::Object& page = engine::CreateObject("Revive");
        auto& revive = page.AddComponent<cReviveScreen>();
        revive.m_ReviveButton = &Add<engine::Button>(page, "Revive");
        revive.m_ContinueButton = &Add<engine::Button>(page, "Continue");
        revive.m_ButtonFill = &Add<engine::Image>(page, "Fill");
        revive.m_ButtonText = &Add<engine::Text>(page, "Label");
        revive.OnAwake();
        revive.OnStartShowing();
        return revive;
    }
    // Built like the revive screen but without a label. Starting to show it also freezes play, so
    // a caller sets the OUT_OF_AMMO state first.
    cOutOfAmmoScreen& MakeOutOfAmmo() {
        engine::Object& page = engine::CreateObject("OutOfAmmo");
        auto& offer = page.AddComponent<cOutOfAmmoScreen>();
        offer.m_RefillButton = &Add<engine::Button>(page, "Refill");
        offer.m_ContinueButton = &Add<engine::Button>(page, "Continue");
        offer.m_ButtonFill = &Add<engine::Image>(page, "Fill");
        offer.OnAwake();
        offer.OnStartShowing();
        return offer;
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) m_World.Frame(delta);
    }

    cAdsManager* m_Ads = nullptr;
    cGameManager* m_Game = nullptr;
};

TEST_F(VideoOfferTest, ReviveCountdownFailsTheLevelAfterFourSeconds) {
    cReviveScreen& revive = MakeRevive();
    // After 3.8 s of the 4 s count, 0.2 / 4 = 0.05 of the fill is left. Three more frames make 4.1
    // s, clear of rounding at the exact end.
    Frames(38);  // 3.8 s
    EXPECT_EQ(m_Game->GetState(), eState::DEAD);
    EXPECT_NEAR(revive.m_ButtonFill->FillAmount(), 0.05f, 0.01f);
    Frames(3);
    EXPECT_EQ(m_Game->GetState(), eState::LEVEL_FAILED);
}

// While the video is pending, "continue" must not fail a level that the
// video may still bring back.
TEST_F(VideoOfferTest, ReviveButtonsWaitForThePendingVideo) {
    cReviveScreen& revive = MakeRevive();
    revive.ReviveButtonPressed();
    ASSERT_TRUE(revive.m_ShowingVideo);
    revive.ContinueButtonPressed();
    revive.ReviveButtonPressed();  // a second press asks for no second video
    EXPECT_EQ(m_Game->GetState(), eState::DEAD);
    // Five seconds is longer than the whole countdown, so a count that kept running behind the
    // video would have failed the level by now.
    Frames(50);  // the countdown holds; the 3 s video ends by itself
    EXPECT_FALSE(revive.m_ShowingVideo);
    EXPECT_EQ(m_Game->GetState(), eState::GAMEPLAY) << "revived, and back in play";
}

TEST_F(VideoOfferTest, AFailedReviveVideoLeavesOnlyContinue) {
    cReviveScreen& revive = MakeRevive();
    // One second of the count is used up before the video starts, so that resuming can be told
    // apart from starting afresh.
    Frames(10);
    revive.ReviveButtonPressed();
    Frames(5);
    // Closing the video half a second in, before its 3 s are over, makes it end without a reward.
    quenlo::ads::Close();
    Frames(2);
    EXPECT_FALSE(revive.m_ReviveButton->GetObject().ActiveSelf());
    EXPECT_EQ(m_Game->GetState(), eState::DEAD);
    // A count restarted from 4 s would still be running after these 3.1 s, so the failed level
    // proves that the earlier second was kept.
    Frames(31);  // the count resumes where it stood: 1 s + 3.1 s
    EXPECT_EQ(m_Game->GetState(), eState::LEVEL_FAILED);
}

TEST_F(VideoOfferTest, OutOfAmmoFreezesPlayAndCountsOnUnscaledTime) {
    m_Game->m_State = eState::OUT_OF_AMMO;
    cOutOfAmmoScreen& offer = MakeOutOfAmmo();
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Scaled time stands still while this offer is up, so 4.1 s of frames end the count only if it
    // uses unscaled time.
    Frames(41);
    EXPECT_EQ(m_Game->GetState(), eState::LEVEL_FAILED);
    // Failing the level must also lift the freeze, or whatever follows would stand still.
    EXPECT_EQ(engine::Time::Scale(), 1);
    (void)offer;
}

TEST_F(VideoOfferTest, AGrantedRefillReturnsToPlayOnce) {
    m_Game->m_State = eState::OUT_OF_AMMO;
    cOutOfAmmoScreen& offer = MakeOutOfAmmo();
    offer.RefillButtonPressed();
    offer.ContinueButtonPressed();  // ignored: the video decides
    EXPECT_EQ(m_Game->GetState(), eState::OUT_OF_AMMO);
    // Play stays frozen while the video is pending; the scale comes back with the outcome, not
    // with the press.
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Four seconds cover the 3 s video, and would also have run out a countdown that had not been
    // held.
    Frames(40);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_NE(m_Game->GetState(), eState::LEVEL_FAILED);
    EXPECT_FALSE(offer.m_ShowingVideo);
}

// A page up over a level that has failed by another way still goes when its
// count ends, and fails nothing twice.
class OfferOverFailedLevelTest : public VideoOfferTest {
protected:
    // The pages and then the manager are added while the root is inactive, and activating it comes
    // last, so the manager wakes with both pages already in place.
    void SetUp() override {
        VideoOfferTest::SetUp();
        AddPage(cPage::ePage::REVIVE_SCREEN);
        AddPage(cPage::ePage::OUT_OF_AMMO_SCREEN);
        m_Root->AddComponent<cUIManager>();
        m_Root->SetActive(true);
    }
    // A page here is a root holding the id with one inactive child below it. No animator is added.
    void AddPage(cPage::ePage id) {
        engine::Object& root = engine::CreateObject("Page", &m_Root->GetTransform());
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<cPage>().m_Page = id;
        engine::Object& object = engine::CreateObject("Object", &root.GetTransform());
        object.AddComponent<engine::RectTransform>();
        object.SetActive(false);
    }
    // This runs while the fixture is constructed, after its base classes and before SetUp, so the
    // world already exists and the root is ready for the pages.
    engine::Object* m_Root = [] {
        engine::Object& root = engine::CreateObject("UI");
        root.SetActive(false);
        root.AddComponent<engine::RectTransform>();
        return &root;
    }();
};

TEST_F(OfferOverFailedLevelTest, TheCountdownTakesThePageDownAnyway) {
    cUIManager* ui = Core::UIManager.Get();
    ASSERT_NE(ui, nullptr);
    ui->ShowPage(cPage::ePage::REVIVE_SCREEN, true);
    Frames(2);
    ASSERT_TRUE(ui->IsPageActive(cPage::ePage::REVIVE_SCREEN));
    // Writing the state directly stands for a failure that came from elsewhere while the page was
    // up.
    m_Game->m_State = eState::LEVEL_FAILED;
    // The screen is a separate object from the page shown above. The two meet through the manager,
    // which the end of the count asks to take the page down.
    MakeRevive();
    // These 4.5 s pass the end of the 4 s count and leave time for the hide.
    Frames(45);
    EXPECT_FALSE(ui->IsPageActive(cPage::ePage::REVIVE_SCREEN));
    EXPECT_EQ(m_Game->GetState(), eState::LEVEL_FAILED);
}

TEST(ReloadJudge, TheBoundaryOfThePerfectWindowIsPerfect) {
    using eReload = cReloadScreen::eReload;
    struct Case {
        float a, perfect;
        eReload expected;
    };
    // The comparison includes its limit: 0.3 in a window of 0.3 is PERFECT, while 0.3001 is
    // already GOOD.
    for (const Case& c : {Case{0.0f, 0.3f, eReload::PERFECT}, Case{0.3f, 0.3f, eReload::PERFECT},
                          Case{0.3001f, 0.3f, eReload::GOOD}, Case{1.0f, 0.2f, eReload::GOOD}})
        EXPECT_EQ(cReloadScreen::Judge(c.a, c.perfect), c.expected) << c.a << " in " << c.perfect;
}

TEST(AmmoCountUp, ProgressFollowsTheEndTimerAfterTheFirstSecond) {
    struct Case {
        float timer, expected;
    };
    // Defaults: a 5 s level-complete delay and a 1 s wait of the page's own.
    for (const Case& c : {Case{5, 0}, Case{4, 0.25f}, Case{2.5f, 0.625f}, Case{1, 1}, Case{0, 1}})
        EXPECT_FLOAT_EQ(cAmmoLimitCounter::Progress(c.timer, 1, 5), c.expected) << c.timer;
    // With delay and wait equal the span to divide by is zero, so this case needs an answer of its
    // own.
    EXPECT_EQ(cAmmoLimitCounter::Progress(2, 1, 1), 1) << "a delay of 1 s or less shows the count done";
}

TEST(AmmoCountUp, TheParticleRateGrowsWithTheBulletsUpToItsCap) {
    // The bullets' share of the maximum picks a point in the range: 40 / 200 = 0.2, and 20 + 0.2 *
    // 60 = 32. A share above 1 is held at the top of the range, and no bullets give its bottom.
    EXPECT_EQ(cAmmoLimitCounter::MaxParticlesFor(40, 200, {20, 80}), 32);
    EXPECT_EQ(cAmmoLimitCounter::MaxParticlesFor(300, 200, {20, 80}), 80);
    EXPECT_EQ(cAmmoLimitCounter::MaxParticlesFor(0, 200, {20, 80}), 20);
}

}  // namespace
