/*
 * Picks the camera's transform as the target once, in OnStart, then turns the object towards that
 * target's current position every frame.
 */
#include "game/core/effects/look_at_camera.h"

#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"

ENGINE_REGISTER_COMPONENT(cLookAtCamera)

void cLookAtCamera::Describe(engine::Fields<cLookAtCamera>& fields) {
    fields.Add("m_Target", &cLookAtCamera::m_Target);
}

void cLookAtCamera::OnStart() {
    const cCameraManager* cameras = Core::CameraManager.Get();
    // Without a camera manager or camera the authored m_Target stays in use.
    if (const engine::Camera* camera = cameras ? cameras->m_Camera.Get() : nullptr)
        m_Target = engine::Ref<engine::Transform>(&camera->GetTransform());
}

void cLookAtCamera::OnFrame() {
    // With no living target the object keeps its last rotation.
    if (const engine::Transform* target = m_Target.Get()) GetTransform().LookAt(target->Position());
}
