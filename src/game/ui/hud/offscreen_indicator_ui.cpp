#include "game/ui/hud/offscreen_indicator_ui.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "game/common/offscreen_indicator.h"

ENGINE_REGISTER_COMPONENT(cOffscreenIndicatorUI)

void cOffscreenIndicatorUI::Describe(engine::Fields<cOffscreenIndicatorUI>&) {}  // SKELETON
engine::Vec2 cOffscreenIndicatorUI::sExtents::ClampPosition(engine::Vec2 position) const {
    return position;  // SKELETON
}
void cOffscreenIndicatorUI::Initialise(engine::RectTransform*, IOffscreenIndicator*) {}  // SKELETON
void cOffscreenIndicatorUI::SetSpriteAlpha(float) {}                                     // SKELETON
void cOffscreenIndicatorUI::Place(engine::Vec2) {}                                       // SKELETON
IOffscreenIndicator* cOffscreenIndicatorUI::Target() const { return nullptr; }           // SKELETON
void cOffscreenIndicatorUI::OnCreate() {}                                                // SKELETON
void cOffscreenIndicatorUI::OnLateFrame() {}                                             // SKELETON
