#include "game/meta/experience/experience_tree_screen.h"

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

ENGINE_REGISTER_COMPONENT(cExperienceTreeScreen)
ENGINE_REGISTER_COMPONENT(cExperienceTreeElement)

void cExperienceTreeScreen::Describe(engine::Fields<cExperienceTreeScreen>& fields) {
    using C = cExperienceTreeScreen;
    fields.Add("m_Contents", &C::m_Contents);
    fields.Add("m_ClaimFX", &C::m_ClaimFX);
    fields.Add("m_ScrollRect", &C::m_ScrollRect);
    fields.Add("m_ExitButton", &C::m_ExitButton);
}

void cExperienceTreeScreen::OnAwake() {
    // SKELETON
}

void cExperienceTreeScreen::OnStartShowing() {
    // SKELETON
}

void cExperienceTreeScreen::InitialiseLevelsList() {
    // SKELETON
}

int cExperienceTreeScreen::RewardClaimedStatus(int level) const {
    // SKELETON
    (void)level;
    return 0;
}

void cExperienceTreeScreen::RewardClaimed(int level, bool doubled, engine::Transform* buttonTransform) {
    // SKELETON
    (void)level;
    (void)doubled;
    (void)buttonTransform;
}

void cExperienceTreeScreen::ResetScrollPosition() {
    // SKELETON
}

void cExperienceTreeScreen::ExitButtonPressed() {
    // SKELETON
}

void cExperienceTreeElement::Describe(engine::Fields<cExperienceTreeElement>& fields) {
    using C = cExperienceTreeElement;
    fields.Add("m_Background", &C::m_Background);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_PromotionText", &C::m_PromotionText);
    fields.Add("m_RankIcon", &C::m_RankIcon);
    fields.Add("m_RewardText", &C::m_RewardText);
    fields.Add("m_ProgressBar", &C::m_ProgressBar);
    fields.Add("m_ClaimButton", &C::m_ClaimButton);
    fields.Add("m_DoubleRewardRVButton", &C::m_DoubleRewardRVButton);
    fields.Add("m_RVPriceText", &C::m_RVPriceText);
    fields.Add("m_InactiveState", &C::m_InactiveState);
    fields.Add("m_ClaimedIcon", &C::m_ClaimedIcon);
    fields.Add("m_LockedIcon", &C::m_LockedIcon);
    fields.Add("m_RewardIcon", &C::m_RewardIcon);
    fields.Add("m_RVRewardIcon", &C::m_RVRewardIcon);
    fields.Add("m_ClaimFXSpawnPoint", &C::m_ClaimFXSpawnPoint);
    fields.Add("m_DollarBigIcon", &C::m_DollarBigIcon);
    fields.Add("m_GoldIcon", &C::m_GoldIcon);
    fields.Add("m_GoldBigIcon", &C::m_GoldBigIcon);
    fields.Add("m_Level", &C::m_Level);
    fields.Add("m_ExpTreeScreen", &C::m_ExpTreeScreen);
}

void cExperienceTreeElement::Initialise(cExperienceTreeScreen* screen, int level) {
    // SKELETON
    (void)screen;
    (void)level;
}

void cExperienceTreeElement::Refresh() {
    // SKELETON
}

void cExperienceTreeElement::ClaimButtonPressed() {
    // SKELETON
}

void cExperienceTreeElement::DoubleRewardRVButtonPressed() {
    // SKELETON
}
