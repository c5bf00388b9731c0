#include "game/ui/pages/page_input.h"

#include "engine/canvas/canvas_system.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/input/input_manager.h"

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

}  // namespace pages
