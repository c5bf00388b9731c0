/*
 * Moves a crate towards a target through the two animations of one cTransformAnimationManager,
 * with a cTimeManager started first to step them. Both animations share one data object of 0.5 s
 * with straight curves, and the crate starts at x 0 with the target at 10, so x reads as ten times
 * the progress.
 */
#include "game/core/effects/transform_animation.h"

#include "engine/base/log.h"
#include "game/core/game_fixture.h"
#include "game/core/time_manager.h"

namespace {

class TransformAnimationTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::CreateObject("TimeManager").AddComponent<cTimeManager>().StartGame();
        m_Data = std::make_shared<cScriptableTransformAnimation>();
        m_Data->m_Length = 0.5f;
        m_Data->m_CurvePosition = engine::Curve::Linear(0, 0, 1, 1);
        m_Data->m_CurveRotation = engine::Curve::Linear(0, 0, 1, 1);
        engine::Object& object = engine::CreateObject("Crate");
        // Inactive until both animations have their data, so the manager does not go active with
        // empty entries.
        object.SetActive(false);
        m_Manager = &object.AddComponent<cTransformAnimationManager>();
        m_Manager->m_Animations.resize(2);
        for (auto& animation : m_Manager->m_Animations)
            animation.m_AnimationData = engine::DataRef<cScriptableTransformAnimation>(m_Data);
        object.SetActive(true);
        m_Target = &engine::CreateObject("Target").GetTransform();
        m_Target->SetPosition({10, 0, 0});
    }
    cTransformAnimation& First() { return m_Manager->m_Animations[0]; }
    engine::Vec3 Position() { return m_Manager->GetTransform().Position(); }

    // Kept so that a test can change the shared data after the animations refer to it.
    std::shared_ptr<cScriptableTransformAnimation> m_Data;
    cTransformAnimationManager* m_Manager = nullptr;
    engine::Transform* m_Target = nullptr;
};

TEST_F(TransformAnimationTest, StepsToTheEndAndFinishes) {
    int finished = 0;
    First().SetCallback([&] { ++finished; });
    First().StartAnimation(m_Target, false, 0);
    // Frames of 0.2 s on a length of 0.5 s give 0.4, then 0.8; the third would give 1.2 and is
    // held at 1.
    const float expected[] = {0.4f, 0.8f, 1.0f};
    for (float progress : expected) {
        m_World.Frame(0.2f);
        EXPECT_NEAR(Position().x, 10 * progress, 1e-4f);
    }
    EXPECT_FALSE(First().IsActive());
    EXPECT_EQ(finished, 1);
    First().StartAnimation(m_Target, false, 0);  // the callback was cleared
    First().FinishAnimation();
    EXPECT_EQ(finished, 1);
}

TEST_F(TransformAnimationTest, ADelayHoldsTheStart) {
    First().StartAnimation(m_Target, false, 0.3f);
    m_World.Frame(0.2f);
    m_World.Frame(0.2f);  // the frame in which the delay runs out only counts it down
    EXPECT_EQ(Position().x, 0.0f);
    // 0.25 s of 0.5 gives x 5. The 0.1 s by which the delay was overrun is not carried over, or x
    // would be 7.
    m_World.Frame(0.25f);
    EXPECT_NEAR(Position().x, 5.0f, 1e-3f);
}

TEST_F(TransformAnimationTest, StartingAnotherFinishesTheFirst) {
    First().StartAnimation(m_Target, false, 0);
    m_World.Frame(0.1f);
    // After 0.1 s the first animation stands at x 2; starting its neighbour under the same manager
    // finishes it, which puts the crate at 10.
    m_Manager->m_Animations[1].StartAnimation(nullptr, false, 0);
    EXPECT_FALSE(First().IsActive());
    EXPECT_NEAR(Position().x, 10.0f, 1e-4f);  // jumped to its end state
}

TEST_F(TransformAnimationTest, RotationRunsTheLongWayWithoutWrapping) {
    // The angles are blended as plain numbers: halfway from 350 to 10 is 180, whereas the short
    // way round would pass through 0.
    m_Manager->GetTransform().SetEulerAngles({0, 350, 0});
    m_Target->SetEulerAngles({0, 10, 0});
    First().m_AnimateRotation = true;
    First().StartAnimation(m_Target, false, 0);
    m_World.Frame(0.25f);
    EXPECT_NEAR(m_Manager->GetTransform().EulerAngles().y, 180.0f, 0.01f);
}

TEST_F(TransformAnimationTest, ALengthOfZeroIsRefused) {
    m_Data->m_Length = 0;
    engine::log::Capture log;
    First().StartAnimation(m_Target, true, 0);
    EXPECT_FALSE(First().IsActive());
    EXPECT_TRUE(log.Contains("length of 0"));
    m_World.Frame(0.1f);
}

TEST_F(TransformAnimationTest, AVanishedTargetLeavesTheTransformWhereItIs) {
    First().StartAnimation(m_Target, false, 0);
    m_World.Frame(0.25f);
    engine::Destroy(m_Target->GetObject());
    m_World.Frame(0.1f);  // still there in this frame: 0.35 s of 0.5
    // This frame would carry the animation past its end, but the target is gone by now. The
    // animation stops and the crate stays at 7, where 0.35 s of 0.5 had brought it, instead of
    // jumping to 10.
    m_World.Frame(0.2f);
    EXPECT_FALSE(First().IsActive());
    EXPECT_NEAR(Position().x, 7.0f, 1e-3f);
}

}  // namespace
