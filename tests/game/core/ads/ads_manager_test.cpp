/*
 * Checks when interstitials are held back, how a rewarded video ends, and which placement belongs
 * to which upgrade. The tests ask the ads manager for an ad, look at the current ad in
 * quenlo::ads, then close it or step frames until the callback arrives. Results are delivered
 * while frames run, so a closed ad needs at least one more frame.
 */
#include "game/core/ads/ads_manager.h"

#include "engine/base/log.h"
#include "game/common/crew_members.h"
#include "game/common/drone_type.h"
#include "game/common/player_weapon.h"
#include "game/core/game_fixture.h"
#include "quenlo/ads.h"
#include "quenlo/quenlo.h"

namespace {

using eRewardedAd = cAdsManager::eRewardedAd;

class AdsManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Comes before the manager is created, so it starts with the library shut down.
        quenlo::Quenlo::Shutdown();
        m_Saves = &StartSaves();
        m_Ads = &engine::CreateObject("AdsManager").AddComponent<cAdsManager>();
    }
    void TearDown() override {
        quenlo::Quenlo::Shutdown();
        GameFixture::TearDown();
    }
    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) m_World.Frame(delta);
    }

    SaveData::cSaveDataManager* m_Saves = nullptr;
    cAdsManager* m_Ads = nullptr;
};

TEST_F(AdsManagerTest, NoInterstitialsForTheFirstMissions) {
    // On levels 0 to 2 no ad opens and the callback runs during the call itself, so game flow
    // continues at once. An empty callback is accepted too.
    for (int mission = 0; mission < 3; ++mission) {
        m_Saves->SaveData().m_Level = mission;
        int called = 0;
        m_Ads->ShowIntersitial(cAdsManager::eFullsceenAd::MISSION_COMPLETE, [&] { ++called; });
        EXPECT_EQ(called, 1) << mission;
        EXPECT_EQ(quenlo::ads::Current().kind, quenlo::ads::Kind::None);
        m_Ads->ShowIntersitial(cAdsManager::eFullsceenAd::MISSION_COMPLETE, nullptr);
    }
    m_Saves->SaveData().m_Level = 3;
    int called = 0;
    m_Ads->ShowIntersitial(cAdsManager::eFullsceenAd::LEVEL_FAILED, [&] { ++called; });
    EXPECT_EQ(quenlo::ads::Current().kind, quenlo::ads::Kind::Interstitial);
    EXPECT_EQ(quenlo::ads::Current().placement, "LEVEL_FAILED");
    quenlo::ads::Close();
    EXPECT_EQ(called, 0);  // on a later frame
    Frames(1);
    EXPECT_EQ(called, 1);
    // Further frames must not deliver the same result again.
    Frames(3);
    EXPECT_EQ(called, 1);
}

TEST_F(AdsManagerTest, ARewardedVideoRunsThreeSecondsEvenWhilePlayIsFrozen) {
    // With the scale at 0, the video can only finish if it counts unscaled time.
    engine::Time::SetScale(0);
    std::vector<bool> results;
    m_Ads->ShowRewardedVideo(eRewardedAd::PLAYER_REVIVE, [&](bool watched) {
        // The caller reports the end itself; that is what clears the showing flag and makes the
        // placement ready again.
        m_Ads->RewardedVideoFinished(eRewardedAd::PLAYER_REVIVE);
        results.push_back(watched);
    });
    EXPECT_TRUE(m_Ads->IsShowingRewardedVideo());
    EXPECT_FALSE(m_Ads->IsRewardedVideoReady(eRewardedAd::PLAYER_REVIVE));
    EXPECT_EQ(quenlo::ads::Current().placement, "PLAYER_REVIVE");
    // 29 frames of 0.1 come to 2.9 seconds, just short of the end; three more reach 3.2.
    Frames(29);
    EXPECT_TRUE(results.empty());
    Frames(3);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(m_Ads->IsShowingRewardedVideo());
    EXPECT_TRUE(m_Ads->IsRewardedVideoReady(eRewardedAd::PLAYER_REVIVE));
}

TEST_F(AdsManagerTest, ClosingAVideoEarlyFailsIt) {
    std::vector<bool> results;
    m_Ads->ShowRewardedVideo(eRewardedAd::FREE_CRATE, [&](bool watched) { results.push_back(watched); });
    Frames(10);
    quenlo::ads::Close();
    // A second close must not add a second result.
    quenlo::ads::Close();
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    // The caller never reported the end: the flag stays set.
    EXPECT_TRUE(m_Ads->IsShowingRewardedVideo());
}

TEST_F(AdsManagerTest, VideoPlacementsForUpgrades) {
    EXPECT_EQ(cAdsManager::GetVideoForUpgrade(Enums::eCrewMembers::ANTI_AIR), eRewardedAd::CREW_ANTI_AIR);
    // Pins the number as well as the name, so inserting a value earlier in the enum fails here.
    EXPECT_EQ(int(eRewardedAd::CREW_ANTI_AIR), 18);
    EXPECT_EQ(cAdsManager::GetVideoForUpgrade(Enums::ePlayerWeapon::SHOTGUN), eRewardedAd::WEAPON_SHOTGUN);
    EXPECT_EQ(cAdsManager::GetVideoForUpgrade(Enums::eDroneType::MINIGUN), eRewardedAd::DRONE_MINIGUN);
    // The capture has to exist before the call whose message it checks.
    engine::log::Capture log;
    EXPECT_EQ(cAdsManager::GetVideoForUpgrade(Enums::eCrewMembers::NONE), eRewardedAd::UNDEFINED_CREW);
    EXPECT_TRUE(log.Contains("Unable to get video type for upgrade NONE"));
    // Each kind of upgrade has its own fallback, and COUNT is treated as no weapon at all.
    EXPECT_EQ(cAdsManager::GetVideoForUpgrade(Enums::ePlayerWeapon::COUNT), eRewardedAd::UNDEFINED_WEAPON);
}

}  // namespace
