#include "game/meta/armory/upgrade_card_map.h"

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

ENGINE_REGISTER_COMPONENT(cUpgradeCardMap)

void cUpgradeCardMap::Describe(engine::Fields<cUpgradeCardMap>& fields) {
    using C = cUpgradeCardMap;
    fields.Add("m_UpgradeType", &C::m_UpgradeType);
    fields.Add("m_LevelText", &C::m_LevelText);
    fields.Add("m_NameText", &C::m_NameText);
    fields.Add("m_Icon", &C::m_Icon);
    fields.Add("m_LockedHolder", &C::m_LockedHolder);
    fields.Add("m_LockedText", &C::m_LockedText);
    fields.Add("m_ItemEquippedHolder", &C::m_ItemEquippedHolder);
    fields.Add("m_CardInfoButton", &C::m_CardInfoButton);
    fields.Add("m_NotificationIcon", &C::m_NotificationIcon);
    fields.Add("droneRvUnlockButton", &C::droneRvUnlockButton);
    fields.Add("droneHardCurrencyButtonHolder", &C::droneHardCurrencyButtonHolder);
    fields.Add("droneHardCurrencyUnlockButton", &C::droneHardCurrencyUnlockButton);
    fields.Add("droneHardCurrencyPriceText", &C::droneHardCurrencyPriceText);
    fields.Add("m_AdsButton", &C::m_AdsButton);
    fields.Add("m_AdsNotLoadedIcon", &C::m_AdsNotLoadedIcon);
    fields.Add("m_AdsButtonImage", &C::m_AdsButtonImage);
    fields.Add("m_AdsButtonArrow", &C::m_AdsButtonArrow);
    fields.Add("m_ActiveColor", &C::m_ActiveColor);
    fields.Add("m_InactiveColor", &C::m_InactiveColor);
}

void cUpgradeCardMap::OnRefresh() {
    // SKELETON
}

void cUpgradeCardMap::SetAdsActive(bool active) {
    // SKELETON
    (void)active;
}

void cUpgradeCardMap::RefreshVisuals() {
    // SKELETON
}

void cUpgradeCardMap::InfoButtonPressed() {
    // SKELETON
}

void cUpgradeCardMap::OnRvUnlockClicked() {
    // SKELETON
}

void cUpgradeCardMap::OnHardCurrencyUnlockClicked() {
    // SKELETON
}

void cUpgradeCardMap::ProcessInterval() {
    // SKELETON
}

void cUpgradeCardMap::OnCreate() {
    // SKELETON
}

void cUpgradeCardMap::OnActivate() {
    // SKELETON
}

void cUpgradeCardMap::OnDeactivate() {
    // SKELETON
}

void cUpgradeCardMap::UnlockDrone(bool byGold) {
    // SKELETON
    (void)byGold;
}
