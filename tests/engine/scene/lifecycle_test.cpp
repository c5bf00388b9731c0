/*
 * Checks when a World calls component hooks, and how destruction, references, delayed calls,
 * routines, time scale and transforms behave from frame to frame. Probe components append a line
 * to a shared event log from their hooks, and the tests compare that log with the expected order
 * after stepping the world by hand. The log and the time scale outlive a single test: the fixture
 * clears the log, and tests that change the scale set it back to 1 themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Entries stand in call order, across objects, so one comparison checks both which hooks ran and
// in what sequence.
std::vector<std::string> g_Events;

// The label is read when a hook runs. Whatever is logged before a test assigns its own label
// therefore appears under "probe".
class cProbe : public Component {
    ENGINE_COMPONENT(cProbe)
public:
    std::string m_Label = "probe";
    // Runs inside the world's walk, after the frame event is logged, which lets a test change the
    // scene in the middle of a frame.
    std::function<void(cProbe&)> m_OnFrame;

private:
    void OnCreate() override { g_Events.push_back(m_Label + ".create"); }
    void OnActivate() override { g_Events.push_back(m_Label + ".activate"); }
    void OnDeactivate() override { g_Events.push_back(m_Label + ".deactivate"); }
    void OnStart() override { g_Events.push_back(m_Label + ".start"); }
    void OnFrame() override {
        g_Events.push_back(m_Label + ".frame");
        if (m_OnFrame) m_OnFrame(*this);
    }
    void OnDestroy() override { g_Events.push_back(m_Label + ".destroy"); }
};

class cEarly : public Component {
    ENGINE_COMPONENT(cEarly)
public:
    // Lower values are created first: the batch test expects this type ahead of cProbe, which
    // declares no order.
    static constexpr int kOrder = -10;

private:
    void OnCreate() override { g_Events.push_back("early.create"); }
};

// Overrides no hooks, so it stands for a component that gives the frame walk nothing to call.
class cQuiet : public Component {
    ENGINE_COMPONENT(cQuiet)
};

class LifecycleTest : public testing::Test {
protected:
    // googletest builds a new fixture, and with it a new World, for each test, but the log is
    // global. Clearing it here also drops what the previous World's probes logged after their test
    // body ended.
    void SetUp() override { g_Events.clear(); }
    World m_World;
};

// Two conditions are separated here. An active hierarchy is enough for creation, while activation
// also needs the component to be enabled. Start then waits for the next frame and comes just
// before the first frame call.
TEST_F(LifecycleTest, CreationWaitsForAnActiveHierarchyAndStartForTheNextWalk) {
    Object& parent = CreateObject("parent");
    parent.SetActive(false);
    Object& child = CreateObject("child", &parent.GetTransform());
    auto& probe = child.AddComponent<cProbe>();
    probe.SetEnabled(false);
    EXPECT_TRUE(g_Events.empty());

    parent.SetActive(true);  // created even though disabled, synchronously
    EXPECT_EQ(g_Events, (std::vector<std::string>{"probe.create"}));

    probe.SetEnabled(true);
    EXPECT_EQ(g_Events.back(), "probe.activate");
    m_World.Frame(0.016f);
    EXPECT_EQ(g_Events, (std::vector<std::string>{"probe.create", "probe.activate", "probe.start", "probe.frame"}));
}

// The root is inactive while the components are added, so both creations wait and happen together
// in SetActive(true). cProbe is added first on purpose: plain insertion order would fail the test.
TEST_F(LifecycleTest, TypeOrderDecidesCreationInOneBatch) {
    Object& root = CreateObject("root");
    root.SetActive(false);
    root.AddComponent<cProbe>();
    root.AddComponent<cEarly>();
    root.SetActive(true);
    // Stops the test before the indexing below could read past a short log.
    ASSERT_GE(g_Events.size(), 2u);
    EXPECT_EQ(g_Events[0], "early.create");
    EXPECT_EQ(g_Events[1], "probe.create");
}

TEST_F(LifecycleTest, DestroyHappensAtFrameEndWithChildrenAndStaleRefsReadEmpty) {
    Object& parent = CreateObject("parent");
    Object& child = CreateObject("child", &parent.GetTransform());
    auto& probe = child.AddComponent<cProbe>();
    Ref<cProbe> ref = probe;
    Ref<Object> childRef = child;
    // Only marks the parent. The objects stay usable until the end of the frame, when the child
    // goes with it.
    Destroy(parent);
    EXPECT_TRUE(ref);  // still alive until the frame ends
    m_World.Frame(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(g_Events.back(), "probe.destroy");

    // The freed slot is reused; the old handle must not see the newcomer.
    Object& reused = CreateObject("reused");
    // Adding the same component type gives the old component reference a newcomer of its own kind
    // to be confused with, as the new object does for childRef.
    reused.AddComponent<cProbe>();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
}

// The order of the calls is the point: Destroy comes first and the child leaves afterwards. Which
// children go with a parent is thus settled at the end of the frame, not at the call.
TEST_F(LifecycleTest, ChildReparentedBeforeFrameEndSurvivesItsOldParent) {
    Object& parent = CreateObject("parent");
    Object& child = CreateObject("child", &parent.GetTransform());
    Ref<Object> childRef = child;
    Destroy(parent);
    child.GetTransform().SetParent(nullptr);
    m_World.Frame(0.016f);
    EXPECT_TRUE(childRef);
}

// One callback deactivates a later object, spawns a new one and destroys its own. The test relies
// on a being walked before b, since b's frame event would otherwise already be in the log.
TEST_F(LifecycleTest, ChangesDuringAWalkTakeEffectSafely) {
    Object& a = CreateObject("a");
    Object& b = CreateObject("b");
    auto& first = a.AddComponent<cProbe>();
    first.m_Label = "a";
    auto& second = b.AddComponent<cProbe>();
    second.m_Label = "b";
    Ref<Object> bRef = b;
    int spawned = 0;
    first.m_OnFrame = [&](cProbe&) {
        if (Object* other = bRef.Get()) other->SetActive(false);  // b is not called this frame
        Object& made = CreateObject("made");
        made.AddComponent<cProbe>().m_Label = "made" + std::to_string(spawned++);
        // The callback can still use first and its own captures after this, because destruction
        // waits for the end of the frame.
        Destroy(first.GetObject());
    };
    m_World.Frame(0.016f);
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "b.frame"), 0);
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "made0.frame"), 0);
    // From here the counts cover the second frame alone: made0 starts and gets one frame call, and
    // a gets none.
    g_Events.clear();
    m_World.Frame(0.016f);
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "made0.start"), 1);
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "made0.frame"), 1);
    EXPECT_EQ(std::count(g_Events.begin(), g_Events.end(), "a.frame"), 0);
}

TEST_F(LifecycleTest, InactiveAndQuietComponentsAreNotWalked) {
    for (int i = 0; i < 100; ++i) {
        Object& object = CreateObject("quiet");
        object.AddComponent<cQuiet>();
        Object& inactive = CreateObject("inactive");
        inactive.AddComponent<cProbe>();
        inactive.SetActive(false);
    }
    // Read without running a frame, so the hundred probes switched off above must not be counted
    // even before the next walk.
    EXPECT_EQ(m_World.WalkedCount(), 0u);
}

TEST_F(LifecycleTest, DelayedCallsFollowScaledTimeAndFireWhileInactive) {
    Object& object = CreateObject("timer");
    auto& probe = object.AddComponent<cProbe>();
    int calls = 0;
    probe.Invoke("Tick", 0.1f, [&] { ++calls; });
    // The same name does not replace the pending call, so both later fire and the count goes from
    // 0 to 2.
    probe.Invoke("Tick", 0.1f, [&] { ++calls; });  // calls stack
    object.SetActive(false);
    Time::SetScale(0);
    // Twenty frames of 0.02 s are 0.4 s of real time but none of scaled time, so the 0.1 s delay
    // does not advance.
    for (int i = 0; i < 20; ++i) m_World.Frame(0.02f);
    EXPECT_EQ(calls, 0);
    Time::SetScale(1);
    // Now 0.2 s of scaled time passes, enough for both calls, although the object is still
    // inactive.
    for (int i = 0; i < 10; ++i) m_World.Frame(0.02f);
    EXPECT_EQ(calls, 2);
    probe.Invoke("Later", 0.1f, [&] { ++calls; });
    probe.CancelInvoke("Later");
    for (int i = 0; i < 10; ++i) m_World.Frame(0.02f);
    EXPECT_EQ(calls, 2);
}

// Takes a pointer so the test can watch progress from outside; the counter must outlive the
// routine. Step one runs at the call, step two on the next frame, and step three once 0.05 s of
// unscaled time has passed, which takes three frames of 0.02 s.
Routine CountFrames(int* steps) {
    ++*steps;  // the first step runs at the call
    co_await NextFrame();
    ++*steps;
    co_await WaitUnscaled(0.05f);
    ++*steps;
}

TEST_F(LifecycleTest, RoutinesRunFirstStepAtOnceAndEndOnDeactivation) {
    Object& object = CreateObject("runner");
    auto& probe = object.AddComponent<cProbe>();
    int steps = 0;
    probe.StartRoutine(CountFrames(&steps));
    EXPECT_EQ(steps, 1);
    Time::SetScale(0);  // unscaled waits still run out
    m_World.Frame(0.02f);
    EXPECT_EQ(steps, 2);
    for (int i = 0; i < 5; ++i) m_World.Frame(0.02f);
    EXPECT_EQ(steps, 3);
    Time::SetScale(1);

    int other = 0;
    probe.StartRoutine(CountFrames(&other));
    // Deactivation ends the routine for good. Activating the object again does not resume it, so
    // the counter stays at its first step.
    object.SetActive(false);
    object.SetActive(true);
    for (int i = 0; i < 5; ++i) m_World.Frame(0.02f);
    EXPECT_EQ(other, 1);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    Object& object = CreateObject("stepper");
    object.AddComponent<cQuiet>();
    int steps = 0;
    m_World.AddSystem(Phase::StepSolve, [&] { ++steps; });
    m_World.Frame(0.1f);
    // Five steps for a frame of 0.1 s come to 0.02 s a step.
    EXPECT_EQ(steps, 5);
    Time::SetScale(0);
    uint64_t before = Time::FrameCount();
    m_World.Frame(0.1f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(Time::FrameCount(), before + 1);
    // The scale is static and would carry over into later tests. The checks above are EXPECTs, so
    // a failure still reaches this line.
    Time::SetScale(1);
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseOnReparentAndSurvivesZeroScale) {
    Object& parent = CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    Object& child = CreateObject("child");
    child.GetTransform().SetPosition({10, 0, 5});
    // Reparenting must recompute the local pose so that the world pose stays put. The world offset
    // (0, 0, 5) lies across the direction the parent faces, so the local z has to come out as 0.
    child.GetTransform().SetParent(&parent.GetTransform());
    Vec3 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.z, 5, 1e-4);
    // +90 yaw turns +z ahead into +x: the child sits 5 ahead of the parent, which faces +x.
    EXPECT_NEAR(child.GetTransform().LocalPosition().z, 0, 1e-4);
    // A zero scale on one axis has no inverse, and a plain division would give infinities or NaN.
    // The test asks just for numbers, not for a particular point.
    parent.GetTransform().SetLocalScale({1, 1, 0});
    Vec3 local = parent.GetTransform().InverseTransformPoint({1, 2, 3});
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z));
}

}  // namespace
}  // namespace engine
