#include "game/ui/pages/page_input.h"

#include "engine/canvas/canvas_system.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "game/core/core.h"

namespace pages {

bool IsPressed(engine::Vec2& position) {
    // SKELETON cInputManager: read through Core::InputManager once it lands.
    position = {0, 0};
    if (engine::input::TouchCount() == 0) return false;
    position = engine::input::GetTouch(0).position;
    return true;
}

void ResetInput() {
    // SKELETON cInputManager: Core::InputManager->ResetInput() once it lands.
}

int ScreenHeight() {
    if (!engine::World::HasCurrent()) return 0;
    return engine::CanvasSystem::Of(engine::World::Current()).ScreenSize().y;
}

}  // namespace pages
