#include "game/ui/map/map_screen.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "game/ui/map/bezier_line.h"
#include "game/ui/map/mission_marker.h"

ENGINE_REGISTER_COMPONENT(cMapScreen)

void cMapScreen::Describe(engine::Fields<cMapScreen>& fields) {
    fields.Add("m_LineRenderer", &cMapScreen::m_LineRenderer);
    fields.Add("m_Map", &cMapScreen::m_Map);
    fields.Add("m_Contents", &cMapScreen::m_Contents);
    fields.Add("m_FakeMarkerTop", &cMapScreen::m_FakeMarkerTop);
    fields.Add("m_FakeMarkerBottom", &cMapScreen::m_FakeMarkerBottom);
    fields.Add("m_Markers", &cMapScreen::m_Markers);
    fields.Add("m_MapImage", &cMapScreen::m_MapImage);
}

void cMapScreen::OnAwake() {}                                          // SKELETON
void cMapScreen::ProcessUpdate(float) {}                               // SKELETON
void cMapScreen::Layout() {}                                           // SKELETON
void cMapScreen::DrawLine() {}                                         // SKELETON
void cMapScreen::SpriteLoaded(bool, const std::string&) {}             // SKELETON
float cMapScreen::BossMarkerFactor(float) { return 1; }                // SKELETON
void cMapScreen::OnDestroy() {}                                        // SKELETON
const std::string& cMapScreen::MapOf(int) const { return m_MapSand; }  // SKELETON
