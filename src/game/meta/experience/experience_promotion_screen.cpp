#include "game/meta/experience/experience_promotion_screen.h"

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

ENGINE_REGISTER_COMPONENT(cExperiencePromotionScreen)

void cExperiencePromotionScreen::Describe(engine::Fields<cExperiencePromotionScreen>& fields) {
    using C = cExperiencePromotionScreen;
    fields.Add("m_PreviousRankIcon", &C::m_PreviousRankIcon);
    fields.Add("m_CurrentRankIcon", &C::m_CurrentRankIcon);
    fields.Add("m_RankName", &C::m_RankName);
    fields.Add("m_ContinueButton", &C::m_ContinueButton);
}

void cExperiencePromotionScreen::OnStartShowing() {
    // SKELETON
}

void cExperiencePromotionScreen::ContinueButtonPressed() {
    // SKELETON
}

void cExperiencePromotionScreen::OnCreate() {
    // SKELETON
}

void cExperiencePromotionScreen::OnFrame() {
    // SKELETON
}
