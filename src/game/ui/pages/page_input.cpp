/*
 * Gives the pages one shared reading of the first touch, and the tests that decide whether a tap
 * may start play. Presses come from the input manager when there is one and from the device
 * otherwise. IsPlayPress puts page, popup and ad conditions around IsPressed; the edge band and
 * rectangle tests stand apart, so a caller combines them itself.
 */
#include "game/ui/pages/page_input.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/ads/ads_manager.h"
#include "game/core/core.h"
#include "game/flow/input/input_manager.h"
#include "game/ui/pages/gdpr_popup_marker.h"
#include "game/ui/pages/ui_manager.h"

namespace pages {

bool IsPressed(engine::Vec2& position) {
    position = {0, 0};
    if (cInputManager* input = Core::InputManager.Get()) return input->IsPressed(position);
    // Pages made without the game's managers (tools, tests) read the device.
    if (engine::input::TouchCount() == 0) return false;
    position = engine::input::GetTouch(0).position;
    return true;
}

void ResetInput() {
    if (cInputManager* input = Core::InputManager.Get()) input->ResetInput();
}

int ScreenHeight() {
    if (!engine::World::HasCurrent()) return 0;
    return engine::CanvasSystem::Of(engine::World::Current()).ScreenSize().y;
}

bool IsPlayPress(float shownFor, engine::Vec2& position) {
    cUIManager* manager = Core::UIManager.Get();
    // These tests come before the press is read, so a refusal here leaves position untouched,
    // while the later refusals have already written it.
    if (shownFor < 0.25f || (manager && manager->IsTransitioning())) return false;
    if (!IsPressed(position)) return false;
    if (GDPRPopupMarker::IsPresent()) return false;
    // A tap while a rewarded video plays would start play a second time
    // when the video's callback starts it.
    if (Core::AdsManager && Core::AdsManager->IsShowingRewardedVideo()) return false;
    return !manager || (!manager->IsPageActive(cPage::ePage::SETTINGS_SCREEN) &&
                        !manager->IsPageActive(cPage::ePage::AIRPLANE_MODE_SCREEN));
}

bool IsOutsideEdgeBands(engine::Vec2 position, int screenHeight) {
    // Integer division: a height of 1080 gives a band of 67. At the bottom y = 67 passes, but at
    // the top y = 1013 is refused, since the distance of 67 must exceed the band.
    const int band = screenHeight / 16;
    if (position.y < float(band)) return false;
    return float(screenHeight) - position.y > float(band);
}

bool HitsActiveRect(const std::vector<engine::RectTransform*>& rects, engine::Vec2 position) {
    for (engine::RectTransform* rect : rects)
        if (rect && rect->GetObject().ActiveInHierarchy() && rect->ContainsScreenPoint(position)) return true;
    return false;
}

}  // namespace pages
