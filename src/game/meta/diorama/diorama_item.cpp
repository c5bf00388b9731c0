/*
 * Places a diorama building and shows how far it has been built. Setup picks its height and angle
 * within the authored ranges, then SetProgress drives the dissolve and raises the static build and
 * finish events. Listeners can ask the building for world positions, which are derived from the
 * dissolve driver's height and the progress last shown.
 */
#include "game/meta/diorama/diorama_item.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/effects/dissolve_shader_data.h"

ENGINE_REGISTER_COMPONENT(cDioramaBase)
ENGINE_REGISTER_COMPONENT(cDioramaItem)

void cDioramaBase::Describe(engine::Fields<cDioramaBase>& fields) {
    fields.Add("m_ItemHolders", &cDioramaBase::m_ItemHolders);
}

void cDioramaItem::Describe(engine::Fields<cDioramaItem>& fields) {
    using C = cDioramaItem;
    fields.Add("testProgress", &C::testProgress);
    fields.Add("_objectHeight", &C::_objectHeight);
    fields.Add("hiddenObjectsContainer", &C::hiddenObjectsContainer);
    fields.Add("itemContainer", &C::itemContainer).Required();
    fields.Add("m_MinMaxHeight", &C::m_MinMaxHeight);
    fields.Add("m_MinMaxYAngle", &C::m_MinMaxYAngle);
    fields.Add("unlockVisualThreshold", &C::unlockVisualThreshold);
}

namespace {
// Setting a layer affects one object, so the whole subtree is walked.
void SetLayerBelow(engine::Transform& transform, int layer) {
    transform.GetObject().SetLayer(layer);
    for (engine::Transform* child : transform.Children()) SetLayerBelow(*child, layer);
}
}  // namespace

void cDioramaItem::Setup(float heightInverse, float rotationInverse, bool showCompleteFX) {
    // The interface draws the diorama, so every part goes on its layer. The
    // dissolve is measured in the meshes' own space, so it rises from the
    // ground of the building however the page scales and tilts the base.
    SetLayerBelow(GetTransform(), engine::kInterfaceLayer);
    engine::Transform& transform = GetTransform();
    engine::Vec3 position = transform.LocalPosition();
    position.y = m_MinMaxHeight.x + std::clamp(heightInverse, 0.0f, 1.0f) * (m_MinMaxHeight.y - m_MinMaxHeight.x);
    transform.SetLocalPosition(position);
    engine::Vec3 angles = transform.LocalEulerAngles();
    // The input is a fraction of the authored range, clamped to 0..1. With the default range of 0
    // to 360, 0.25 gives 90 degrees. The height above is found the same way.
    angles.y = m_MinMaxYAngle.x + std::clamp(rotationInverse, 0.0f, 1.0f) * (m_MinMaxYAngle.y - m_MinMaxYAngle.x);
    transform.SetLocalEulerAngles(angles);
    m_ShowFXOnComplete = showCompleteFX;
    // The extra parts stay hidden until the building is complete, and a finished one keeps them
    // visible when it is set up again.
    SetItemState(m_itemCompleted);
}

// Takes build progress from 0 to 1; once the building is complete, further calls do nothing. With
// the default threshold of 0.95, progress 0.5 shows as 0.475 and progress 1 as 0.95. The shown
// value is stored before the events go out because their listeners read it to place effects.
void cDioramaItem::SetProgress(float progress) {
    if (m_itemCompleted) return;
    m_itemVisualProgress = std::clamp(progress, 0.0f, 1.0f) * unlockVisualThreshold;
    if (auto* dissolve = itemContainer.Get()) dissolve->SetProgress(m_itemVisualProgress);
    // Below a tenth the dissolve moves but no event is raised. The call that reaches 1 raises both
    // events, building first.
    if (progress < 0.1f) return;
    onItemBeingBuild.Invoke(this);
    if (progress < 1) return;
    SetItemState(true);
    onItemFinished.Invoke(this);
    m_itemCompleted = true;
    engine::log::Info("Item unlocked! | {}", GetObject().Name());
}

void cDioramaItem::SetItemState(bool isVisible) {
    if (engine::Object* hidden = hiddenObjectsContainer.Get()) hidden->SetActive(isVisible);
}

// Without a dissolve driver the height is 0, and both positions below fall back to the building's
// origin.
float cDioramaItem::MaxHeight() const {
    const DissolveShaderData* dissolve = itemContainer.Get();
    return dissolve ? dissolve->maxHeight : 0;
}

engine::Vec3 cDioramaItem::ItemCenterInWorldSpace() const {
    return GetTransform().TransformPoint({0, MaxHeight() * 0.5f, 0});
}

// Scales by the shown progress, not the raw one: at height 4 and progress 0.5 the point lies at 4
// * 0.475 = 1.9 in local space, before the transform is applied.
engine::Vec3 cDioramaItem::GetItemCurrentProgressPositionInWorldSpace() const {
    return GetTransform().TransformPoint({0, MaxHeight() * m_itemVisualProgress, 0});
}
