/*
 * Checks where the minigame's slots lie, which slot a moving pointer selects and how its cycle
 * repeats. The fixture wires a widget of five slots by hand, and the tests then drive Step
 * directly instead of running world frames, so each pointer position is exact.
 */
#include "game/ui/results/results_rv_minigame.h"

#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

TEST(ResultsRvMinigame, FiveSlotsLeaveFourDeadGaps) {
    // Slot centres are spread evenly from 0 to 1, here 0.25 apart, and each slot reaches 0.1 to
    // either side: slot 1 runs from 0.15 to 0.35. That leaves gaps of 0.05, and the outer slots
    // stick out past the range.
    const auto areas = cResultsRvMinigame::Areas(5, 0.2f);
    ASSERT_EQ(areas.size(), 5u);
    const float expected[5][2] = {{-0.1f, 0.1f}, {0.15f, 0.35f}, {0.4f, 0.6f}, {0.65f, 0.85f}, {0.9f, 1.1f}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(areas[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(areas[i].y, expected[i][1]);
    }
    EXPECT_TRUE(cResultsRvMinigame::Areas(1, 0.2f).empty());
}

// The pointer runs straight across (position = cycle time), so each step
// puts it exactly where the test wants it.
class MinigameTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Object& object = engine::CreateObject("Minigame");
        object.SetActive(false);
        m_Game = &object.AddComponent<cResultsRvMinigame>();
        m_Game->m_Animation = engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
        m_Game->m_AreaAnimation = engine::Curve({{0, 0}, {0.5f, 1}, {1, 0}});
        m_Game->m_Speed = 1;
        m_Game->m_ClaimText = &engine::CreateObject("Claim").AddComponent<engine::Text>();
        m_Game->m_AmountText = &engine::CreateObject("Amount").AddComponent<engine::Text>();
        m_Game->m_PointerTransform = &engine::CreateObject("Pointer").GetTransform();
        for (int i = 0; i < 5; ++i)
            m_Game->m_Bullets.emplace_back(&engine::CreateObject("Slot").AddComponent<engine::RectTransform>());
        m_Game->Initialise(100);  // as the results page does, before the widget's object is on
        object.SetActive(true);
    }
    // Clears the cycle time but not the selected slot, so the selection carries over from one call
    // to the next.
    void PointerAt(float p) {
        m_Game->m_Timer = 0;
        m_Game->Step(p);
    }
    engine::World m_World;
    cResultsRvMinigame* m_Game = nullptr;
};

TEST_F(MinigameTest, SelectsTheSlotUnderThePointerAndKeepsItInTheGaps) {
    EXPECT_TRUE(m_Game->Enabled());
    EXPECT_EQ(m_Game->GetCashMultiplier(), 2) << "before the pointer reaches a slot";
    // The cases build on each other in this order: 0.38 falls in the gap after 0.35 and keeps the
    // 3, as 0.62 keeps the 5 selected at 0.5.
    struct Case {
        float pointer;
        int multiplier;
    };
    // An area's start does not select it; its end does.
    for (const Case& c : {Case{0.15f, 2}, Case{0.151f, 3}, Case{0.35f, 3}, Case{0.38f, 3}, Case{0.5f, 5},
                          Case{0.62f, 5}, Case{0.85f, 3}, Case{0.95f, 2}}) {
        PointerAt(c.pointer);
        EXPECT_EQ(m_Game->GetCashMultiplier(), c.multiplier) << "pointer at " << c.pointer;
    }
    PointerAt(0.5f);
    EXPECT_EQ(m_Game->m_AmountText->GetText(), "<sprite name=\"cash\">500");
    EXPECT_FLOAT_EQ(m_Game->m_Bullets[2]->GetTransform().LocalScale().x, m_Game->m_MinMaxScale.y);
}

TEST_F(MinigameTest, TheCycleWrapsBySubtractingOne) {
    m_Game->m_Speed = 0.5f;  // one sweep in 2 s
    // 1.5 s at half speed gives 0.75; one more second makes 1.25, which wraps to 0.25. Resetting
    // to 0 would lose the overshoot.
    m_Game->Step(1.5f);
    EXPECT_FLOAT_EQ(m_Game->m_Timer, 0.75f);
    m_Game->Step(1.0f);
    EXPECT_FLOAT_EQ(m_Game->m_Timer, 0.25f);
    m_Game->Stop();
    EXPECT_FALSE(m_Game->Enabled());
}

}  // namespace
