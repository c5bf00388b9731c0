#include "game/meta/armory/tabbed/armory_tab_widgets.h"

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

ENGINE_REGISTER_COMPONENT(cArmoryTabButton)
ENGINE_REGISTER_COMPONENT(cArmoryArea)
ENGINE_REGISTER_COMPONENT(cArmoryGridArea)
ENGINE_REGISTER_COMPONENT(cArmoryTabTable)

void cArmoryTabButton::Describe(engine::Fields<cArmoryTabButton>& fields) {
    using C = cArmoryTabButton;
    fields.Add("toggle", &C::toggle);
    fields.Add("_buttonIndex", &C::_buttonIndex);
}

void cArmoryTabButton::Setup(int index, engine::ToggleGroup* tg) {
    // SKELETON
    (void)index;
    (void)tg;
}

void cArmoryTabButton::Select() {
    // SKELETON
}

void cArmoryTabButton::OnToggleChanged() {
    // SKELETON
}

void cArmoryTabButton::OnCreate() {
    // SKELETON
}

void cArmoryArea::Describe(engine::Fields<cArmoryArea>& fields) {
    using C = cArmoryArea;
    fields.Add("groupNameLabel", &C::groupNameLabel);
}

void cArmoryArea::Setup(const std::string& nameText) {
    // SKELETON
    (void)nameText;
}

void cArmoryGridArea::Describe(engine::Fields<cArmoryGridArea>& fields) {
    using C = cArmoryGridArea;
    fields.Add("groupNameLabel", &C::groupNameLabel);
    fields.Add("backImage", &C::backImage);
}

void cArmoryGridArea::Setup(const std::string& nameText, engine::Color color) {
    // SKELETON
    (void)nameText;
    (void)color;
}

void cArmoryTabTable::Describe(engine::Fields<cArmoryTabTable>& fields) {
    using C = cArmoryTabTable;
    fields.Add("content", &C::content);
    fields.Add("commonColor", &C::commonColor);
    fields.Add("rareColor", &C::rareColor);
    fields.Add("epicColor", &C::epicColor);
}

void cArmoryTabTable::AddItems(const std::vector<const cEquipData*>& equips, const std::string& nameText) {
    // SKELETON
    (void)equips;
    (void)nameText;
}

void cArmoryTabTable::AddItemsRarityArea(Enums::eRarityType rarityType, const std::vector<const cEquipData*>& equips) {
    // SKELETON
    (void)rarityType;
    (void)equips;
}
