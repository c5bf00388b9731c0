/*
 * Gives a root canvas the scale and position that turn its reference pixels into screen pixels,
 * and folds the groups above an object into one state. ScaleFactor is the source for both
 * ReferenceSize and Place, so the layout size and the transform's scale agree. An active canvas is
 * listed with the canvas system, which calls Place again before each layout.
 */
#include "engine/canvas/canvas.h"

#include <cmath>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("m_ReferenceResolution", &Canvas::m_ReferenceResolution);
    fields.Add("m_MatchWidthOrHeight", &Canvas::m_MatchWidthOrHeight);
    fields.Add("m_SortOrder", &Canvas::m_SortOrder);
}

bool Canvas::IsRoot() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetObject().GetComponent<RectTransform>();
}

// Blends the logarithms of the two ratios, so opposite changes cancel. For a 1080 x 1920 reference
// on a 2160 x 960 screen the logs are 1 and -1; a match of 0.5 gives 2^0 = 1, where a plain
// average of 2 and 0.5 would give 1.25. A size of zero or less has no usable logarithm and yields
// 1.
float Canvas::ScaleFactor() const {
    const Vec2 screen = Vec2(CanvasSystem::Of(World::Current()).ScreenSize());
    if (m_ReferenceResolution.x <= 0 || m_ReferenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float byWidth = std::log2(screen.x / m_ReferenceResolution.x);
    const float byHeight = std::log2(screen.y / m_ReferenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * math::Clamp01(m_MatchWidthOrHeight));
}

Vec2 Canvas::ReferenceSize() const { return Vec2(CanvasSystem::Of(World::Current()).ScreenSize()) / ScaleFactor(); }

void Canvas::Place() {
    if (!IsRoot()) return;
    Transform& transform = GetTransform();
    const float scale = ScaleFactor();
    // Written only on a difference, since this runs at every layout; z keeps whatever value it
    // had.
    const Vec3 wantedScale(scale, scale, 1);
    if (transform.LocalScale() != wantedScale) transform.SetLocalScale(wantedScale);
    const Vec3 wantedPosition(0, 0, transform.LocalPosition().z);
    if (transform.LocalPosition() != wantedPosition) transform.SetLocalPosition(wantedPosition);
}

void Canvas::OnActivate() {
    CanvasSystem::Of(World::Current()).Add(*this);
    Place();
}

void Canvas::OnDeactivate() { CanvasSystem::Of(World::Current()).Remove(*this); }

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("m_Alpha", &CanvasGroup::m_Alpha);
    fields.Add("m_Interactable", &CanvasGroup::m_Interactable);
    fields.Add("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
}

// The walk starts at the object itself, so its own group counts too. Disabled groups are skipped,
// and two nested alphas of 0.5 give 0.25.
GroupState GroupStateOf(const Object& object) {
    GroupState state;
    for (const Object* node = &object; node; node = node->Parent()) {
        const CanvasGroup* group = node->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        state.alpha *= group->m_Alpha;
        state.interactable = state.interactable && group->m_Interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->m_BlocksRaycasts;
    }
    return state;
}

ENGINE_REGISTER_COMPONENT(Canvas)
ENGINE_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine
