#include "game/player/player.h"

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"
#include "game/flow/stages/stage.h"
#include "game/player/combat/combat_world.h"
#include "game/player/input/player_input.h"
#include "game/player/weapons/player_weapon_gatling.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kEnemyLayer = 10;

// A stage with its anchors and a gatling, the player standing on its
// target, a camera at the yaw anchor and a wall to aim at.
class PlayerTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        engine::Object& stageObject = engine::CreateObject("Stage");
        m_Stage = &stageObject.AddComponent<cStage>();
        engine::Object& target = engine::CreateObject("PlayerTarget", &stageObject.GetTransform());
        target.GetTransform().SetPosition({0, 0, 8});
        engine::Object& yaw = engine::CreateObject("_Y", &target.GetTransform());
        yaw.GetTransform().SetLocalPosition({0, 3, 0});
        engine::Object& pitch = engine::CreateObject("_X", &yaw.GetTransform());
        m_Stage->m_PlayerTarget = &target.GetTransform();
        m_Stage->m_CameraTargetAnchor_Y = &yaw.GetTransform();
        m_Stage->m_CameraTargetAnchor_X = &pitch.GetTransform();

        engine::Object& gunObject = engine::CreateObject("Gun", &pitch.GetTransform());
        gunObject.SetActive(false);
        auto& gun = gunObject.AddComponent<cPlayerWeapon_Gatling>();
        engine::Object& muzzle = engine::CreateObject("Muzzle", &gunObject.GetTransform());
        muzzle.GetTransform().SetLocalPosition({0, 0, 2});
        gun.BulletSpawn = {&muzzle.GetTransform()};
        gun.m_PickupFireRateMuliplierCurve = engine::Curve::Constant(0, 10, 1);
        gun.m_PickupBulletDamageMuliplierCurve = engine::Curve::Constant(0, 10, 1);
        gun.m_UpgradeBoostBulletDamageMuliplierCurve = engine::Curve::Constant(0, 10, 1);
        gunObject.SetActive(true);
        m_Stage->m_PlayerWeapon = &gun;

        engine::Object& view = engine::CreateObject("Camera", &pitch.GetTransform());
        view.AddComponent<engine::Camera>();
        MakeWall({0, 3, 60}, {200, 200, 1}, kEnemyLayer);

        engine::Object& playerObject = engine::CreateObject("Player");
        playerObject.SetActive(false);
        playerObject.GetTransform().SetPosition({0, 0, 8});
        m_Input = &playerObject.AddComponent<cPlayerInput>();
        m_Player = &playerObject.AddComponent<cPlayer>();
        m_Player->m_AimHitMask = 1u << kEnemyLayer;
        engine::Object& hp = engine::CreateObject("HP", &playerObject.GetTransform());
        m_Player->m_HP = &hp.AddComponent<cHP>();
        playerObject.SetActive(true);
        m_World.Frame(kFrame);  // starts: input hooked up, hit points full, disabled
        m_Input->m_ScreenSize = {100, 200};
    }

    // Into play on the stage, standing on its target.
    void Play() {
        SetGameState(cGameManager::eState::GAMEPLAY);
        m_Player->SetStage(m_Stage);
        m_World.Frame(kFrame);  // the physics step sees the player on its target
        ASSERT_FALSE(m_Player->m_Moving);
    }

    int ShotsSpent() const { return m_Stats->GetStat(cGameStats::eStat::AMMO_USED_CURRENT_LEVEL); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) m_World.Frame(kFrame);
    }

    cStage* m_Stage = nullptr;
    cPlayer* m_Player = nullptr;
    cPlayerInput* m_Input = nullptr;
};

TEST_F(PlayerTest, HoldingFiresAtOnceThenEveryCooldownDroppingTheRemainder) {
    Play();
    EXPECT_TRUE(m_Player->Enabled());
    EXPECT_TRUE(m_Player->m_CrosshairEnabled);
    EXPECT_FLOAT_EQ(m_Player->m_FireCooldownDuration, 1.0f / 7);
    m_Input->OnPressDown({50, 100});
    m_World.Frame(kFrame);
    EXPECT_EQ(ShotsSpent(), 1);
    // 1/7 s is 8.6 frames; the frame that crosses zero fires, the rest is
    // dropped, so a shot every 9 frames.
    Frames(59);
    EXPECT_EQ(ShotsSpent(), 7);
    m_Input->OnPressUp({50, 100});
    Frames(30);
    EXPECT_EQ(ShotsSpent(), 7);
}

TEST_F(PlayerTest, TheTapThatStartsTheFirstLevelDoesNotKeepFiring) {
    m_Player->SetStage(m_Stage);
    m_World.Frame(kFrame);
    m_Player->LevelStart(true);
    EXPECT_FALSE(m_Player->m_InputDown);
    EXPECT_FLOAT_EQ(m_Player->m_FireCooldown, 0);  // the press-down ran
}

TEST_F(PlayerTest, PressesDuringARunNeitherAimNorFire) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    m_Player->GetTransform().SetPosition({0, 0, -20});
    m_Player->SetStage(m_Stage);
    m_World.Frame(kFrame);
    ASSERT_TRUE(m_Player->m_Moving);
    EXPECT_FALSE(m_Player->m_CrosshairEnabled);
    m_Input->OnPressDown({50, 100});
    m_Input->OnPressStay({90, 100});
    Frames(30);
    EXPECT_TRUE(m_Player->m_InputDown);
    EXPECT_EQ(ShotsSpent(), 0);
    EXPECT_FLOAT_EQ(m_Stage->m_CameraTargetAnchor_Y->LocalEulerAngles().y, 0);
}

TEST_F(PlayerTest, ARunEndsOnTheTargetAfterSixSecondsAtTheLatest) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    m_Player->GetTransform().SetPosition({0, 0, -20});  // no path agent: it never gets there alone
    m_Player->SetStage(m_Stage);
    Frames(int(5.9f / kFrame));
    EXPECT_TRUE(m_Player->m_Moving);
    Frames(12);
    EXPECT_FALSE(m_Player->m_Moving);
    EXPECT_TRUE(m_Player->m_CrosshairEnabled);
    EXPECT_NEAR(m_Player->GetTransform().Position().z, 8, 1e-4f);
}

TEST_F(PlayerTest, ARunThatComesInAtAnAngleEndsFacingDownTheStage) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    // From the far side of a fork: the run turned the player 40 degrees.
    m_Player->GetTransform().SetPosition({-20, 0, -20});
    m_Player->GetTransform().SetRotation(engine::math::LookRotation(engine::Vec3(0.64f, 0, 0.77f)));
    m_Player->SetStage(m_Stage);
    Frames(int(6.1f / kFrame));
    ASSERT_FALSE(m_Player->m_Moving);
    const engine::Vec3 forward = m_Player->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 0, 1e-4f);
    EXPECT_NEAR(forward.z, 1, 1e-4f);
}

TEST_F(PlayerTest, AimHoldsAtTheLimitAndTheNextPressStartsFromTheAnchor) {
    Play();
    m_Player->m_AimingLimitsX = {-45, 45};
    m_Player->m_InputSensitivity = {80, 80};
    m_Input->OnPressDown({50, 100});
    m_Input->OnPressStay({0, 100});  // half the screen to the left: 40 degrees
    m_World.Frame(kFrame);
    EXPECT_NEAR(m_Player->m_CameraTargetAnchor_PressDownRotation_Y_Euler.y, 0, 1e-4f);
    EXPECT_NEAR(engine::math::DeltaAngle(0, m_Stage->m_CameraTargetAnchor_Y->LocalEulerAngles().y), -40, 1e-3f);
    m_Input->OnPressUp({0, 100});
    m_Input->OnPressDown({100, 100});
    // The anchor reads 320 degrees; the press keeps it as -40.
    EXPECT_NEAR(m_Player->m_CameraTargetAnchor_PressDownRotation_Y_Euler.y, -40, 1e-3f);
    m_Input->OnPressStay({0, 100});  // a whole screen further left
    m_World.Frame(kFrame);
    EXPECT_NEAR(engine::math::DeltaAngle(0, m_Stage->m_CameraTargetAnchor_Y->LocalEulerAngles().y), -45, 1e-3f);
    // Dragging up raises the aim: pitch goes negative (a positive pitch looks down).
    m_Input->OnPressStay({0, 150});
    m_World.Frame(kFrame);
    EXPECT_LT(engine::math::DeltaAngle(0, m_Stage->m_CameraTargetAnchor_X->LocalEulerAngles().x), -1);
}

TEST_F(PlayerTest, HitsWaitThenRegenerateWholePointsUpToFull) {
    Play();
    m_Player->Hit(30, static_cast<engine::Transform*>(nullptr));
    EXPECT_EQ(m_Player->m_HP->GetHP(), 70);
    Frames(int(2.9f / kFrame));
    EXPECT_EQ(m_Player->m_HP->GetHP(), 70);  // the 3 s delay
    Frames(int(0.5f / kFrame));
    const int partly = m_Player->m_HP->GetHP();
    EXPECT_GT(partly, 70);
    EXPECT_LT(partly, 100);
    Frames(int(2.0f / kFrame));
    EXPECT_EQ(m_Player->m_HP->GetHP(), 100);
    EXPECT_FALSE(m_Player->m_RegenActive);
    EXPECT_FLOAT_EQ(m_Player->m_RegenCumulativeAmount, 0);
}

TEST_F(PlayerTest, HitsOutsideGameplayAreIgnored) {
    Play();
    SetGameState(cGameManager::eState::SLOW_MOTION);
    m_Player->Hit(30, static_cast<engine::Transform*>(nullptr));
    EXPECT_EQ(m_Player->m_HP->GetHP(), 100);
}

// Killed in mid-run (a blast just after the stage advanced): the revive
// takes the run up again instead of leaving the player on the old stage.
TEST_F(PlayerTest, ReviveResumesARunCutShortByDeath) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    m_Player->GetTransform().SetPosition({0, 0, -20});
    m_Player->SetStage(m_Stage);
    Frames(10);
    ASSERT_TRUE(m_Player->m_Moving);
    m_Player->Death();  // what the hit points call at zero
    EXPECT_EQ(m_Game->GetState(), cGameManager::eState::DEAD);
    EXPECT_FALSE(m_Player->m_Moving);
    EXPECT_FALSE(m_Player->Enabled());

    m_Player->Revive();
    EXPECT_EQ(m_Player->m_ReviveCount, 1);
    EXPECT_EQ(m_Player->m_HP->GetHP(), 100);
    EXPECT_TRUE(m_Player->m_Moving);
    EXPECT_FALSE(m_Player->m_CrosshairEnabled);
    Frames(int(6.1f / kFrame));
    EXPECT_FALSE(m_Player->m_Moving);
    EXPECT_NEAR(m_Player->GetTransform().Position().z, 8, 1e-4f);
}

TEST_F(PlayerTest, ReviveWhileStandingShowsTheCrosshairAndFiresAgain) {
    Play();
    m_Player->Death();
    ASSERT_EQ(m_Game->GetState(), cGameManager::eState::DEAD);
    m_Player->Revive();
    SetGameState(cGameManager::eState::GAMEPLAY);
    EXPECT_FALSE(m_Player->m_Moving);
    EXPECT_TRUE(m_Player->m_CrosshairEnabled);
    const int before = ShotsSpent();
    m_Input->OnPressDown({50, 100});
    m_World.Frame(kFrame);
    EXPECT_EQ(ShotsSpent(), before + 1);
}

// A death with the finger down ends the level after GAMEPLAY is over, so the
// press-up that follows cannot zoom out; the level's end does.
TEST_F(PlayerTest, LevelEndTakesTheScopeZoomOff) {
    engine::Object& cameras = engine::CreateObject("Cameras");
    cameras.AddComponent<cCameraManager>();
    engine::Object& shootingObject = engine::CreateObject("VCam_SHOOTING");
    shootingObject.SetActive(false);
    cVCam& shooting = shootingObject.AddComponent<cVCam>();
    shooting.m_CameraType = Enums::eCameraType::SHOOTING;
    shootingObject.SetActive(true);
    ASSERT_EQ(Core::CameraManager->TryGetVCam(Enums::eCameraType::SHOOTING), &shooting);

    Play();
    m_Player->m_LevelType = Enums::eLevelType::SNIPER;
    m_Input->OnPressDown({50, 100});
    EXPECT_LT(shooting.m_TargetFOV, shooting.m_BaseFOV);
    m_Player->Death();
    EXPECT_FALSE(m_Player->m_InputDown);
    EXPECT_FLOAT_EQ(shooting.m_TargetFOV, shooting.m_BaseFOV);
}

}  // namespace
