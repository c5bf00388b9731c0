#include "game/meta/diorama/diorama_item.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/effects/dissolve_shader_data.h"
#include "game/meta/armory/armory_card_new_badge.h"
#include "game/meta/armory/tabbed/armory_tab_widgets.h"
#include "game/meta/crates/lootbox_card.h"
#include "game/meta/diorama/diorama_item.h"
#include "game/meta/experience/experience_tree_screen.h"
#include "game/ui/animators/transform_auto_scale.h"

ENGINE_REGISTER_COMPONENT(cDioramaBase)
ENGINE_REGISTER_COMPONENT(cDioramaItem)

void cDioramaBase::Describe(engine::Fields<cDioramaBase>& fields) {
    using C = cDioramaBase;
    fields.Add("m_ItemHolders", &C::m_ItemHolders);
}

void cDioramaItem::Describe(engine::Fields<cDioramaItem>& fields) {
    using C = cDioramaItem;
    fields.Add("testProgress", &C::testProgress);
    fields.Add("_objectHeight", &C::_objectHeight);
    fields.Add("hiddenObjectsContainer", &C::hiddenObjectsContainer);
    fields.Add("itemContainer", &C::itemContainer);
    fields.Add("m_MinMaxHeight", &C::m_MinMaxHeight);
    fields.Add("m_MinMaxYAngle", &C::m_MinMaxYAngle);
    fields.Add("unlockVisualThreshold", &C::unlockVisualThreshold);
}

void cDioramaItem::Setup(float heightInverse, float rotationInverse, bool showCompleteFX) {
    // SKELETON
    (void)heightInverse;
    (void)rotationInverse;
    (void)showCompleteFX;
}

void cDioramaItem::SetProgress(float progress) {
    // SKELETON
    (void)progress;
}

void cDioramaItem::SetItemState(bool isVisible) {
    // SKELETON
    (void)isVisible;
}

engine::Vec3 cDioramaItem::ItemCenterInWorldSpace() const {
    // SKELETON
    return {};
}

engine::Vec3 cDioramaItem::GetItemCurrentProgressPositionInWorldSpace() const {
    // SKELETON
    return {};
}

float cDioramaItem::MaxHeight() const {
    // SKELETON
    return 0;
}
