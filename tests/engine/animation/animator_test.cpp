/*
 * Drives an Animator through a World and checks what comes out: the x of the "Hip" child, the
 * current state and the calls made to listeners. The figure is built in code, but its controller
 * is read from the "animation" content root, so the state and parameter names used here must match
 * that data. MakeSoldier joins the two and adds a probe that counts events and logs state changes.
 * Some tests step whole world frames, where time scale and activation count; others call Advance
 * on the animator to evaluate exact moments.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/render/model.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/content_root.h"

namespace engine {
namespace {

// A two-node figure: "Hip" slides along x. idle goes 0 -> 1 over a second
// with a "Step" at its middle; run holds x at 10 for half a second; shoot
// lasts 0.4 s with a "Fire" at 0.1.
std::shared_ptr<ModelAsset> MakeFigure() {
    // Parent and child links are both stored, as indices into nodes: Soldier (0) lists Hip (1),
    // and Hip points back to 0.
    auto model = std::make_shared<ModelAsset>();
    model->nodes.resize(2);
    model->nodes[0].name = "Soldier";
    model->nodes[0].children = {1};
    model->nodes[1].name = "Hip";
    model->nodes[1].parent = 0;
    model->nodes[1].position = Vec3(0, 3, 0);
    model->roots = {0};
    // Two keys make a straight slide. With equal ends, as in run and shoot, the hip stands still
    // at a value that tells which clip is posing it: 10 or -1.
    auto slide = [](float length, float from, float to) {
        AnimationChannel channel;
        channel.node = 1;
        channel.times = {0, length};
        channel.values = {Vec4(from, 0, 0, 0), Vec4(to, 0, 0, 0)};
        return channel;
    };
    model->clips.push_back({"idle", 1.0f, {slide(1, 0, 1)}, {{0.5f, "Step"}}});
    model->clips.push_back({"run", 0.5f, {slide(0.5f, 10, 10)}, {}});
    model->clips.push_back({"shoot", 0.4f, {slide(0.4f, -1, -1)}, {{0.1f, "Fire"}}});
    return model;
}

// Records what the animator tells its object.
class cAnimationProbe : public Component {
    ENGINE_COMPONENT(cAnimationProbe)
public:
    std::vector<std::string> m_Log;
    int m_Steps = 0;
    int m_Fires = 0;
    // Starts true, so a false seen later proves that the callback ran on entering Shoot and found
    // the trigger already cleared.
    bool m_TriggerAtShootEnter = true;

    // The state callback keeps a reference to the animator. MakeSoldier puts both components on
    // one object, so they share its lifetime.
    void Listen(Animator& animator) {
        animator.OnEvent(*this, "Step", [this] { ++m_Steps; });
        animator.OnEvent(*this, "Fire", [this] { ++m_Fires; });
        animator.OnState(*this, [this, &animator](StateMoment moment, const AnimatorStateInfo& info) {
            // Update moments are dropped so that the log holds just the order of enters and exits.
            if (moment == StateMoment::Update) return;
            m_Log.push_back(std::string(moment == StateMoment::Enter ? "enter " : "exit ") + std::string(info.name));
            if (moment == StateMoment::Enter && info.name == "Shoot")
                m_TriggerAtShootEnter = animator.GetTrigger("Shoot");
        });
    }
};
ENGINE_REGISTER_COMPONENT(cAnimationProbe)

class AnimatorTest : public testing::Test {
protected:
    // The time scale is global, so it is reset on both sides: a test that stops time cannot freeze
    // the next one.
    void SetUp() override { Time::SetScale(1); }
    void TearDown() override { Time::SetScale(1); }

    // The child has to be named "Hip", as the figure's node is and as HipX looks it up. A failed
    // load is reported with EXPECT, since ASSERT cannot be used in a function that returns a
    // value. The probe subscribes last, yet the expected log still opens with "enter Idle": the
    // first state is reported after Listen, not during SetController.
    Animator& MakeSoldier(const char* name = "Soldier") {
        Object& soldier = CreateObject(name);
        CreateObject("Hip", &soldier.GetTransform());
        auto& animator = soldier.AddComponent<Animator>();
        animator.SetModel(m_Figure);
        std::string error;
        auto controller = std::dynamic_pointer_cast<AnimatorController>(LoadDataAsset("soldier_controller", &error));
        EXPECT_TRUE(controller) << error;
        animator.SetController(DataRef<AnimatorController>(controller));
        soldier.AddComponent<cAnimationProbe>().Listen(animator);
        return animator;
    }
    static float HipX(Animator& animator) { return animator.GetTransform().Find("Hip")->LocalPosition().x; }
    static std::string State(Animator& animator) { return std::string(animator.CurrentState().name); }
    static cAnimationProbe& Probe(Animator& animator) { return *animator.GetObject().GetComponent<cAnimationProbe>(); }

    // Members are destroyed in reverse order, so the world and its objects go before the content
    // root does.
    ScopedContentRoot m_Content{"animation"};
    World m_World;
    std::shared_ptr<ModelAsset> m_Figure = MakeFigure();
};

TEST_F(AnimatorTest, ScaledTimeStandsAtScaleZeroWhileUnscaledRuns) {
    Animator& scaled = MakeSoldier("Scaled");
    Animator& unscaled = MakeSoldier("Unscaled");
    unscaled.SetUpdateMode(eAnimatorUpdateMode::UNSCALED_TIME);
    Time::SetScale(0);
    for (int i = 0; i < 3; ++i) m_World.Frame(0.1f);
    EXPECT_FLOAT_EQ(scaled.CurrentState().normalizedTime, 0);
    EXPECT_NEAR(HipX(scaled), 0, 1e-5);
    // Three frames of 0.1 s cover 0.3 of the one-second idle clip, and its slide from 0 to 1 puts
    // the hip at 0.3 as well.
    EXPECT_NEAR(unscaled.CurrentState().normalizedTime, 0.3f, 1e-4);
    EXPECT_NEAR(HipX(unscaled), 0.3f, 1e-4);
}

TEST_F(AnimatorTest, TriggerIsConsumedBeforeTheUpdateReports) {
    Animator& animator = MakeSoldier();
    m_World.Frame(0.1f);
    animator.SetTrigger("Shoot");
    m_World.Frame(0.1f);
    EXPECT_EQ(State(animator), "Shoot");
    EXPECT_FALSE(Probe(animator).m_TriggerAtShootEnter);
    EXPECT_FALSE(animator.GetTrigger("Shoot"));
    // Not looping, it leaves at its exit time, firing its event once.
    for (int i = 0; i < 6; ++i) m_World.Frame(0.1f);
    // The six frames last 0.6 s, longer than the 0.4 s shoot clip, so Shoot has time to end and
    // Idle to be entered again.
    EXPECT_EQ(State(animator), "Idle");
    EXPECT_EQ(Probe(animator).m_Fires, 1);
    EXPECT_EQ(Probe(animator).m_Log,
              (std::vector<std::string>{"enter Idle", "exit Idle", "enter Shoot", "exit Shoot", "enter Idle"}));
}

TEST_F(AnimatorTest, TriggerSetUnderAnInactiveObjectWaitsForActivation) {
    Animator& animator = MakeSoldier();
    Object& holder = CreateObject("Holder");
    animator.GetTransform().SetParent(&holder.GetTransform());
    m_World.Frame(0.1f);
    holder.SetActive(false);
    animator.SetTrigger("Shoot");
    for (int i = 0; i < 3; ++i) m_World.Frame(0.1f);
    EXPECT_TRUE(animator.GetTrigger("Shoot"));
    holder.SetActive(true);
    // Activation by itself takes no transition; the trigger that was kept is used in the next
    // frame.
    EXPECT_EQ(State(animator), "Idle");
    m_World.Frame(0.1f);
    EXPECT_EQ(State(animator), "Shoot");
}

TEST_F(AnimatorTest, ReactivationRestartsTheDefaultStateButDisablingDoesNot) {
    Animator& animator = MakeSoldier();
    animator.SetBool("Run", true);
    m_World.Frame(0.1f);
    m_World.Frame(0.1f);
    ASSERT_EQ(State(animator), "Run");
    float runTime = animator.CurrentState().normalizedTime;
    EXPECT_GT(runTime, 0);

    animator.SetEnabled(false);
    m_World.Frame(0.1f);
    animator.SetEnabled(true);
    EXPECT_EQ(State(animator), "Run");
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, runTime);

    // Off and on in one frame still restarts; parameters are kept.
    animator.GetObject().SetActive(false);
    animator.GetObject().SetActive(true);
    // Read before any world frame, which shows that the restart belongs to the activation itself.
    // Run is still true, so a frame run here could already start to leave Idle.
    EXPECT_EQ(State(animator), "Idle");
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0);
    EXPECT_TRUE(animator.GetBool("Run"));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerLoop) {
    Animator& animator = MakeSoldier();
    for (int i = 0; i < 30; ++i) m_World.Frame(0.1f);  // three loops of idle
    // The marks passed lie at 0.5, 1.5 and 2.5 s.
    EXPECT_EQ(Probe(animator).m_Steps, 3);
    // A long frame that passes two marks fires both.
    m_World.Frame(0.3f);
    m_World.Frame(0.3f);
    m_World.Frame(0.3f);
    m_World.Frame(0.3f);
    // These four frames take idle from 3.0 to 4.2 loops, across the mark at 3.5.
    EXPECT_EQ(Probe(animator).m_Steps, 4);
    animator.SetFloat("Pace", 4);  // speed from a parameter: four loops a second
    for (int i = 0; i < 10; ++i) m_World.Frame(0.1f);
    // Each 0.1 s frame now moves 0.4 of a loop, so one second runs from 4.2 to 8.2 and passes 4.5,
    // 5.5, 6.5 and 7.5.
    EXPECT_EQ(Probe(animator).m_Steps, 8);
}

TEST_F(AnimatorTest, BlendTreeAndCrossFadeMixPoses) {
    Animator& animator = MakeSoldier();
    animator.Play("Locomotion", 0);
    animator.SetFloat("Move", 0.5f);
    // A zero step moves no time but still applies the pose, so the blend can be read at a fixed
    // moment.
    animator.Advance(0);
    EXPECT_NEAR(HipX(animator), 5, 1e-4);  // idle at 0, run at 10
    animator.SetFloat("Move", 2);
    animator.Advance(0);
    // A value of 2 gives pure run, not a pose extrapolated beyond it.
    EXPECT_NEAR(HipX(animator), 10, 1e-4);

    animator.Play("Idle", 0.5f);
    animator.Advance(0);
    EXPECT_NEAR(HipX(animator), 0.5f, 1e-4);
    animator.SetBool("Run", true);  // or Run would fade straight back
    animator.CrossFade("Run", 0.4f);
    animator.Advance(0.1f);  // a quarter of the way: idle at 0.6, run at 10
    EXPECT_TRUE(animator.IsInTransition());
    // Idle keeps moving while it fades out, from 0.5 to 0.6, so the mix is 0.45 + 2.5 = 2.95.
    EXPECT_NEAR(HipX(animator), 0.75f * 0.6f + 0.25f * 10, 1e-3);
    animator.Advance(0.4f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(State(animator), "Run");
}

TEST_F(AnimatorTest, PropertyClipsDriveNamedFloatsAndTheirEvents) {
    Animator& animator = MakeSoldier();
    int popped = 0;
    animator.OnEvent(Probe(animator), "Popped", [&] { ++popped; });
    animator.Play("Pop");
    animator.Advance(0.1f);
    EXPECT_NEAR(animator.GetTransform().Find("Hip")->LocalScale().x, 0.6f, 1e-4);
    animator.Advance(0.1f);
    EXPECT_NEAR(animator.GetTransform().Find("Hip")->LocalScale().y, 1.2f, 1e-4);
    animator.Advance(0.5f);
    // By now 0.7 s have been played in three steps, and the event must have been reported once
    // over all of them.
    EXPECT_NEAR(animator.GetTransform().Find("Hip")->LocalScale().z, 1, 1e-4);
    EXPECT_EQ(popped, 1);
}

TEST_F(AnimatorTest, UnknownNamesAreHarmless) {
    Animator& animator = MakeSoldier();
    animator.SetBool("NoSuchParameter", true);
    animator.Play("NoSuchState");
    // The rejected SetBool must not create the parameter, and the rejected Play must leave the
    // default state in place.
    EXPECT_FALSE(animator.GetBool("NoSuchParameter"));
    EXPECT_EQ(State(animator), "Idle");
    // A component on an object never created takes calls too.
    Object& parked = CreateObject("Parked");
    parked.SetActive(false);
    Animator& idle = parked.AddComponent<Animator>();
    idle.SetTrigger("Shoot");
    idle.Play("Idle");
    // An index of -1 means that there is no current state.
    EXPECT_EQ(idle.CurrentState().index, -1);
}

}  // namespace
}  // namespace engine
