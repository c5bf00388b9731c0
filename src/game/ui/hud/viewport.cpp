/*
 * Projects a world point to pixels through the gameplay camera, then divides by the screen size.
 */
#include "game/ui/hud/viewport.h"

#include "engine/canvas/canvas_system.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"

namespace hud {

engine::Vec2 ViewportPoint(const engine::Vec3& world) {
    auto* cameras = Core::CameraManager.Get();
    engine::Camera* camera = cameras ? cameras->GetCamera() : nullptr;
    engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    // Also keeps the divisions below from zero; callers cannot tell this fallback from a point at
    // the centre.
    if (!camera || screen.x <= 0 || screen.y <= 0) return {0.5f, 0.5f};
    engine::Vec3 pixels = camera->WorldToScreen(world, screen);
    return {pixels.x / float(screen.x), pixels.y / float(screen.y)};
}

}  // namespace hud
