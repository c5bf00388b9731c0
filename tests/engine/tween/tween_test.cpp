/*
 * Steps a world by hand with chosen frame lengths and checks what tweens and sequences write,
 * which callbacks they fire and when their handles go inactive. A tween is made first and begins
 * in a later tween phase, so expected values count time from the frame in which it begins. The
 * getters, setters and callbacks capture test locals by reference, so those locals must stay alive
 * while frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    // The time scale is global and one test sets it to 0; left that way, scaled tweens in later
    // tests would stand still.
    void TearDown() override { Time::SetScale(1); }

    // Linear easing replaces the default curve, so expected values are plain fractions of the
    // duration. The tween keeps a reference to value, not a copy.
    Tween FloatTween(float& value, float end, float duration) {
        return tween::To([&value] { return value; }, [&value](const float& v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    World m_World;
};

TEST_F(TweenTest, StartsNextFrameAndReadsItsStartWhenItBegins) {
    float value = 0;
    Tween made = FloatTween(value, 10, 1);
    value = 4;  // changed after making: the tween must start from here
    EXPECT_FALSE(made.IsPlaying());

    m_World.Frame(0.25f);
    // A quarter of the way from 4 to 10 is 5.5; a start of 0 read at creation would give 2.5.
    EXPECT_NEAR(value, 4 + 6 * 0.25f, 1e-4f);
    EXPECT_TRUE(made.IsPlaying());

    // Made inside a frame, before the tween phase: it waits for the next one.
    float other = 0;
    Tween late;
    // The input phase comes before the tween phase, so the tween exists when this frame's tweens
    // are stepped and must still be left alone.
    auto system = m_World.AddSystem(Phase::Input, [&] {
        if (!late.IsActive() && other == 0) late = FloatTween(other, 1, 1);
    });
    m_World.Frame(0.25f);
    EXPECT_EQ(other, 0);
    m_World.RemoveSystem(system);
    m_World.Frame(0.25f);
    EXPECT_NEAR(other, 0.25f, 1e-4f);
}

TEST_F(TweenTest, DefaultIsEaseOutQuadOnScaledTime) {
    float scaled = 0, unscaled = 0;
    tween::To([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1, 1);
    FloatTween(unscaled, 1, 1).SetUnscaled();
    m_World.Frame(0.1f);  // both begin
    Time::SetScale(0);
    m_World.Frame(0.3f);
    // OutQuad at a tenth of the duration is 1 - 0.9 * 0.9 = 0.19. The scaled tween stays there
    // through the second frame, while the unscaled one adds 0.1 and 0.3.
    EXPECT_NEAR(scaled, 1 - 0.9f * 0.9f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.4f, 1e-4f);
}

TEST_F(TweenTest, OneLongFrameFiresEveryPassedCallbackInOrder) {
    std::vector<std::string> fired;
    float value = 0;
    Sequence inner = tween::NewSequence();
    inner.AppendCallback([&] { fired.push_back("inner start"); }).AppendInterval(0.05f).AppendCallback([&] {
        fired.push_back("inner end");
    });
    Sequence outer = tween::NewSequence();
    // The timeline is: a at 0, the first tween to 0.1, b, the second tween to 0.2, inner to 0.25,
    // then c. One frame of 0.3 passes all of it, so each tween has to write its end value before
    // the callback after it reads it.
    outer.AppendCallback([&] { fired.push_back("a"); })
        .Append(FloatTween(value, 5, 0.1f))
        .AppendCallback([&] { fired.push_back("b:" + std::to_string(int(value))); })
        .Append(FloatTween(value, 8, 0.1f))  // starts from 5, read when it begins
        .Append(inner)
        .AppendCallback([&] { fired.push_back("c:" + std::to_string(int(value))); })
        .OnComplete([&] { fired.push_back("complete"); });
    EXPECT_NEAR(outer.Duration(), 0.25f, 1e-5f);

    m_World.Frame(0.3f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b:5", "inner start", "inner end", "c:8", "complete"}));
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, ZeroLengthSequencesComplete) {
    int completed = 0, called = 0;
    Sequence empty = tween::NewSequence();
    empty.OnComplete([&] { ++completed; });
    Sequence onlyCallback = tween::NewSequence();
    onlyCallback.AppendCallback([&] { ++called; }).OnComplete([&] { ++completed; });
    EXPECT_EQ(empty.Duration(), 0);

    // Even with no length, completion waits for a frame. The second frame shows that it does not
    // happen twice.
    m_World.Frame(0.016f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(empty.IsActive());
    m_World.Frame(0.016f);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, HandlesStaySafeAfterAKill) {
    float value = 0;
    int completes = 0;
    Tween first = FloatTween(value, 1, 1).OnComplete([&] { ++completes; });
    m_World.Frame(0.1f);
    // Without an argument, Kill stops the tween where it is and does not fire OnComplete.
    first.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(completes, 0);
    m_World.Frame(0.1f);  // releases the slot

    float other = 0;
    Tween second = FloatTween(other, 1, 1);
    EXPECT_EQ(second.Slot(), first.Slot());                         // the slot is reused...
    // If the stale handle reached the new tween in the same slot, this would delay it, replace its
    // callback and finish it.
    first.SetDelay(5).OnComplete([&] { ++completes; }).Kill(true);  // ...and the stale handle touches nothing
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(first.Duration(), 0);

    // Killing with completion jumps to the end; killing oneself inside a callback is fine.
    second.OnUpdate([&] { second.Kill(true); }).OnComplete([&] { ++completes; });
    m_World.Frame(0.1f);
    // The frame alone would bring the value to 0.1; the kill from inside OnUpdate takes it to 1.
    // The single completion counted belongs to second, since neither call through first added one.
    EXPECT_EQ(other, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(second.IsActive());
    m_World.Frame(0.1f);
}

TEST_F(TweenTest, AChildKilledAloneLeavesItsSlotToTheNextTween) {
    float inside = 0, outside = 0;
    Tween child = FloatTween(inside, 1, 1);
    Sequence sequence = tween::NewSequence();
    // The sequence outlives its child because of the added interval, so it is still running when
    // the child's slot passes to another tween.
    sequence.Append(child).AppendInterval(1);
    m_World.Frame(0.25f);
    child.Kill();
    m_World.Frame(0.25f);  // the slot is freed here
    Tween newcomer = FloatTween(outside, 10, 1);
    EXPECT_EQ(newcomer.Slot(), child.Slot());
    m_World.Frame(0.25f);  // the newcomer plays on its own, the sequence does not drive it
    EXPECT_NEAR(outside, 2.5f, 1e-4f);
    EXPECT_TRUE(sequence.IsActive());
    sequence.Kill(true);
    // Completing the sequence must not finish whatever now sits in the child's old slot; if it
    // did, outside would jump to 10.
    EXPECT_NEAR(outside, 2.5f, 1e-4f);
    EXPECT_TRUE(newcomer.IsActive());
}

TEST_F(TweenTest, KillingASequenceWithCompletionPlaysTheRestAtOnce) {
    std::vector<std::string> fired;
    float value = 0;
    Sequence sequence = tween::NewSequence();
    sequence.AppendCallback([&] { fired.push_back("start"); })
        .Append(FloatTween(value, 3, 1))
        .AppendCallback([&] { fired.push_back("middle"); })
        .Append(FloatTween(value, 7, 1))
        .AppendCallback([&] { fired.push_back("end"); })
        .OnComplete([&] { fired.push_back("complete"); });
    m_World.Frame(0.25f);
    // The first tween is at 0.75 here. The kill finishes it, then runs the remaining steps in
    // order, without firing "start" again.
    sequence.Kill(true);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "middle", "end", "complete"}));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, NestedSequenceDurationsReadWhileBuilding) {
    float value = 0;
    Sequence inner = tween::NewSequence();
    inner.Append(FloatTween(value, 1, 0.5f)).AppendInterval(0.25f);
    EXPECT_FLOAT_EQ(inner.Duration(), 0.75f);

    Sequence outer = tween::NewSequence();
    // Loops count towards a child's length: two loops of 1 make 2.
    outer.Append(FloatTween(value, 1, 1).SetLoops(2, LoopType::Yoyo));
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    outer.Join(FloatTween(value, 1, 0.5f));  // alongside the looping one
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    outer.Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 2.75f);
    outer.Insert(3, FloatTween(value, 1, 1).SetDelay(0.5f));
    // The child's own delay adds to its place in the sequence: 3 + 0.5 + 1 = 4.5.
    EXPECT_FLOAT_EQ(outer.Duration(), 4.5f);
    outer.PrependInterval(0.5f).Prepend(FloatTween(value, 1, 0.25f));
    // Prepending shifts everything later: 4.5 + 0.5 + 0.25 = 5.25.
    EXPECT_FLOAT_EQ(outer.Duration(), 5.25f);
    outer.SetLoops(2).SetDelay(1);
    // Two loops of 5.25 plus one delay of 1 make 11.5. Passing false gives a single loop without
    // the delay.
    EXPECT_FLOAT_EQ(outer.Duration(), 11.5f);
    EXPECT_FLOAT_EQ(outer.Duration(false), 5.25f);
}

TEST_F(TweenTest, AnEaseWarpsTheWholeSequence) {
    float value = 0;
    Sequence sequence = tween::NewSequence();
    sequence.Append(FloatTween(value, 1, 1)).SetEase(Ease::InQuad);
    m_World.Frame(0.25f);
    m_World.Frame(0.25f);
    // Half the time under InQuad is 0.5 * 0.5 = 0.25 of the sequence, so the linear child is
    // placed at 0.25.
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndRestartLoopsRepeatCallbacks) {
    float value = 0;
    Tween yoyo = FloatTween(value, 2, 0.2f).SetLoops(2, LoopType::Yoyo);
    m_World.Frame(0.3f);
    // After 0.3 the second loop is halfway back from 2, hence 1.
    EXPECT_NEAR(value, 1, 1e-4f);
    m_World.Frame(0.2f);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(yoyo.IsActive());

    int calls = 0;
    Sequence repeating = tween::NewSequence();
    repeating.AppendCallback([&] { ++calls; }).AppendInterval(0.1f).SetLoops(3);
    m_World.Frame(0.25f);  // three loops, two and a half of them passed
    // The callback sits at the start of each loop, so it fires at 0, 0.1 and 0.2.
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, TweensOfATransformDieWithItsObject) {
    Object& box = CreateObject("box");
    int killed = 0;
    Tween move = tween::Move(box.GetTransform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnKill([&] { ++killed; });
    m_World.Frame(0.25f);
    m_World.Frame(0.25f);
    EXPECT_NEAR(box.GetTransform().Position().x, 5, 1e-4f);
    // The object goes at the end of the next frame, after that frame's tweens, so a second frame
    // is needed for the tween to notice.
    Destroy(box);
    m_World.Frame(0.1f);  // destroyed at the end of this frame
    m_World.Frame(0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndKeepTheirShape) {
    // Going through the enum's members covers a newly added ease without editing the test.
    for (const auto& [name, value] : EnumInfoOf(Ease{}).Members()) {
        EXPECT_NEAR(Evaluate(Ease(value), 0), 0, 1e-4f) << name;
        EXPECT_NEAR(Evaluate(Ease(value), 1), 1, 1e-4f) << name;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // The first half of this curve is 4 * t^3, so 0.25 gives 0.0625.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);  // pulls back before leaving
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.2f), 1);
}

}  // namespace
}  // namespace engine
