/*
 * Builds a world ray from a touched pixel and the main camera, and returns the transform of what
 * it hits on one layer. The screen size read at creation must be in place before the first cast.
 */
#include "game/player/input/raycast.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/flow/input/input_manager.h"

ENGINE_REGISTER_COMPONENT(cRaycast)

namespace {
constexpr float kRange = 90;
}

void cRaycast::OnCreate() {
    // Taken once, as the player's receiver does.
    const engine::IVec2 size = engine::RenderSystem::Of(engine::World::Current()).TargetSize();
    m_ScreenSize = engine::Vec2(float(size.x), float(size.y));
}

void cRaycast::OnStart() {
    if (cInputManager* input = Core::InputManager.Get()) input->RegisterInputReceiver(this, true);
}

engine::Transform* cRaycast::CheckRaycast(engine::Vec2 position, int layer, eInputType inputType) {
    (void)inputType;
    engine::Camera* camera = engine::Camera::Main();
    // The size check also guards the divisions by width and height below.
    if (!camera || m_ScreenSize.x <= 0 || m_ScreenSize.y <= 0) return nullptr;
    const engine::Transform& view = camera->GetTransform();
    // The ray through the viewport point, from the camera's lens.
    const float aspect = m_ScreenSize.x / m_ScreenSize.y;
    // Half the vertical view angle gives the view's half height at distance 1: 60 degrees gives
    // tan 30, about 0.577.
    const float tanHalf = std::tan(glm::radians(camera->FieldOfView() * 0.5f));
    // Maps pixels to -1 to 1 on both axes, with the screen's centre at 0.
    const engine::Vec2 ndc = position / m_ScreenSize * 2.0f - 1.0f;
    const engine::Vec3 local{ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1};
    engine::SceneHit hit;
    // The mask has one bit per layer, so layer 9 gives 512, and layer must lie in 0 to 31.
    if (!engine::PhysicsScene::Of(engine::World::Current())
             .Raycast(view.Position(), engine::math::Normalized(view.TransformDirection(local)), kRange, 1u << layer,
                      &hit))
        return nullptr;
    return hit.collider ? &hit.collider->GetTransform() : nullptr;
}
