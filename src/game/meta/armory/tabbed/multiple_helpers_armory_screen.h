// The tabbed armory (MULTIPLE_HELPERS_ARMORY_SCREEN): a second armory whose
// cards are built once, when the page is made, from the equipment database:
// three tabs, each a run of kind headers and rarity groups of upgrade cards,
// and the same free crate for a video as the armory page.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class ToggleGroup;
class Transform;
}  // namespace engine
class cArmoryTabButton;
class cArmoryTabTable;

class cMultipleHelpersArmoryScreen : public engine::Component, public IShowUI {
    ENGINE_COMPONENT(cMultipleHelpersArmoryScreen)
public:
    static constexpr int kTabCount = 3;

    static void Describe(engine::Fields<cMultipleHelpersArmoryScreen>& fields);

    void OnStartShowing() override;
    void OnHide() override {}
    void Setup();
    void OnTabSelected(int index);
    void FreeCrateButtonPressed();

    engine::Ref<engine::Button> m_FreeCrateButton;
    engine::Ref<engine::ToggleGroup> m_toggleGroup;
    engine::TemplateRef m_tabButtonPrefab;  // carries a cArmoryTabButton
    engine::Ref<engine::Transform> m_tabButtonsContainer;
    engine::TemplateRef m_tabTablePrefab;  // carries a cArmoryTabTable
    engine::Ref<engine::Transform> m_tabTablesContainer;
    std::vector<engine::Ref<engine::Object>> m_tables;
    engine::Ref<engine::Object> m_curActiveTable;

private:
    void OnCreate() override;
    std::vector<engine::Ref<cArmoryTabButton>> m_Buttons;
};
