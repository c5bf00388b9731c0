#include "game/meta/armory/armory_screen.h"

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

ENGINE_REGISTER_COMPONENT(cArmoryScreen)
ENGINE_REGISTER_COMPONENT(cUpgradesSection)

void cArmoryScreen::Describe(engine::Fields<cArmoryScreen>& fields) {
    using C = cArmoryScreen;
    fields.Add("m_ScrollRect", &C::m_ScrollRect);
    fields.Add("m_FreeCrateButton", &C::m_FreeCrateButton);
    fields.Add("m_Contents", &C::m_Contents);
}

void cArmoryScreen::OnStartShowing() {
    // SKELETON
}

void cArmoryScreen::FreeCrateButtonPressed() {
    // SKELETON
}

float cArmoryScreen::ContentScale(float aspect) {
    // SKELETON
    (void)aspect;
    return 0;
}

void cArmoryScreen::ScaleContents(engine::Transform* contents) {
    // SKELETON
    (void)contents;
}

void cArmoryScreen::OpenFreeCrate(cPage::ePage armoryPage) {
    // SKELETON
    (void)armoryPage;
}

void cArmoryScreen::OnCreate() {
    // SKELETON
}

void cArmoryScreen::OnActivate() {
    // SKELETON
}

void cUpgradesSection::Describe(engine::Fields<cUpgradesSection>& fields) {
    using C = cUpgradesSection;
    fields.Add("m_Type", &C::m_Type);
    fields.Add("m_Text", &C::m_Text);
}

void cUpgradesSection::OnRefresh() {
    // SKELETON
}
