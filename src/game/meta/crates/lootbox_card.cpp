#include "game/meta/crates/lootbox_card.h"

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

ENGINE_REGISTER_COMPONENT(cLootboxCard)

void cLootboxCard::Describe(engine::Fields<cLootboxCard>& fields) {
    using C = cLootboxCard;
    fields.Add("m_NameText", &C::m_NameText);
    fields.Add("m_AmountText", &C::m_AmountText);
    fields.Add("m_ProgressHolder", &C::m_ProgressHolder);
    fields.Add("m_Arrow", &C::m_Arrow);
    fields.Add("m_Arrow_DefaultColor", &C::m_Arrow_DefaultColor);
    fields.Add("m_Arrow_CompleteColor", &C::m_Arrow_CompleteColor);
    fields.Add("m_ProgressBar", &C::m_ProgressBar);
    fields.Add("m_ProgressBar_NormalColor", &C::m_ProgressBar_NormalColor);
    fields.Add("m_ProgressBar_CompleteColor", &C::m_ProgressBar_CompleteColor);
    fields.Add("m_ProgressText", &C::m_ProgressText);
    fields.Add("m_ProgressText_NormalColor", &C::m_ProgressText_NormalColor);
    fields.Add("m_ProgressText_CompleteColor", &C::m_ProgressText_CompleteColor);
    fields.Add("m_NewBadge", &C::m_NewBadge);
    fields.Add("m_ArmoryButton", &C::m_ArmoryButton);
    fields.Add("m_Icon", &C::m_Icon);
    fields.Add("m_UpgradeType", &C::m_UpgradeType);
}

void cLootboxCard::Initialise(Enums::eUpgradeType type, int itemId, int amount) {
    // SKELETON
    (void)type;
    (void)itemId;
    (void)amount;
}

void cLootboxCard::Initialise(Enums::eCurrency currencyType, int amount) {
    // SKELETON
    (void)currencyType;
    (void)amount;
}

void cLootboxCard::ArmoryButtonPressed() {
    // SKELETON
}

void cLootboxCard::OnCreate() {
    // SKELETON
}
