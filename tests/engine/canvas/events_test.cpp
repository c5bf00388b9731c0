/*
 * Plays touches, keys and typed text into a canvas and checks what buttons, toggles, a scrolled
 * list and a text field make of them. A test builds its elements, adds listeners that write to
 * locals or members, then alternates input calls with Frame() and reads what was heard. Element
 * sizes are in reference pixels but touches are in screen pixels, two of the former to one of the
 * latter, so a length must be halved before it is compared with a touch.
 */
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"

namespace engine::testing {
namespace {

Button& MakeButton(RectTransform& rect) {
    rect.GetObject().AddComponent<Image>();
    return rect.GetObject().AddComponent<Button>();
}

TEST_F(CanvasTest, ButtonListenersRunInOrderOnRelease) {
    RectTransform& rect = Centred("Play", nullptr, {0, 0}, {300, 150});
    Button& button = MakeButton(rect);
    std::vector<int> calls;
    button.OnClick().Add([&] { calls.push_back(1); });
    // The id that Add returns is the handle for taking this one listener off again; the click
    // after that must give 1, 3, the order of the others unchanged.
    const int second = button.OnClick().Add([&] { calls.push_back(2); });
    button.OnClick().Add([&] { calls.push_back(3); });
    Frame();
    input::TouchDown(0, Middle(rect));
    Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(calls.empty()) << "nothing on the press itself";
    input::TouchUp(0, Middle(rect));
    Frame();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(button.IsPressed());
    // Lifting elsewhere clicks nothing; a non-interactable button takes no press.
    button.OnClick().Remove(second);
    calls.clear();
    input::TouchDown(0, Middle(rect));
    Frame();
    // The button covers 150 by 75 screen pixels around the middle, so (5, 5), near the corner, is
    // well outside it.
    input::TouchUp(0, {5, 5});
    Frame();
    EXPECT_TRUE(calls.empty());
    button.SetInteractable(false);
    Tap(Middle(rect));
    EXPECT_TRUE(calls.empty());
    button.SetInteractable(true);
    Tap(Middle(rect));
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(CanvasTest, TopMostElementTakesTheTouchAndToolsPressByName) {
    RectTransform& under = Centred("Under", nullptr, {0, 0}, {400, 400});
    Button& hidden = MakeButton(under);
    RectTransform& over = Centred("Over", nullptr, {0, 0}, {400, 400});
    Button& top = MakeButton(over);
    int hiddenClicks = 0, topClicks = 0;
    hidden.OnClick().Add([&] { ++hiddenClicks; });
    top.OnClick().Add([&] { ++topClicks; });
    Frame();
    std::vector<std::string> names;
    for (Button* button : System().Events().VisibleButtons()) names.push_back(button->GetObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Over"}));
    // A press by name obeys the same cover as a finger: the button exists, yet the answer is false
    // because the one above it takes the touch.
    EXPECT_FALSE(System().Events().PressButton("Under"));
    ASSERT_TRUE(System().Events().PressButton("Over"));
    Frame();
    Frame();
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
}

TEST_F(CanvasTest, ToggleGroupFiresOnlyOnChange) {
    Object& groupObject = CreateObject("Tabs", &m_Root->GetTransform());
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<std::string> heard;
    Toggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        RectTransform& rect = Centred(i == 0 ? "A" : "B", &groupObject, {float(i) * 300 - 150, 0}, {200, 200});
        rect.GetObject().AddComponent<Image>();
        toggles[i] = &rect.GetObject().AddComponent<Toggle>();
        toggles[i]->SetGroup(&group);
        // Copied into the listener, which runs after this pass of the loop has ended; a captured
        // reference would dangle.
        const std::string name = rect.GetObject().Name();
        toggles[i]->OnValueChanged().Add([&heard, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    }
    toggles[0]->SetIsOn(true);
    toggles[0]->SetIsOn(true);  // no change, nothing heard
    toggles[1]->SetIsOn(true);
    // No frame has run so far: SetIsOn calls the listeners before it returns. Turning B on also
    // switches A off, and A- is heard ahead of B+.
    EXPECT_EQ(heard, (std::vector<std::string>{"A+", "A-", "B+"}));
    // The one that is on stays on when tapped again: the group keeps one on.
    heard.clear();
    Frame();
    Tap(Middle(*toggles[1]->GetComponent<RectTransform>()));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
}

class ScrollTest : public CanvasTest {
protected:
    // A 600-high view over 30 rows of 100, each a button.
    void Build() {
        RectTransform& view = Centred("List", nullptr, {0, 0}, {500, 600});
        view.GetObject().AddComponent<Image>();
        m_Scroll = &view.GetObject().AddComponent<ScrollRect>();
        // Stretched along the view's top edge with the pivot on its own top, and no height yet.
        // The fitter later gives it 30 x 100 = 3000, and it grows downwards because the pivot
        // stays put.
        m_Content = &Element("Content", &view.GetObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        m_Scroll->SetContent(m_Content);
        m_Content->GetObject().AddComponent<VerticalLayoutGroup>();
        m_Content->GetObject().AddComponent<ContentSizeFitter>().m_VerticalFit = ContentSizeFitter::eFit::PreferredSize;
        for (int i = 0; i < 30; ++i) {
            Button& row = MakeButton(Centred("Row", &m_Content->GetObject(), {0, 0}, {500, 100}));
            row.OnClick().Add([this] { ++m_Clicks; });
        }
    }
    // With the pivot on the top edge this is the height of the content's top: 300 at the start of
    // the list, 2700 at its far end.
    float ContentTop() const { return m_Content->PivotInParent().y; }  // from the view's middle

    ScrollRect* m_Scroll = nullptr;
    RectTransform* m_Content = nullptr;
    int m_Clicks = 0;
};

TEST_F(ScrollTest, PositionSetBeforeFirstLayoutIsKeptAndRunsBottomToTop) {
    Build();
    m_Scroll->SetVerticalNormalizedPosition(0);  // before any layout: the content has no height yet
    Frame();
    EXPECT_FLOAT_EQ(m_Content->Size().y, 3000);
    EXPECT_NEAR(m_Scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(ContentTop(), 300 + 2400, 1e-2f) << "the bottom row sits at the bottom of the view";
    m_Scroll->SetVerticalNormalizedPosition(1);
    Frame();
    EXPECT_NEAR(ContentTop(), 300, 1e-2f) << "the top row at the top";
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(m_Scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(ScrollTest, DragThatStartsOnAButtonScrollsAndCancelsTheClick) {
    Build();
    Frame();
    const float before = ContentTop();
    // Row 1 has its middle 150 reference pixels above the view's middle. The drag ends at 450,
    // beyond the view's edge at 300, and must go on scrolling out there.
    const Vec2 start = Middle(*m_Content->GetTransform().Child(1).GetObject().GetComponent<RectTransform>());
    Drag(start, start + Vec2(0, 150));  // 300 reference pixels up
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_GT(ContentTop() - before, 250);
    // A plain tap on a row still clicks it.
    Tap(Middle(*m_Content->GetTransform().Child(5).GetObject().GetComponent<RectTransform>()));
    EXPECT_EQ(m_Clicks, 1);
    // Rows out of view are neither drawn nor hit.
    DrawList list;
    System().Draw(list);
    // At most seven rows show in a height of 600, five whole and two cut, plus the view's own
    // image; with no culling all 31 images would count.
    EXPECT_LT(list.uiQuads.size(), 12u) << "culled to the rows in view";
}

TEST_F(CanvasTest, InputFieldTakesUtf8AndBackspace) {
    RectTransform& box = Centred("Name", nullptr, {0, 0}, {600, 120});
    box.GetObject().AddComponent<Image>();
    auto& field = box.GetObject().AddComponent<InputField>();
    std::string changed;
    field.OnValueChanged().Add([&](const std::string& value) { changed = value; });
    Frame();
    Tap(Middle(box));
    ASSERT_TRUE(field.IsFocused());
    // Nine bytes but six characters: the last one takes three bytes, so a backspace that dropped a
    // single byte would leave a broken sequence.
    input::TypeText("Jos\xC3\xA9 \xE6\x9D\xB1");
    Frame();
    EXPECT_EQ(field.Value(), "Jos\xC3\xA9 \xE6\x9D\xB1");
    input::KeyDown("backspace");
    Frame();
    input::KeyUp("backspace");
    Frame();
    EXPECT_EQ(field.Value(), "Jos\xC3\xA9 ") << "one whole character taken back";
    EXPECT_EQ(changed, field.Value());
    Tap({5, 5});
    EXPECT_FALSE(field.IsFocused()) << "a tap elsewhere ends editing";
}

}  // namespace
}  // namespace engine::testing
