#include "game/meta/armory/armory_card_new_badge.h"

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

ENGINE_REGISTER_COMPONENT(cArmoryCardNewBadge)

void cArmoryCardNewBadge::Describe(engine::Fields<cArmoryCardNewBadge>& fields) {
    using C = cArmoryCardNewBadge;
    fields.Add("m_CardBackground", &C::m_CardBackground);
    fields.Add("m_SeenAfterBeingVisibleFor", &C::m_SeenAfterBeingVisibleFor);
    fields.Add("m_PrefsKey", &C::m_PrefsKey);
    fields.Add("m_CheckTimer", &C::m_CheckTimer);
    fields.Add("m_VisibiliyTimer", &C::m_VisibiliyTimer);
}

void cArmoryCardNewBadge::TryShow(Enums::eUpgradeType type, int itemId) {
    // SKELETON
    (void)type;
    (void)itemId;
}

void cArmoryCardNewBadge::Advance(float deltaTime, bool visible) {
    // SKELETON
    (void)deltaTime;
    (void)visible;
}

void cArmoryCardNewBadge::OnFrame() {
    // SKELETON
}

bool cArmoryCardNewBadge::IsCardFullyVisible() const {
    // SKELETON
    return false;
}
