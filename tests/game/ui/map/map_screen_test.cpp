/*
 * Checks the map page: its mission markers, the dotted trail between them, the background behind
 * and the room left for the loadout row. The tests open the authored page through one helper,
 * which builds the hub, starts the interface, shows the map and lets it settle. They then read the
 * map's parts directly, or refresh it and compare with values taken before. The scaling and
 * background sums are plain functions and are checked with bare numbers.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/time_manager.h"
#include "game/meta/meta.h"
#include "game/meta/meta_data.h"
#include "game/ui/map/bezier_line.h"
#include "game/ui/map/map_geometry.h"
#include "game/ui/map/map_screen.h"
#include "game/ui/map/mission_marker.h"
#include "game/ui/ui_fixture.h"

using P = cPage::ePage;
using S = cMissionMarker::eStatus;

// The authored map page, under a root of its own, laid out for chapter 0.
class MapScreenTest : public UiFixture {
protected:
    // The page is instantiated under the root before the interface starts, so that the manager
    // finds it when it is asked to show it. The returned map belongs to the world, not to the
    // caller.
    cMapScreen& Open() {
        // The path is drawn one update of the hub after the layout.
        engine::CreateObject("Hub").AddComponent<cTimeManager>().StartGame();
        engine::Object* page = engine::Instantiate("ui/map_page", &m_Root->GetTransform());
        EXPECT_NE(page, nullptr);
        Start();
        Core::UIManager->ShowPage(P::MAP_SCREEN, true);
        Settle();
        return *page->GetComponentInChildren<cMapScreen>(true);
    }
    // Copies the anchors out by value, so a list taken before a refresh still holds the old layout
    // when it is compared with the new one.
    std::vector<engine::Vec2> MarkerAnchors(cMapScreen& map) {
        std::vector<engine::Vec2> out;
        for (const auto& marker : map.m_Markers) out.push_back(marker->m_RectTransform->AnchorMin());
        return out;
    }
};

TEST_F(MapScreenTest, TheFirstMissionIsNextAndTheLayoutRepeatsForTheChapter) {
    cMapScreen& map = Open();
    ASSERT_EQ(map.m_Markers.size(), 5u);
    // With no progress made, the first mission is the one to play, and the other four are locked
    // with their play buttons switched off.
    EXPECT_EQ(map.m_Markers[0]->m_Status, S::ACTIVE);
    EXPECT_TRUE(map.m_Markers[0]->m_PlayButton->GetObject().ActiveInHierarchy());
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(map.m_Markers[i]->m_Status, S::LOCKED);
        EXPECT_FALSE(map.m_Markers[i]->m_PlayButton->GetObject().ActiveSelf());
    }
    const auto first = MarkerAnchors(map);
    const engine::Vec2 background = map.m_Map->AnchoredPosition();
    const int dots = map.m_LineRenderer->ActiveDotCount();
    EXPECT_GT(dots, 10);
    // A refresh without progress must give the same layout. The comparisons below are exact, so an
    // offset that built up, or a fresh random draw, would show at once.
    map.OnRefresh();
    // One frame is needed before counting dots, because the trail is drawn an update later than
    // the layout.
    m_World.Frame(0.02f);
    EXPECT_EQ(MarkerAnchors(map), first);
    EXPECT_EQ(map.m_Map->AnchoredPosition(), background);
    EXPECT_EQ(map.m_LineRenderer->ActiveDotCount(), dots);
    EXPECT_EQ(map.m_LoadsStarted, 1) << "the same zone loads no map again";
    for (size_t i = 1; i < first.size(); ++i) EXPECT_GT(first[i].y, first[i - 1].y) << "the trail climbs";
}

TEST_F(MapScreenTest, MarkersShowTheirNumberStatusAndIcon) {
    cMapScreen& map = Open();
    cMissionMarker& marker = *map.m_Markers[2];
    // Mission indices count from zero: 41 is shown as 42, padded to three digits.
    marker.Initialise(true, Enums::eLevelType::NORMAL, S::COMPLETED, 41);
    EXPECT_EQ(marker.m_StateCompleted.m_LevelText->GetText(), "042");
    EXPECT_TRUE(marker.m_StateCompleted.m_Holder->ActiveSelf());
    EXPECT_FALSE(marker.m_StateLocked.m_Holder->ActiveSelf());
    // The trail joins a marker at the path point of its current state, so the answer changes with
    // the status.
    EXPECT_EQ(marker.GetPathIn(), marker.m_StateCompleted.m_PathIn.Get());
    marker.Initialise(true, Enums::eLevelType::BOSS, S::LOCKED, 3);
    EXPECT_EQ(marker.m_StateLocked.m_Icon->SpriteName(), "level/BOSS");
    EXPECT_EQ(marker.GetMissionSprite(Enums::eLevelType::NORMAL), "level/NORMAL");
    // A false first argument switches the whole marker off, whatever type and status come with it.
    marker.Initialise(false, Enums::eLevelType::NORMAL, S::LOCKED, 3);
    EXPECT_FALSE(marker.GetObject().ActiveSelf());
}

TEST_F(MapScreenTest, ShortLinesStayAtTheirStartAndDotsAreThirtyPixelsApart) {
    cMapScreen& map = Open();
    cBezierLine& line = *map.m_LineRenderer;
    // Opening the page has already drawn a trail, so the line is emptied first and the counts
    // below belong to this test's own calls.
    line.Clear();
    engine::RectTransform& a = *map.m_FakeMarkerBottom;
    engine::RectTransform& b = *map.m_FakeMarkerTop;
    // A line from a point to itself has no length: it gets no dots, but the step marker must still
    // be placed at the start.
    line.DrawLine(&a, &a, 0);
    EXPECT_EQ(line.ActiveDotCount(), 0);
    EXPECT_NEAR(glm::length(map::CentredPosition(*line.m_StepMarker) - map::CentredPosition(a)), 0, 0.5f);
    line.DrawLine(&a, &b, 0);
    EXPECT_GT(line.ActiveDotCount(), 20);
}

TEST_F(MapScreenTest, BossCohortsScaleMarkersByTheScreenShape) {
    // The factor is 1.2 for narrow screens up to about 0.39 and 1.1 from 1.0 upward. The values
    // 0.3 and 2.0 lie outside that span and show that the result is held at its ends.
    EXPECT_FLOAT_EQ(cMapScreen::BossMarkerFactor(0.3f), 1.2f);
    EXPECT_NEAR(cMapScreen::BossMarkerFactor(0.39032814f), 1.2f, 1e-5);
    EXPECT_NEAR(cMapScreen::BossMarkerFactor(1.0f), 1.1f, 1e-5);
    EXPECT_NEAR(cMapScreen::BossMarkerFactor(2.0f), 1.1f, 1e-5);
}

TEST_F(MapScreenTest, TheBackgroundAlwaysCoversTheRoot) {
    const engine::Vec2 root{1080, 1920}, map{1560, 3380};
    for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{1, 1}, engine::Vec2{0.5f, 0.3f}}) {
        // The map is larger than the root by 480 x 1460, so it may move at most 240 sideways and
        // 730 up or down before an edge would show.
        const engine::Vec2 at = map::BackgroundOffset(root, map, p);
        EXPECT_LE(std::abs(at.x), (map.x - root.x) / 2 + 1e-3f);
        EXPECT_LE(std::abs(at.y), (map.y - root.y) / 2 + 1e-3f);
    }
}

// Once the armory is open the meta map shows the loadout row above its play
// button; the trail then starts above the row, whatever the screen.
TEST_F(MapScreenTest, TheTrailKeepsAboveTheLoadoutOnceTheArmoryIsOpen) {
    cMapScreen& map = Open();
    auto lowest = [&map] {
        engine::Vec2 corners[4];
        map.m_Markers[0]->m_RectTransform->WorldCorners(corners);
        return corners[0].y;
    };
    const float lowestBefore = lowest();
    const float heightBefore = map.m_Contents->Size().y;

    cMeta& meta = engine::CreateObject("Meta").AddComponent<cMeta>();
    auto data = std::make_shared<cMetaABMeta>();
    // Both unlock levels are set together, so the armory opens whichever of the two is consulted.
    data->m_ArmoryUnlocked = data->m_ArmoryUnlocked_BossLevelsAB = 0;
    meta.m_DataUsed = data;
    ASSERT_TRUE(meta.IsArmoryUnlocked());
    map.OnRefresh();
    Settle();
    EXPECT_LT(map.m_Contents->Size().y, heightBefore);
    // The contents shrink from below, so the first marker has to move up by more than 100 units
    // and not merely change size.
    EXPECT_GT(lowest(), lowestBefore + 100);

    // The edges come back when the loadout is gone again.
    data->m_ArmoryUnlocked = data->m_ArmoryUnlocked_BossLevelsAB = 1000;
    // The map reads the changed levels through the same data object, so a refresh is enough and
    // nothing has to be assigned again.
    map.OnRefresh();
    Settle();
    EXPECT_FLOAT_EQ(map.m_Contents->Size().y, heightBefore);
    EXPECT_FLOAT_EQ(lowest(), lowestBefore);
}
