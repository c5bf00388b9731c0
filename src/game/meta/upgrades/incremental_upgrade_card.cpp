#include "game/meta/upgrades/incremental_upgrade_card.h"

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

ENGINE_REGISTER_COMPONENT(cIncrementalUpgradeCard)

void cIncrementalUpgradeCard::Describe(engine::Fields<cIncrementalUpgradeCard>& fields) {
    using C = cIncrementalUpgradeCard;
    fields.Add("m_IncrementalUpgrade", &C::m_IncrementalUpgrade);
    fields.Add("m_Button", &C::m_Button);
    fields.Add("m_Image", &C::m_Image);
    fields.Add("m_PriceText", &C::m_PriceText);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_LockedLevelText", &C::m_LockedLevelText);
    fields.Add("m_UpgradeFX", &C::m_UpgradeFX);
    fields.Add("m_AdsButton", &C::m_AdsButton);
    fields.Add("m_AdsLoadedIcon", &C::m_AdsLoadedIcon);
    fields.Add("m_AdsNotLoadedIcon", &C::m_AdsNotLoadedIcon);
    fields.Add("m_AdsButtonImage", &C::m_AdsButtonImage);
    fields.Add("m_AdsButtonArrow", &C::m_AdsButtonArrow);
    fields.Add("m_ActiveColor", &C::m_ActiveColor);
    fields.Add("m_InactiveColor", &C::m_InactiveColor);
    fields.Add("m_DisabledOverlay", &C::m_DisabledOverlay);
}

void cIncrementalUpgradeCard::Refresh() {
    // SKELETON
}

void cIncrementalUpgradeCard::SetAdsActive(bool active) {
    // SKELETON
    (void)active;
}

void cIncrementalUpgradeCard::ApplyUpgrade() {
    // SKELETON
}

bool cIncrementalUpgradeCard::IsVideoOnly() const {
    // SKELETON
    return false;
}

void cIncrementalUpgradeCard::ProcessInterval() {
    // SKELETON
}

void cIncrementalUpgradeCard::OnCreate() {
    // SKELETON
}

void cIncrementalUpgradeCard::OnActivate() {
    // SKELETON
}

void cIncrementalUpgradeCard::OnDeactivate() {
    // SKELETON
}

void cIncrementalUpgradeCard::StopPolling() {
    // SKELETON
}

void cIncrementalUpgradeCard::CelebrateUpgrade() {
    // SKELETON
}
