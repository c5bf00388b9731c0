#include "game/meta/shop/shop_screen.h"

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

ENGINE_REGISTER_COMPONENT(cShopScreen)

void cShopScreen::Describe(engine::Fields<cShopScreen>& fields) {
    using C = cShopScreen;
    fields.Add("m_ScrollRect", &C::m_ScrollRect);
    fields.Add("m_Contents", &C::m_Contents);
}

void cShopScreen::OnStartShowing() {
    // SKELETON
}

float cShopScreen::TakeOpeningPosition() {
    // SKELETON
    return 0;
}

void cShopScreen::OnActivate() {
    // SKELETON
}
