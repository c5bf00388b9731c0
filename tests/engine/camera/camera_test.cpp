/*
 * Runs a small world frame by frame and checks what the real camera shows while virtual cameras
 * compete for it. The brain on the real camera picks the enabled virtual camera with the highest
 * priority, cuts or blends to it, and reports the change to its listeners. Tests alter priorities,
 * targets or enabled states, advance frames, then read the brain's transform and the recorded
 * events. Nothing moves until a frame has run, so each change needs at least one before it is
 * checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_orbit.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "support/content_root.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
protected:
    // Builds the real camera with its brain and records each activation as text, new camera first,
    // so that tests can compare the whole history at once.
    void SetUp() override {
        Object& real = CreateObject("Main Camera");
        m_Camera = &real.AddComponent<Camera>();
        m_Brain = &real.AddComponent<CameraBrain>();
        m_Brain->AddActivatedListener(
            [this](VirtualCamera* to, VirtualCamera* from) { m_Events.push_back(Name(to) + "<-" + Name(from)); });
    }
    // The time scale outlives a test, and one left at 0 would stop scaled time for the tests that
    // follow.
    void TearDown() override { Time::SetScale(1); }

    // The brain passes null when no camera was shown before, which becomes "none".
    static std::string Name(VirtualCamera* camera) { return camera ? camera->GetObject().Name() : "none"; }

    VirtualCamera& MakeCamera(const std::string& name, const Vec3& position, int priority) {
        Object& object = CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        return camera;
    }

    // At the default step ten frames make one second, the basis of the timings in the tests below.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) m_World.Frame(dt);
    }

    // Reads the real camera's object, not a virtual camera, so blends and held views are included.
    Vec3 Shown() const { return m_Brain->GetTransform().Position(); }

    World m_World;
    Camera* m_Camera = nullptr;
    CameraBrain* m_Brain = nullptr;
    std::vector<std::string> m_Events;
};

TEST_F(CameraTest, BlendsToTheNewBestCameraAndSaysSo) {
    VirtualCamera& title = MakeCamera("Title", {0, 0, 0}, 10);
    VirtualCamera& shooting = MakeCamera("Shooting", {10, 0, 0}, 5);
    shooting.GetLens().fieldOfView = 30;
    Frames(1);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Title<-none"}));
    EXPECT_FALSE(m_Brain->IsBlending());  // the first camera is a cut
    EXPECT_EQ(m_Brain->ActiveCamera(), &title);

    shooting.SetPriority(20);
    // The frame that notices the new priority already advances the blend by 0.1 s. Nine more reach
    // 1 s of 2, and the last ten complete it.
    Frames(1);  // the default blend: ease in and out over 2 s
    EXPECT_EQ(m_Events.back(), "Shooting<-Title");
    EXPECT_TRUE(m_Brain->IsBlending());
    Frames(9);
    EXPECT_TRUE(m_Brain->IsBlending());
    EXPECT_NEAR(Shown().x, 5, 1e-3f);  // halfway in time and, being symmetric, in space
    // Halfway between 60 degrees, the view Title starts with, and 30.
    EXPECT_NEAR(m_Camera->FieldOfView(), 45, 1e-3f);
    Frames(10);
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_NEAR(Shown().x, 10, 1e-4f);
    EXPECT_EQ(m_Camera->FieldOfView(), 30);
    // Completing a blend raises no event of its own.
    EXPECT_EQ(m_Events.size(), 2u);
}

TEST_F(CameraTest, SwitchingOffTheShownCameraHoldsTheViewAndBackOnRaisesTheEventAgain) {
    VirtualCamera& only = MakeCamera("Only", {3, 4, 5}, 10);
    Frames(1);
    only.GetObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(Shown(), Vec3(3, 4, 5));
    only.GetObject().SetActive(true);
    Frames(1);
    // While the camera was off nothing was shown, so the second event names none as its
    // predecessor. Going dark raised no event.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Only<-none", "Only<-none"}));
}

TEST_F(CameraTest, SwitchingTheShownCameraOffForAnotherCutsAndNamesTheOneBefore) {
    // As the game shows a camera: the one before is switched off and the new
    // one on in the same frame. The listeners still learn which was shown.
    VirtualCamera& title = MakeCamera("Title", {0, 0, 0}, 10);
    VirtualCamera& shooting = MakeCamera("Shooting", {10, 0, 0}, 10);
    // Both cameras have the same priority, so this one is switched off to make Title the first one
    // shown.
    shooting.SetEnabled(false);
    Frames(1);
    // No frame may run between these two calls, or the brain would see a moment without any camera
    // and forget that Title came before.
    title.SetEnabled(false);
    shooting.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"Title<-none", "Shooting<-Title"}));
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_NEAR(Shown().x, 10, 1e-4f);
}

TEST_F(CameraTest, AClearedOrDestroyedTargetLeavesTheCameraWhereItWas) {
    Object& player = CreateObject("player");
    player.GetTransform().SetPosition({1, 0, 1});
    VirtualCamera& follow = MakeCamera("Follow", {}, 10);
    follow.SetFollow(&player.GetTransform());
    follow.SetLookAt(&player.GetTransform());
    follow.SetFollowOffset({0, 2, -4});
    Frames(1);
    // The player at (1, 0, 1) plus the offset (0, 2, -4).
    EXPECT_NEAR(math::Distance(Shown(), {1, 2, -3}), 0, 1e-4f);
    Quat looking = m_Brain->GetTransform().Rotation();

    player.GetTransform().SetPosition({5, 0, 1});
    Frames(1);
    Vec3 before = Shown();
    EXPECT_NEAR(before.x, 5, 1e-4f);
    Destroy(player);
    Frames(3);
    // Destroying the target empties the camera's reference to it, so later frames do not follow a
    // dead transform.
    EXPECT_FALSE(follow.Follow());
    EXPECT_EQ(Shown(), before);
    EXPECT_NE(m_Brain->GetTransform().Rotation(), looking);  // it had turned to the moved target, and stays so

    // Clearing the target by hand has to hold the position too, not apply the offset from the
    // origin.
    follow.SetFollow(nullptr);
    Frames(1);
    EXPECT_EQ(Shown(), before);
}

TEST_F(CameraTest, CamerasAndBlendsMoveWhileTimeIsStopped) {
    Object& target = CreateObject("target");
    VirtualCamera& a = MakeCamera("A", {0, 0, 0}, 10);
    VirtualCamera& b = MakeCamera("B", {0, 0, 0}, 5);
    b.SetFollow(&target.GetTransform());
    b.SetFollowOffset({0, 0, 0});
    Frames(1);
    Time::SetScale(0);
    target.GetTransform().SetPosition({0, 0, 8});
    b.SetPriority(20);
    // These 2.5 s exceed the default blend of 2 s. On scaled time, which stands still here, the
    // blend would never end and B would not reach its target.
    Frames(25);
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_NEAR(Shown().z, 8, 1e-4f);
    (void)a;
}

TEST_F(CameraTest, BlendTableFindsThePairThenTheWildcardsThenTheDefault) {
    std::string error;
    std::shared_ptr<CameraBlends> blends;
    {
        // The test content root applies only inside these braces; the shared pointer keeps the
        // table alive after them.
        ScopedContentRoot content("camera");
        // This cast does not check the type, so the asset must really be a blend table.
        blends = std::static_pointer_cast<CameraBlends>(LoadDataAsset("camera_blends", &error));
    }
    ASSERT_TRUE(blends) << error;
    struct Case {
        const char* from;
        const char* to;
        CameraBlendStyle style;
        float time;
    };
    // From the most specific match to the least: Title to Results wins over the rule that cuts
    // from Title to anything, and Shooting to Running matches no rule and gets the default.
    const Case cases[] = {{"Title", "Results", CameraBlendStyle::HardIn, 0.5f},
                          {"Title", "Shooting", CameraBlendStyle::Cut, 0},
                          {"Shooting", "Results", CameraBlendStyle::Linear, 3},
                          {"Shooting", "Running", CameraBlendStyle::EaseInOut, 1}};
    for (const Case& c : cases) {
        const CameraBlend& found = blends->Find(c.from, c.to);
        EXPECT_EQ(found.style, c.style) << c.from << " to " << c.to;
        EXPECT_EQ(found.time, c.time) << c.from << " to " << c.to;
    }

    // The brain takes its table: Title to anything is a cut.
    m_Brain->SetBlends(DataRef<CameraBlends>(blends));
    // The table is searched by object name, so these names must match its entries.
    MakeCamera("Title", {}, 10);
    VirtualCamera& shooting = MakeCamera("Shooting", {4, 0, 0}, 5);
    Frames(1);
    shooting.SetPriority(20);
    Frames(1);
    // With the brain's own default of 2 s it would still be blending after one frame.
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_EQ(Shown().x, 4);
    ForgetAssets();
}

TEST_F(CameraTest, OrbitSwingsTheOffsetAndNoiseShakesOnlyWithGain) {
    Object& target = CreateObject("target");
    VirtualCamera& results = MakeCamera("Results", {}, 10);
    results.SetFollow(&target.GetTransform());
    results.SetFollowOffset({0, 0, -5});
    auto& orbit = results.GetObject().AddComponent<CameraOrbit>();
    orbit.SetAxisValue(0.3f);  // 90 degrees a second
    // One second at that speed is a quarter turn, which swings the offset (0, 0, -5) round to (-5,
    // 0, 0).
    Frames(10);
    EXPECT_NEAR(orbit.Heading(), 90, 1e-2f);
    EXPECT_NEAR(math::Distance(Shown(), {-5, 0, 0}), 0, 1e-3f);

    // Stops the orbit, so that any later change of rotation comes from the noise alone.
    orbit.SetAxisValue(0);
    auto& noise = results.GetObject().AddComponent<CameraNoise>();
    noise.SetAmplitudeGain(0);
    Frames(3);
    Quat still = m_Brain->GetTransform().Rotation();
    noise.SetAmplitudeGain(2);
    Frames(3);
    EXPECT_GT(math::Angle(still, m_Brain->GetTransform().Rotation()), 0.01f);
    noise.SetAmplitudeGain(0);
    Frames(1);
    // The shake is laid over the view afresh each frame and does not build up, so at zero gain the
    // earlier rotation returns.
    EXPECT_LT(math::Angle(still, m_Brain->GetTransform().Rotation()), 1e-3f);
}

TEST(GradientNoiseTest, IsSmoothBoundedAndZeroOnTheLattice) {
    float previous = GradientNoise(0);
    for (float x = 0; x < 20; x += 0.01f) {
        float value = GradientNoise(x);
        EXPECT_LE(std::abs(value), 1);
        // Samples lie 0.01 apart, so this limits the slope to about 5 and would catch a jump at
        // the joins between lattice cells.
        EXPECT_LT(std::abs(value - previous), 0.05f);
        previous = value;
    }
    // At whole numbers the distance to the lattice point is zero, and so is the gradient's
    // contribution.
    EXPECT_EQ(GradientNoise(3), 0);
}

}  // namespace
}  // namespace engine
