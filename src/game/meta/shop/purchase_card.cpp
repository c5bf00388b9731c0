#include "game/meta/shop/purchase_card.h"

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

ENGINE_REGISTER_DATA_ASSET(cInAppData)
ENGINE_REGISTER_COMPONENT(cPurchaseCard)

void cInAppData::Describe(engine::Fields<cInAppData>& fields) {
    using C = cInAppData;
    fields.Add("m_ProductType", &C::m_ProductType);
}

void cPurchaseCard::Describe(engine::Fields<cPurchaseCard>& fields) {
    using C = cPurchaseCard;
    fields.Add("m_Button", &C::m_Button);
    fields.Add("m_AmountText", &C::m_AmountText);
    fields.Add("m_PriceText", &C::m_PriceText);
    fields.Add("m_Icon", &C::m_Icon);
    fields.Add("m_IAPData", &C::m_IAPData);
}

void cPurchaseCard::OnRefresh() {
    // SKELETON
}

void cPurchaseCard::OnButtonPressed() {
    // SKELETON
}

void cPurchaseCard::OnCreate() {
    // SKELETON
}
