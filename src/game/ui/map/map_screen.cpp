/*
 * Lays out one chapter of the map, then draws its path in a later update. Layout fits the
 * contents, refills the shuffle bags, derives the chapter from the saved mission index, picks the
 * zone's map and places the markers and the two path ends. It then registers for updates, and
 * ProcessUpdate draws the line once and unregisters. The positions come from bags seeded with the
 * chapter, so adding, dropping or reordering a draw shifts the ones after it.
 */
#include "game/ui/map/map_screen.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite_atlas.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/flow/level/level_data.h"
#include "game/flow/level/level_manager.h"
#include "game/meta/meta.h"
#include "game/ui/choices/narrative_screen.h"
#include "game/ui/map/bezier_line.h"
#include "game/ui/map/map_geometry.h"
#include "game/ui/map/mission_marker.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cMapScreen)

void cMapScreen::Describe(engine::Fields<cMapScreen>& fields) {
    fields.Add("m_LineRenderer", &cMapScreen::m_LineRenderer);
    fields.Add("m_Map", &cMapScreen::m_Map);
    fields.Add("m_Contents", &cMapScreen::m_Contents);
    fields.Add("m_ContentsBottomWithLoadout", &cMapScreen::m_ContentsBottomWithLoadout);
    fields.Add("m_FakeMarkerTop", &cMapScreen::m_FakeMarkerTop);
    fields.Add("m_FakeMarkerBottom", &cMapScreen::m_FakeMarkerBottom);
    fields.Add("m_Markers", &cMapScreen::m_Markers);
    fields.Add("m_MapImage", &cMapScreen::m_MapImage);
    fields.Add("m_MapSand", &cMapScreen::m_MapSand);
    fields.Add("m_MapSnow", &cMapScreen::m_MapSnow);
    fields.Add("m_MapJungle", &cMapScreen::m_MapJungle);
    fields.Add("m_MapUrban", &cMapScreen::m_MapUrban);
    fields.Add("m_MapAirport", &cMapScreen::m_MapAirport);
    fields.Add("m_MapBeach", &cMapScreen::m_MapBeach);
    fields.Add("m_MapBattlefield", &cMapScreen::m_MapBattlefield);
}

void cMapScreen::OnAwake() {
    // The topmost rectangle of the page's hierarchy: the interface root.
    engine::RectTransform* top = nullptr;
    // Climbs all the way instead of stopping at a gap, so a parent without a rectangle does not
    // end the search.
    for (engine::Object* node = &GetObject(); node; node = node->Parent())
        if (auto* rect = node->GetComponent<engine::RectTransform>()) top = rect;
    m_UITopParent = top;
}

void cMapScreen::OnDestroy() {
    // The page may be destroyed between Layout and the update it registered for; the time manager
    // must not be left holding it.
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

// Falls from 1.2 on narrow screens to 1.1 at a square one, and stays there for wider ones. A 1080
// by 1920 screen has a ratio of 0.5625 and gets about 1.172.
float cMapScreen::BossMarkerFactor(float ratio) {
    constexpr float kNarrow = 0.39032814f;
    if (ratio < kNarrow) return 1.2f;
    return 1.1f + 0.1f * (1 - (std::min(ratio, 1.f) - kNarrow) / 0.60967183f);
}

const std::string& cMapScreen::MapOf(int zone) const {
    switch (Enums::eZone(zone)) {
        case Enums::eZone::SNOW:
            return m_MapSnow;
        case Enums::eZone::JUNGLE:
            return m_MapJungle;
        case Enums::eZone::URBAN:
            return m_MapUrban;
        case Enums::eZone::AIRPORT:
            return m_MapAirport;
        case Enums::eZone::BEACH:
            return m_MapBeach;
        case Enums::eZone::BATTLEFIELD:
            return m_MapBattlefield;
        // A zone without a case of its own shows the sand map, so a new zone needs a case here.
        default:
            return m_MapSand;
    }
}

void cMapScreen::SpriteLoaded(bool succeeded, const std::string& sprite) {
    if (!succeeded) return;
    if (engine::Image* image = m_MapImage.Get()) image->SetOverrideSprite(sprite);
}

// Once the armory is open, the meta map shows the loadout row just above
// its play button: the markers then keep above the row.
void cMapScreen::FitContents(engine::RectTransform& contents) {
    const engine::Vec2 pivot = contents.Pivot();
    engine::Vec2 position = contents.AnchoredPosition();
    engine::Vec2 delta = contents.SizeDelta();
    // Read before the first write below. Read again later, the raised bottom would pass for the
    // authored one, and the contents could not return to it.
    if (!m_ContentsEdgesRead) {
        m_ContentsBottom = position.y - delta.y * pivot.y;
        m_ContentsTop = position.y + delta.y * (1 - pivot.y);
        m_ContentsEdgesRead = true;
    }
    const cMeta* meta = Core::Meta.Get();
    float bottom = m_ContentsBottom;
    // The maximum can only raise the edge. With the position at 100, a height of 400 and a pivot
    // of 0.5, the edges are -100 and 300; a loadout edge of 50 leaves a height of 250 and moves
    // the position to 175, so the top stays at 300.
    if (m_ContentsBottomWithLoadout > 0 && meta && meta->IsArmoryUnlocked())
        bottom = std::max(bottom, m_ContentsBottomWithLoadout);
    delta.y = m_ContentsTop - bottom;
    position.y = bottom + delta.y * pivot.y;
    contents.SetSizeDelta(delta);
    contents.SetAnchoredPosition(position);
}

void cMapScreen::Layout() {
    engine::RectTransform* contents = m_Contents.Get();
    if (!contents) return;
    // Comes before the size is read, because the markers are spread over the fitted height.
    FitContents(*contents);
    if (cBezierLine* line = m_LineRenderer.Get()) line->Clear();
    // Emptied first, or each refresh would add the same values again and change what a chapter
    // draws.
    m_RandomX.Clear();
    m_RandomMapPoint.Clear();

    const engine::Vec2 size = contents->Size();
    const float W = size.x, H = size.y;
    cSettings* settings = Core::Settings.Get();
    const int L = settings ? settings->GetLevelsPerChapter() : 5;
    // Nine columns from 0 to 0.8 of the width; the draws are divided by W again below, so they end
    // up as fractions.
    for (int i = 0; i <= 8; ++i) m_RandomX.Add(float(i) * W / 10);
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) m_RandomMapPoint.Add(engine::Vec2{float(i) / 20, float(j) / 20});

    SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    const int mission = saves ? saves->GetMissionIndex() : 0;
    // With 5 levels per chapter, mission 12 falls in chapter 2, which holds levels 10 to 14.
    m_ChapterNumber = L > 0 ? mission / L : 0;

    cLevelManager* levels = Core::LevelManager.Get();
    int zone = levels ? int(levels->GetZone(m_ChapterNumber).Zone) : 0;
    cABManager* ab = Core::ABManager.Get();
    if (ab && ab->IsABActive(cABManager::eABs::LIGHT_NARRATIVE) && levels && settings && saves) {
        // While the choice for a new chapter is open, show the zone chosen
        // for the one before.
        const int chapter = levels->GetChapterNumber(mission);
        // The chapter counts from 0 and the setting is compared with one more: a start chapter of
        // 3 passes from index 2 on.
        if (chapter + 1 >= settings->GetLightNarrativeStartChapter() &&
            saves->SaveData().m_LightNarrativeChapter != chapter)
            zone = saves->SaveData().m_LightNarrativeZone;
    }

    // Each bag has its own seed; changing either one alters the look of existing chapters.
    m_RandomX.PredefinedSeed(m_ChapterNumber + 777);

    m_RandomMapPoint.PredefinedSeed(m_ChapterNumber);
    const engine::Vec2 p = glm::clamp(m_RandomMapPoint.GetNext(false), engine::Vec2{0}, engine::Vec2{1});
    if (engine::RectTransform* map = m_Map.Get(); map && m_UITopParent) {
        // The root's rectangle is the screen (a canvas's size delta is not).
        const engine::Vec2 root = m_UITopParent->Size();
        const engine::Vec2 mapSize = map->SizeDelta();
        const engine::Vec3 scale = map->GetTransform().LocalScale();
        // The size delta ignores the map's own scale, so it is multiplied in to get the size the
        // map is shown at.
        map->SetAnchoredPosition(map::BackgroundOffset(root, mapSize * engine::Vec2{scale.x, scale.y}, p));
    }

    // A refresh within the same zone skips the lookup, so a missing map is not looked for again
    // until the zone changes.
    if (m_PreviousLoadedMap != zone) {
        // The skin's atlas holds every map, so the load completes at once; a
        // missing one leaves the image as it was and still counts as loaded.
        m_PreviousLoadedMap = -1;
        m_AssetLoaded.clear();
        const std::string& sprite = MapOf(zone);
        ++m_LoadsStarted;
        const bool found = !sprite.empty() && engine::World::HasCurrent() &&
                           engine::CanvasSystem::Of(engine::World::Current()).Sprites().Find(sprite);
        SpriteLoaded(found, sprite);
        m_PreviousLoadedMap = zone;
        m_AssetLoaded = sprite;
    }

    // The first marker's height stands for all of them; 1 is used when there is none to measure.
    const float H0 = m_Markers.empty() || !m_Markers[0] || !m_Markers[0]->m_RectTransform
                         ? 1
                         : m_Markers[0]->m_RectTransform->Size().y;
    // The height left after L + 1 gaps of 16. With 5 levels and a height of 1096 that is 1000, so
    // markers 250 high get a scale of 0.8.
    const float C = H - float(16 * L + 16);
    // Capped at 1: markers shrink to fit but do not grow to fill. The boss factor is applied after
    // the cap and can take them past it.
    const float s = std::clamp(C / (H0 * float(L)), 0.f, 1.f);
    float factor = 1;
    if (ab && (ab->IsABActive(cABManager::eABs::BOSS_LEVELS) || ab->IsABActive(cABManager::eABs::BOSS_LEVELS_REVIVE)) &&
        engine::World::HasCurrent()) {
        const engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
        if (screen.y > 0) factor = BossMarkerFactor(float(screen.x) / float(screen.y));
    }
    for (size_t i = 0; i < m_Markers.size(); ++i) {
        cMissionMarker* marker = m_Markers[i].Get();
        if (!marker) continue;
        // For mission 12 and 5 levels per chapter, markers 0 and 1 are completed, 2 is active, 3
        // and 4 are locked. Markers from L on are passed as unused and hide themselves.
        const int levelIndex = m_ChapterNumber * L + int(i);
        const auto status = levelIndex == mission  ? cMissionMarker::eStatus::ACTIVE
                            : levelIndex < mission ? cMissionMarker::eStatus::COMPLETED
                                                   : cMissionMarker::eStatus::LOCKED;
        Enums::eLevelType type = Enums::eLevelType::NORMAL;
        if (levels)
            if (auto data = levels->GetLevelData(levelIndex)) type = data->m_LevelType;
        marker->Initialise(int(i) < L, type, status, levelIndex);
        marker->GetTransform().SetLocalScale({s * factor, s * factor, s * factor});
    }

    for (int i = 0; i < L && i < int(m_Markers.size()); ++i) {
        cMissionMarker* marker = m_Markers[size_t(i)].Get();
        if (!marker || !marker->m_RectTransform) continue;
        // Drawn after the check above, so a missing marker uses up no draw.
        const float x = W > 0 ? m_RandomX.GetNext(false) / W : 0;
        // A single level has no steps between markers, hence the guard against dividing by zero.
        const float step = L > 1 ? C / float(L - 1) : 0;
        // With the numbers above the step is 250, and y runs from about 0.015 for the first marker
        // to 0.985 for the fifth, an equal margin at both ends.
        const float y = H > 0 ? (16 + 8 / H0 + float(i) * (step + 16)) / H : 0;
        engine::RectTransform& rect = *marker->m_RectTransform;
        // Pivot and anchor share the same fraction, so a marker at 0 touches the edge with its own
        // near side and none hangs over the contents at full scale.
        rect.SetPivot({x, y});
        rect.SetAnchors({x, y}, {x, y});
        rect.SetAnchoredPosition({0, 0});
        marker->FaceBadgeInward(x > 0.5f);
    }

    // The path's ends, below and above the screen: anchored to the page's
    // own rectangle, then kept in place under the contents.
    auto* own = GetComponent<engine::RectTransform>();
    if (own) map::ApplyTree(*own);  // measured through the screen: places must be current
    auto placeEnd = [&](engine::RectTransform* end, engine::Vec2 anchor, float dy) {
        if (!end) return;
        const float dx = W > 0 ? m_RandomX.GetNext(false) / W : 0;
        map::PlaceUnder(*end, own ? *own : *contents, anchor, {dx, dy}, *contents);
    };
    // The ends lie 50 reference pixels beyond the page's bottom and top edges. Both take a draw,
    // so their order matters too.
    placeEnd(m_FakeMarkerBottom.Get(), {0.4f, 0}, -50);
    placeEnd(m_FakeMarkerTop.Get(), {0.6f, 1}, 50);

    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RegisterForUpdate(this);
    if (cUIManager* pages = Core::UIManager.Get(); pages && cNarrativeScreen::ShouldShowNarrativeScreen())
        pages->ShowPage(cPage::ePage::NARRATIVE_SCREEN, true);
}

void cMapScreen::ProcessUpdate(float) {
    DrawLine();
    if (cTimeManager* hub = Core::TimeManager.Get()) hub->RemoveFromUpdate(this);
}

// Adds to the dots already out, so it relies on the Clear in Layout; a second call without one
// would lay a second set.
void cMapScreen::DrawLine() {
    cBezierLine* line = m_LineRenderer.Get();
    if (!line || m_Markers.empty()) return;
    // The markers' new places must have taken effect before they are measured.
    if (engine::RectTransform* contents = m_Contents.Get()) map::ApplyTree(*contents);
    cMissionMarker* first = m_Markers[0].Get();
    // The first chapter has nothing before it, so no path comes in from below.
    if (m_ChapterNumber > 0 && first) line->DrawLine(m_FakeMarkerBottom.Get(), first->GetPathIn(), m_ChapterNumber);
    cMissionMarker* last = nullptr;
    for (size_t i = 0; i < m_Markers.size(); ++i) {
        cMissionMarker* marker = m_Markers[i].Get();
        if (!marker || !marker->GetObject().ActiveSelf()) continue;
        last = marker;
        cMissionMarker* previous = i > 0 ? m_Markers[i - 1].Get() : nullptr;
        // The index grows with the marker, so neighbouring stretches use successive curves:
        // chapter 2 asks for 3, 4, 5 and so on, and the line wraps them to the curves it has.
        if (previous) line->DrawLine(previous->GetPathOut(), marker->GetPathIn(), m_ChapterNumber + int(i));
    }
    // Leaves from the last visible marker, since spare ones at the end of the list are hidden.
    if (last) line->DrawLine(last->GetPathOut(), m_FakeMarkerTop.Get(), m_ChapterNumber);
}
