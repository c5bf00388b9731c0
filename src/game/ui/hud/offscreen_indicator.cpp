/*
 * Projects the parent's position into viewport units in the late frame, decides whether it is out
 * of view and moves the marker to the clamped point. Two sets of bounds from OnCreate divide the
 * work: m_ExtentsFadeOut decides visibility and m_Extents the position. The colour is written only
 * when the alpha changes.
 */
#include "game/ui/hud/offscreen_indicator.h"

#include "engine/canvas/canvas_system.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"

ENGINE_REGISTER_COMPONENT(cOffscreenIndicator)

void cOffscreenIndicator::Describe(engine::Fields<cOffscreenIndicator>& fields) {
    fields.Add("m_ForegroundIcon", &cOffscreenIndicator::m_ForegroundIcon).Required();
    fields.Add("m_MaxBarHeight", &cOffscreenIndicator::m_MaxBarHeight);
}

// Off screen means outside the view itself; the sprite stays a little inside.
void cOffscreenIndicator::OnCreate() {
    // The values are left, right, top, bottom.
    m_Extents = {0.02f, 0.98f, 0.98f, 0.02f};
    m_ExtentsFadeOut = {0, 1, 1, 0};
}

void cOffscreenIndicator::Initialise(const engine::Color& /*colour*/) {
    GetObject().SetActive(true);
    SetSpriteAlpha(m_ForegroundIcon.Get(), 0);
}

void cOffscreenIndicator::Deactivate() { GetObject().SetActive(false); }

void cOffscreenIndicator::SetSpriteAlpha(engine::MeshRenderer* renderer, float alpha) {
    if (!renderer) return;
    engine::Vec4 colour{1, 1, 1, 1};
    // Starts from the renderer's own override, then the material's colour, then white. Only the
    // override is written, so the material itself is not changed.
    if (const engine::Vec4* own = renderer->Overrides().GetVector("_BaseColor"))
        colour = *own;
    else if (const engine::Material* material = renderer->GetMaterial(0))
        if (const engine::Vec4* base = material->Properties().GetVector("_BaseColor")) colour = *base;
    colour.w = alpha;
    renderer->Overrides().SetVector("_BaseColor", colour);
}

void cOffscreenIndicator::OnLateFrame() {
    engine::Transform* parent = GetTransform().Parent();
    auto* cameras = Core::CameraManager.Get();
    engine::Camera* camera = cameras ? cameras->GetCamera() : nullptr;
    engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    // The screen size is a divisor below, so an empty screen has to stop here.
    if (!parent || !camera || screen.x <= 0 || screen.y <= 0) return;
    engine::Vec3 pixels = camera->WorldToScreen(parent->Position(), screen);
    Place({pixels.x / float(screen.x), pixels.y / float(screen.y)}, *camera, screen);
}

void cOffscreenIndicator::Place(engine::Vec2 v, const engine::Camera& camera, engine::IVec2 screen) {
    // Visibility is all or nothing. A parent at (1.2, 0.5) shows the sprite at (0.98, 0.5); one at
    // (0.99, 0.5) is still in view and hides it.
    m_SpriteAlpha = m_ExtentsFadeOut.Outside(v) ? 1.0f : 0.0f;
    engine::Vec2 p = m_Extents.ClampPosition(v);
    if (m_SpriteAlpha != m_SpritePreviousAlpha) {
        SetSpriteAlpha(m_ForegroundIcon.Get(), m_SpriteAlpha);
        m_SpritePreviousAlpha = m_SpriteAlpha;
    }
    if (m_SpriteAlpha <= 0) return;
    engine::Vec3 eye = camera.GetTransform().Position();
    GetTransform().SetPosition(camera.ViewportToWorld(p, kDistance, screen));
    // Has to follow SetPosition, because the direction to the eye depends on the new place.
    GetTransform().LookAt(eye);
}
