// One card dealt on the loot box page: a stack of upgrade cards of one item
// with that item's card progress, or the amount of a currency slot. A full
// item's card offers a shortcut to the armory.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/currency.h"
#include "game/common/upgrade_type.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class cArmoryCardNewBadge;

class cLootboxCard : public engine::Component {
    ENGINE_COMPONENT(cLootboxCard)
public:
    static void Describe(engine::Fields<cLootboxCard>& fields);

    void Initialise(Enums::eUpgradeType type, int itemId, int amount);
    void Initialise(Enums::eCurrency currencyType, int amount);
    void ArmoryButtonPressed();

    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Text> m_AmountText;
    engine::Ref<engine::Object> m_ProgressHolder;
    engine::Ref<engine::Image> m_Arrow;
    engine::Color m_Arrow_DefaultColor{1, 1, 1};
    engine::Color m_Arrow_CompleteColor{0.3f, 0.79f, 0.31f};
    engine::Ref<engine::Image> m_ProgressBar;
    engine::Color m_ProgressBar_NormalColor{0.2f, 0.55f, 0.95f};
    engine::Color m_ProgressBar_CompleteColor{0.3f, 0.79f, 0.31f};
    engine::Ref<engine::Text> m_ProgressText;
    engine::Color m_ProgressText_NormalColor{1, 1, 1};
    engine::Color m_ProgressText_CompleteColor{1, 1, 1};
    engine::Ref<cArmoryCardNewBadge> m_NewBadge;
    engine::Ref<engine::Button> m_ArmoryButton;
    engine::Ref<engine::Image> m_Icon;
    Enums::eUpgradeType m_UpgradeType = Enums::eUpgradeType::NOT_SET;

private:
    void OnCreate() override;
    int m_Listener = 0;
};
