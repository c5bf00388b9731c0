/*
 * Checks how virtual cameras register with the camera manager by role, which one is switched on,
 * and how targets, scope zoom and shake behave. The manager is created before any camera, because
 * a camera enters the manager's list as it becomes active. Zoom and shake are stepped with
 * Advance, which takes the elapsed seconds directly, so no frames have to run. Core's slots are
 * shared between tests and are cleared before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/cameras/vcam.h"

using Enums::eCameraType;

namespace {

class CamerasTest : public testing::Test {
protected:
    void SetUp() override {
        Core::ClearSlots();
        m_Manager = &engine::CreateObject("Cameras").AddComponent<cCameraManager>();
    }
    void TearDown() override { Core::ClearSlots(); }

    // A virtual camera of a role; registers itself when its cVCam is made.
    cVCam& MakeVCam(eCameraType type, float fov = 60) {
        engine::Object& object = engine::CreateObject(std::string(engine::EnumName(type)));
        // The object stays inactive until the role is set. Were it active, the camera could
        // register before m_CameraType holds the requested role.
        object.SetActive(false);
        auto& camera = object.AddComponent<engine::VirtualCamera>();
        engine::Lens lens = camera.GetLens();
        lens.fieldOfView = fov;
        camera.SetLens(lens);
        object.AddComponent<engine::CameraNoise>();
        auto& vcam = object.AddComponent<cVCam>();
        vcam.m_CameraType = type;
        object.SetActive(true);
        return vcam;
    }

    // A member, so the world exists before SetUp creates objects in it and still lives while
    // TearDown clears the slots.
    engine::World m_World;
    cCameraManager* m_Manager = nullptr;
};

TEST(VCamFactor, WidensTallScreensOnly) {
    struct Case {
        float aspect, factor;
    };
    // The values fit a straight line from 1 at aspect 0.8 up to 1.16 at 0.46, held constant beyond
    // both ends. For 0.75 that is 1 + 0.16 * 0.05 / 0.34 = 1.0235, and 0.3 stays at 1.16.
    for (const Case& c :
         {Case{1080.0f / 2340, 1.1593f}, Case{0.75f, 1.0235f}, Case{0.8f, 1.0f}, Case{1.5f, 1.0f}, Case{0.3f, 1.16f}})
        EXPECT_NEAR(cVCam::TallScreenFactor(c.aspect), c.factor, 1e-4f) << c.aspect;
}

TEST_F(CamerasTest, ShowingACameraSwitchesTheOthersOffAndRestartsItself) {
    cVCam& title = MakeVCam(eCameraType::TITLE);
    cVCam& shooting = MakeVCam(eCameraType::SHOOTING);
    ASSERT_EQ(m_Manager->m_VCams.size(), 2u);
    m_Manager->ShowCamera(eCameraType::SHOOTING);
    EXPECT_FALSE(title.GetCamera()->Enabled());
    EXPECT_TRUE(shooting.GetCamera()->Enabled());
    EXPECT_EQ(m_Manager->GetActiveCamera(), &shooting);
    // Showing the camera that is already on must still count as a new activation, which the
    // growing stamp reveals.
    const uint64_t stamp = shooting.GetCamera()->ActivationStamp();
    m_Manager->ShowCamera(eCameraType::SHOOTING);
    EXPECT_GT(shooting.GetCamera()->ActivationStamp(), stamp);
    // A role nobody plays: all off, the active one remembered.
    m_Manager->ShowCamera(eCameraType::DECISION);
    EXPECT_FALSE(shooting.GetCamera()->Enabled());
    EXPECT_EQ(m_Manager->GetActiveCamera(), &shooting);
}

TEST_F(CamerasTest, ASecondCameraOfARoleReplacesTheFirst) {
    MakeVCam(eCameraType::SHOOTING);
    cVCam& second = MakeVCam(eCameraType::SHOOTING);
    // The list holds one camera per role, so the count stays at one and lookups give the newcomer.
    EXPECT_EQ(m_Manager->m_VCams.size(), 1u);
    EXPECT_EQ(m_Manager->TryGetVCam(eCameraType::SHOOTING), &second);
    EXPECT_EQ(m_Manager->TryGetVCam(eCameraType::TITLE), nullptr);
}

TEST_F(CamerasTest, ADestroyedTargetReadsAsNone) {
    cVCam& shooting = MakeVCam(eCameraType::SHOOTING);
    engine::Object& target = engine::CreateObject("Target");
    m_Manager->LookAt(eCameraType::SHOOTING, &target.GetTransform());
    m_Manager->Follow(eCameraType::SHOOTING, &target.GetTransform());
    EXPECT_EQ(shooting.GetCamera()->LookAt(), &target.GetTransform());
    // The target goes at once, without waiting for a frame, so the camera has to notice by itself
    // that its reference is dead.
    m_World.DestroyImmediate(target);
    EXPECT_EQ(shooting.GetCamera()->LookAt(), nullptr);
    EXPECT_EQ(shooting.GetCamera()->Follow(), nullptr);
    shooting.GetCamera()->UpdateState(0.1f);  // and the camera stays put
}

TEST_F(CamerasTest, ScopeZoomEasesOnUnscaledTime) {
    auto& settings = engine::CreateObject("Settings").AddComponent<cSettings>();
    Core::Settings = settings;
    cVCam& vcam = MakeVCam(eCameraType::SHOOTING);
    // With base and target equal, the zoom starts at rest, and the only movement is what the scope
    // causes.
    vcam.m_BaseFOV = vcam.m_TargetFOV = 60;
    engine::Lens lens = vcam.GetCamera()->GetLens();
    lens.fieldOfView = 60;
    vcam.GetCamera()->SetLens(lens);
    vcam.EnableScopeZoom(true);
    EXPECT_NEAR(vcam.m_TargetFOV, 60 / 1.75f, 1e-4f);
    vcam.Advance(0.5f);
    EXPECT_NEAR(vcam.GetCamera()->GetLens().fieldOfView, 45, 1e-4f);  // 30 degrees per second
    // One more second allows 30 degrees, but only about 10.7 are left to the target of 34.29, so
    // the step has to be cut short rather than overshoot.
    vcam.Advance(1.0f);
    EXPECT_FLOAT_EQ(vcam.GetCamera()->GetLens().fieldOfView, vcam.m_TargetFOV);  // lands exactly
    vcam.EnableScopeZoom(false);
    vcam.Advance(2.0f);
    EXPECT_FLOAT_EQ(vcam.GetCamera()->GetLens().fieldOfView, 60);
}

TEST_F(CamerasTest, ShakeEndsWithItsTimerUnlessGivenNone) {
    cVCam& vcam = MakeVCam(eCameraType::SHOOTING);
    auto* noise = vcam.GetCamera()->GetObject().GetComponent<engine::CameraNoise>();
    vcam.SetShake(2, 3, 0.5f);
    vcam.Advance(0.25f);
    EXPECT_EQ(noise->AmplitudeGain(), 2);
    // The timer reaches exactly zero here, and that already ends the shake; it does not take
    // another step.
    vcam.Advance(0.25f);
    EXPECT_EQ(noise->AmplitudeGain(), 0);
    EXPECT_EQ(noise->FrequencyGain(), 0);
    // A duration of zero means no timer: the shake lasts until another SetShake replaces it.
    vcam.SetShake(1, 1, 0);
    vcam.Advance(100);
    EXPECT_EQ(noise->AmplitudeGain(), 1);
    vcam.SetShake(0, 0, 0);
    EXPECT_EQ(noise->AmplitudeGain(), 0);
}

}  // namespace
