#include "game/ui/widgets/full_screen_support.h"

#include "engine/canvas/canvas_system.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

ENGINE_REGISTER_COMPONENT(cFullScreenSupport)

namespace {
constexpr float kNineBySixteen = 0.5625f;
}

void cFullScreenSupport::Describe(engine::Fields<cFullScreenSupport>& fields) {
    fields.Add("m_MainCamera", &cFullScreenSupport::m_MainCamera);
}

engine::Vec3 cFullScreenSupport::ScaleFor(float aspect, engine::Vec3 authored) {
    if (!(aspect < kNineBySixteen)) return authored;
    const float ratio = aspect / kNineBySixteen;
    // The depth scale goes to 0: the object is flat art on the interface.
    return {authored.x * ratio, authored.y * ratio, 0};
}

// The camera draws to the whole screen, so its aspect is the screen's.
void cFullScreenSupport::OnCreate() {
    if (!engine::World::HasCurrent()) return;
    const engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(ScaleFor(float(screen.x) / float(screen.y), transform.LocalScale()));
}
