// The chapter map: a trail of mission markers over a large map of the
// chapter's zone, with a dotted path from below the screen through the
// markers to above it. The layout is random but seeded with the chapter,
// so a chapter always looks the same.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/random/shuffle_bag.h"
#include "game/core/time_receivers.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class RectTransform;
class Image;
}  // namespace engine
class cBezierLine;
class cMissionMarker;

class cMapScreen : public engine::Component, public IAwake, public IShowUI, public IRefresh, public IUpdateTime {
    ENGINE_COMPONENT(cMapScreen)
public:
    static void Describe(engine::Fields<cMapScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override { Layout(); }
    void OnHide() override {}
    void OnRefresh() override { Layout(); }
    void ProcessUpdate(float timePassed) override;

    void Layout();
    void DrawLine();
    void SpriteLoaded(bool succeeded, const std::string& sprite);
    // The marker scale factor of boss cohorts for a width-to-height ratio.
    static float BossMarkerFactor(float ratio);

    engine::Ref<cBezierLine> m_LineRenderer;
    engine::Ref<engine::RectTransform> m_Map;
    engine::Ref<engine::RectTransform> m_Contents;
    // Where the contents' bottom edge sits (reference pixels above the
    // page's bottom) while the meta map shows the loadout row under the
    // markers; 0 keeps the authored edge at all times.
    float m_ContentsBottomWithLoadout = 0;
    engine::Ref<engine::RectTransform> m_FakeMarkerTop;
    engine::Ref<engine::RectTransform> m_FakeMarkerBottom;
    std::vector<engine::Ref<cMissionMarker>> m_Markers;
    engine::Ref<engine::Image> m_MapImage;
    // Skin sprite names of each zone's map: SAND, SNOW, JUNGLE, URBAN,
    // AIRPORT, BEACH, BATTLEFIELD.
    std::string m_MapSand, m_MapSnow, m_MapJungle, m_MapUrban, m_MapAirport, m_MapBeach, m_MapBattlefield;
    cShuffleBag<float> m_RandomX;
    cShuffleBag<engine::Vec2> m_RandomMapPoint;
    int m_ChapterNumber = 0;
    int m_PreviousLoadedMap = -1;
    std::string m_AssetLoaded;
    engine::Ref<engine::RectTransform> m_UITopParent;
    int m_LoadsStarted = 0;  // for tools and tests
    // The contents' authored edges (offsets from their anchors), read once.
    float m_ContentsBottom = 0, m_ContentsTop = 0;
    bool m_ContentsEdgesRead = false;

private:
    void OnDestroy() override;
    const std::string& MapOf(int zone) const;
    void FitContents(engine::RectTransform& contents);
};
