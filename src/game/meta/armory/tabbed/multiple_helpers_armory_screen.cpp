#include "game/meta/armory/tabbed/multiple_helpers_armory_screen.h"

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

ENGINE_REGISTER_COMPONENT(cMultipleHelpersArmoryScreen)

void cMultipleHelpersArmoryScreen::Describe(engine::Fields<cMultipleHelpersArmoryScreen>& fields) {
    using C = cMultipleHelpersArmoryScreen;
    fields.Add("m_FreeCrateButton", &C::m_FreeCrateButton);
    fields.Add("m_toggleGroup", &C::m_toggleGroup);
    fields.Add("m_tabButtonsContainer", &C::m_tabButtonsContainer);
    fields.Add("m_tabTablesContainer", &C::m_tabTablesContainer);
    fields.Add("m_tables", &C::m_tables);
    fields.Add("m_curActiveTable", &C::m_curActiveTable);
}

void cMultipleHelpersArmoryScreen::OnStartShowing() {
    // SKELETON
}

void cMultipleHelpersArmoryScreen::Setup() {
    // SKELETON
}

void cMultipleHelpersArmoryScreen::OnTabSelected(int index) {
    // SKELETON
    (void)index;
}

void cMultipleHelpersArmoryScreen::FreeCrateButtonPressed() {
    // SKELETON
}

void cMultipleHelpersArmoryScreen::OnCreate() {
    // SKELETON
}

const cEquipDBSO* cMultipleHelpersArmoryScreen::Database() const {
    // SKELETON
    return {};
}
