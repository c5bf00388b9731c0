/*
 * Projects a followed transform to screen coordinates on each frame and places its own element
 * there. The camera is looked up once, at creation, and OnFrame leaves the element where it was
 * while the target, the camera or the world is missing.
 */
#include "game/ui/widgets/position_ui_over_object.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"

ENGINE_REGISTER_COMPONENT(cPositionUIOverObject)

void cPositionUIOverObject::Describe(engine::Fields<cPositionUIOverObject>& fields) {
    fields.Add("m_TransformToFollow", &cPositionUIOverObject::m_TransformToFollow);
    fields.Add("m_Offset", &cPositionUIOverObject::m_Offset);
}

void cPositionUIOverObject::OnCreate() {
    if (cCameraManager* cameras = Core::CameraManager.Get()) m_Camera = cameras->GetCamera();
    m_RectTransform = GetComponent<engine::RectTransform>();
}

// The element follows the projected point wherever it falls, behind the
// camera too: callers hide it when the object is out of sight.
void cPositionUIOverObject::OnFrame() {
    engine::Transform* target = m_TransformToFollow.Get();
    engine::Camera* camera = m_Camera.Get();
    if (!target || !camera || !engine::World::HasCurrent()) return;
    const engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    const engine::Vec3 point = camera->WorldToScreen(target->Position(), screen);
    // The projected depth is dropped, so z comes from the offset alone: a point at (300, 500, 12)
    // with offset (0, 40, 0) gives (300, 540, 0).
    GetTransform().SetPosition(engine::Vec3{point.x, point.y, 0} + m_Offset);
}
