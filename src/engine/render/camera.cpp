/*
 * Builds the view a camera gives on a target of a given size, and converts points between the
 * world and the screen. WorldToScreen and ViewportToWorld both start from View, so their results
 * agree with its planes, field of view and rounded viewport. Activation adds the camera to the
 * current world's RenderSystem and deactivation removes it; Main asks that same system.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/content/templates.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera)

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("m_FieldOfView", &Camera::m_FieldOfView);
    fields.Add("m_Near", &Camera::m_Near);
    fields.Add("m_Far", &Camera::m_Far);
    fields.Add("m_Depth", &Camera::m_Depth);
    fields.Add("m_Viewport", &Camera::m_Viewport);
    fields.Add("m_Clear", &Camera::m_Clear);
    fields.Add("m_Background", &Camera::m_Background);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    m_Near = nearPlane;
    m_Far = farPlane;
}

CameraView Camera::View(IVec2 target) const {
    CameraView view;
    const Transform& transform = GetTransform();
    view.position = transform.Position();
    view.rotation = transform.Rotation();
    view.fieldOfView = m_FieldOfView;
    view.nearPlane = m_Near;
    view.farPlane = m_Far;
    // The casts drop the fraction: a viewport width of 0.5 on a target 1081 pixels wide gives 540.
    view.viewport = {static_cast<int>(m_Viewport.x * target.x), static_cast<int>(m_Viewport.y * target.y),
                     static_cast<int>(m_Viewport.z * target.x), static_cast<int>(m_Viewport.w * target.y)};
    // A rect over the whole target is stored as the empty one, which means the same. The two
    // conversions below must therefore expand it again before they use its width or height.
    if (view.viewport == PixelRect{0, 0, target.x, target.y}) view.viewport = {};
    view.drawSky = m_Clear == eCameraClear::SKY;
    view.clearColor = m_Clear == eCameraClear::SKY || m_Clear == eCameraClear::COLOR;
    view.clearDepth = m_Clear != eCameraClear::NOTHING;
    view.background = m_Background;
    return view;
}

Vec3 Camera::WorldToScreen(const Vec3& world, IVec2 target) const {
    CameraView view = View(target);
    PixelRect rect = view.viewport.Empty() ? PixelRect{0, 0, target.x, target.y} : view.viewport;
    float aspect = rect.height > 0 ? static_cast<float>(rect.width) / static_cast<float>(rect.height) : 1.0f;
    Vec4 clip = ProjectionMatrix(view, aspect) * ViewMatrix(view) * Vec4(world, 1.0f);
    // A point level with the eye has w near 0, which would divide to infinity. The untouched
    // clip.w is still returned as z, so its sign tells front from behind.
    float w = std::fabs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    Vec2 ndc = Vec2(clip) / w;
    return {rect.x + (ndc.x * 0.5f + 0.5f) * rect.width, rect.y + (ndc.y * 0.5f + 0.5f) * rect.height, clip.w};
}

Vec3 Camera::ViewportToWorld(Vec2 viewport, float distance, IVec2 target) const {
    CameraView view = View(target);
    PixelRect rect = view.viewport.Empty() ? PixelRect{0, 0, target.x, target.y} : view.viewport;
    float aspect = rect.height > 0 ? static_cast<float>(rect.width) / static_cast<float>(rect.height) : 1.0f;
    Mat4 toWorld = glm::inverse(ProjectionMatrix(view, aspect) * ViewMatrix(view));
    float width = rect.width > 0 ? static_cast<float>(rect.width) : 1.0f;
    float height = rect.height > 0 ? static_cast<float>(rect.height) : 1.0f;
    // The fraction is of the whole target, not of this camera's rect. With the rect at x 500 and
    // 500 wide on a target of 1000, 0.75 gives (750 - 500) / 500 * 2 - 1 = 0, the middle of the
    // rect.
    Vec2 ndc{(viewport.x * static_cast<float>(target.x) - static_cast<float>(rect.x)) / width * 2 - 1,
             (viewport.y * static_cast<float>(target.y) - static_cast<float>(rect.y)) / height * 2 - 1};
    Vec4 nearPoint = toWorld * Vec4(ndc, -1, 1);
    Vec4 farPoint = toWorld * Vec4(ndc, 1, 1);
    Vec3 from = Vec3(nearPoint) / nearPoint.w;
    Vec3 direction = Vec3(farPoint) / farPoint.w - from;
    Vec3 forward = view.rotation * Vec3(0, 0, 1);
    float along = glm::dot(direction, forward);
    // A ray at right angles to forward never gains distance along it, so the point straight ahead
    // is given instead of dividing by almost 0.
    if (std::fabs(along) < 1e-6f) return view.position + forward * distance;
    // From the near plane along the ray until `distance` in front of the eye.
    float t = (distance - glm::dot(from - view.position, forward)) / along;
    return from + direction * t;
}

Camera* Camera::Main() { return World::HasCurrent() ? RenderSystem::Of(World::Current()).MainCamera() : nullptr; }

void Camera::OnActivate() { RenderSystem::Of(World::Current()).Add(*this); }

void Camera::OnDeactivate() { RenderSystem::Of(World::Current()).Remove(*this); }

}  // namespace engine
