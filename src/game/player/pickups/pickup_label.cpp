/*
 * Shows a figure over a pickup by moving a HUD text to the pickup's projected position each frame.
 * Take finds or makes a label, Show binds it to a pickup, Collected starts the fade, and Hide
 * unbinds it. The bound m_Pickup doubles as the in-use mark: a label without one is free for the
 * next Take.
 */
#include "game/player/pickups/pickup_label.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/player/pickups/pickup.h"
#include "game/ui/hud/gameplay_screen.h"
#include "game/ui/hud/viewport.h"

ENGINE_REGISTER_COMPONENT(cPickupLabel)

namespace {
constexpr const char* kTemplate = "ui/pickup_label";
}

void cPickupLabel::Describe(engine::Fields<cPickupLabel>& fields) {
    fields.Add("m_Text", &cPickupLabel::m_Text).Required();
    fields.Add("m_Rect", &cPickupLabel::m_Rect).Required();
    fields.Add("m_Lift", &cPickupLabel::m_Lift);
    fields.Add("m_Rise", &cPickupLabel::m_Rise);
    fields.Add("m_FadeSeconds", &cPickupLabel::m_FadeSeconds);
}

// The label returned still counts as free until Show is called on it, so a second Take before that
// could return the same one.
cPickupLabel* cPickupLabel::Take() {
    cGameplayScreen* hud = Core::GameplayScreen.Get();
    engine::Transform* holder = hud ? hud->MarkersHolder() : nullptr;
    if (!holder) return nullptr;
    for (engine::Transform* child : holder->Children())
        if (auto* label = child->GetObject().GetComponent<cPickupLabel>(); label && label->Free()) return label;
    // Made under the holder that the loop above searches, so later calls can find it and use it
    // again.
    engine::Object* made = engine::Instantiate(kTemplate, holder);
    return made ? made->GetComponent<cPickupLabel>() : nullptr;
}

void cPickupLabel::Show(cPickup& pickup, const std::string& text) {
    m_Pickup = &pickup;
    // Clears a fade left over from the label's last pickup.
    m_FadeTimer = -1;
    if (engine::Text* label = m_Text.Get()) label->SetText(text);
    GetObject().SetActive(true);
    Place();
}

void cPickupLabel::Collected() {
    // A second call leaves a running fade alone instead of starting it again.
    if (m_Pickup && m_FadeTimer < 0) m_FadeTimer = 0;
}

void cPickupLabel::Hide() {
    m_Pickup.Reset();
    GetObject().SetActive(false);
}

void cPickupLabel::OnFrame() {
    cPickup* pickup = m_Pickup.Get();
    // Frees the label by itself if the pickup is gone or was despawned without a call to Hide.
    if (!pickup || !pickup->Spawned()) {
        Hide();
        return;
    }
    // Unscaled time keeps the fade at the same speed when the game runs in slow motion.
    if (m_FadeTimer >= 0) m_FadeTimer += engine::Time::UnscaledDelta();
    Place();
}

void cPickupLabel::Place() {
    cPickup* pickup = m_Pickup.Get();
    engine::Text* label = m_Text.Get();
    engine::RectTransform* rect = m_Rect.Get();
    if (!pickup || !label || !rect) return;
    engine::Transform* target = pickup->m_MeshHolder ? pickup->m_MeshHolder.Get() : &pickup->GetTransform();

    float rise = 0;
    float alpha = 1;
    if (m_FadeTimer >= 0) {
        // Halfway through the default 0.8 seconds t is 0.5: the label has risen 80 of its 160
        // pixels and alpha is 0.75. The lower bound of 0.01 prevents division by zero, and t stays
        // at 1 afterwards.
        const float t = std::min(m_FadeTimer / std::max(m_FadeSeconds, 0.01f), 1.0f);
        rise = m_Rise * t;
        alpha = 1 - t * t;
    }
    // Placed in the holder's rectangle from the viewport point, in reference
    // pixels, as the offscreen markers are.
    const engine::RectTransform* parent = rect->ParentRect();
    const engine::Vec2 size = parent ? parent->Size() : engine::Vec2(0, 0);
    const engine::Vec2 at = hud::ViewportPoint(target->Position());
    // Viewport coordinates have their middle at 0.5, so this is an offset from the centre: x at
    // 0.75 in a holder 1000 wide gives 250.
    rect->SetAnchoredPosition({(at.x - 0.5f) * size.x, (at.y - 0.5f) * size.y + m_Lift + rise});

    // Behind the camera the projection mirrors onto the screen: hide it.
    const cCameraManager* cameras = Core::CameraManager.Get();
    const engine::Camera* camera = cameras ? cameras->GetCamera() : nullptr;
    const bool inFront = camera && glm::dot(target->Position() - camera->GetTransform().Position(),
                                            camera->GetTransform().Forward()) > 0;
    engine::Color color = label->GetColor();
    // Only the alpha changes, so the label stays bound and shows again once the pickup is back in
    // front. With no camera it is hidden too.
    color.a = inFront ? alpha : 0;
    label->SetColor(color);
}
