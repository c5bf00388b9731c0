#include <cmath>

#include "canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"

namespace engine::testing {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(CanvasTest, AnchorsAndPivotPlaceRectanglesInScreenPixelsUnderScale) {
    EXPECT_FLOAT_EQ(m_Root->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    ExpectNear(m_Root->GetComponent<RectTransform>()->Size(), {1080, 1920}, "canvas in reference pixels");
    // Stretched across the top with 40 pixels of margin, 200 high, hanging from the top edge.
    RectTransform& bar = Element("Bar", nullptr, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 200});
    ExpectNear(bar.Size(), {1000, 200}, "stretched size");
    // A box in the bar's bottom-right corner, pivot at its own bottom-right.
    RectTransform& box = Element("Box", &bar.GetObject(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50});
    Frame();
    Vec2 corners[4];
    box.WorldCorners(corners);
    // Bar spans x 40..1040 and y 1680..1880 reference; the box 930..1030 by 1690..1740; halved on screen.
    ExpectNear(corners[0], {465, 845}, "bottom-left");
    ExpectNear(corners[2], {515, 870}, "top-right");
    // A wider screen matched half way between width and height.
    System().SetScreenSize({1080, 1440});
    EXPECT_NEAR(m_Root->GetComponent<Canvas>()->ScaleFactor(), std::sqrt(0.75f), 1e-5f);
}

TEST_F(CanvasTest, SizeIsReadableAtOnceUnderAnInactiveParent) {
    RectTransform& panel = Centred("Panel", nullptr, {0, 0}, {600, 400});
    panel.GetObject().SetActive(false);
    RectTransform& inner = Element("Inner", &panel.GetObject(), {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 0});
    ExpectNear(inner.Size(), {580, 200}, "no frame, inactive parent");
    panel.SetSizeDelta({800, 400});
    ExpectNear(inner.Size(), {780, 200}, "follows the parent at once");
}

TEST_F(CanvasTest, ScaleZeroBreaksNeitherInversesNorHitTests) {
    RectTransform& button = Centred("Flat", nullptr, {0, 0}, {200, 200});
    button.GetObject().AddComponent<Image>();
    Frame();
    const Vec2 middle = Middle(button);
    button.GetTransform().SetLocalScale({1, 1, 0});
    Vec2 local;
    ASSERT_TRUE(button.ScreenToLocal(middle + Vec2(10, 0), &local));
    ExpectNear(local, {20, 0}, "z scale 0 keeps the plane");
    EXPECT_NE(System().Raycast(middle), nullptr);
    for (const Vec3 scale : {Vec3(0, 1, 1), Vec3(0, 0, 0)}) {
        button.GetTransform().SetLocalScale(scale);
        EXPECT_FALSE(button.ScreenToLocal(middle, &local));
        EXPECT_EQ(System().Raycast(middle), nullptr);
        Vec2 corners[4];
        button.WorldCorners(corners);
        EXPECT_FALSE(std::isnan(corners[2].x));
    }
}

TEST_F(CanvasTest, LayoutGroupsSkipInactiveChildrenAndFreezeWhenDisabled) {
    RectTransform& column = Element("Column", nullptr, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100});
    auto& group = column.GetObject().AddComponent<VerticalLayoutGroup>();
    auto& fitter = column.GetObject().AddComponent<ContentSizeFitter>();
    fitter.m_VerticalFit = ContentSizeFitter::eFit::PreferredSize;
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = &Centred("Row", &column.GetObject(), {0, 0}, {300, 100});
    rows[1]->GetObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(column.Size().y, 200);
    EXPECT_FLOAT_EQ(rows[0]->PivotInParent().y, -50);
    EXPECT_FLOAT_EQ(rows[2]->PivotInParent().y, -150);  // straight after the first: the hidden one takes no room
    // A disabled group leaves its children where they are, even when they change.
    group.SetEnabled(false);
    rows[1]->GetObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(rows[2]->PivotInParent().y, -150);
    group.SetEnabled(true);
    Frame();
    EXPECT_FLOAT_EQ(rows[2]->PivotInParent().y, -250);
    EXPECT_FLOAT_EQ(column.Size().y, 300);
}

TEST_F(CanvasTest, GridFillsRowsAndHorizontalRowsAlign) {
    RectTransform& grid = Element("Grid", nullptr, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {330, 400});
    auto& cells = grid.GetObject().AddComponent<GridLayoutGroup>();
    (void)cells;
    RectTransform* items[4];
    for (int i = 0; i < 4; ++i) items[i] = &Centred("Cell", &grid.GetObject(), {0, 0}, {10, 10});
    Frame();
    // Cells of 100 fit three to a row of 330.
    ExpectNear(items[2]->PivotInParent(), {250, -50}, "third cell");
    ExpectNear(items[3]->PivotInParent(), {50, -150}, "fourth starts the next row");
    ExpectNear(items[3]->Size(), {100, 100}, "sized to the cell");
}

TEST_F(CanvasTest, ControlledChildrenShrinkToFitAnOverfullRow) {
    RectTransform& row = Element("Row", nullptr, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 100});
    auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    group.SetControlChildSize(true, false);
    group.SetSpacing(20);
    RectTransform* tabs[3];
    const float preferred[3] = {200, 200, 400};
    for (int i = 0; i < 3; ++i) {
        tabs[i] = &Centred("Tab", &row.GetObject(), {0, 0}, {10, 100});
        tabs[i]->GetObject().AddComponent<LayoutElement>().m_PreferredWidth = preferred[i];
    }
    Frame();
    // 800 wanted, 460 left between the gaps: each keeps its share.
    EXPECT_FLOAT_EQ(tabs[0]->Size().x, 115);
    EXPECT_FLOAT_EQ(tabs[2]->Size().x, 230);
    EXPECT_NEAR(tabs[2]->PivotInParent().x + 115, 500, 1e-3f) << "the last ends at the edge";
    // With room to spare they keep their preferred widths.
    tabs[2]->GetObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(tabs[0]->Size().x, 200);
}

}  // namespace
}  // namespace engine::testing
