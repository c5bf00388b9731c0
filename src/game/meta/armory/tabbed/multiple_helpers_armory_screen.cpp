/*
 * Builds the three tabs of this armory once and then only switches between them. Creation runs
 * Setup, which makes a button and a table per tab, fills the tables from the equipment database
 * and selects the first button. That selection travels through the button's OnSelected to
 * OnTabSelected, the same path a player's tap takes, and it turns on the first table. Tables and
 * buttons are tied together by tab index.
 */
#include "game/meta/armory/tabbed/multiple_helpers_armory_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/meta/armory/armory_screen.h"
#include "game/meta/armory/tabbed/armory_tab_widgets.h"
#include "game/meta/equipment/equip_data.h"
#include "game/meta/menu/meta_menu_screen.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cMultipleHelpersArmoryScreen)

void cMultipleHelpersArmoryScreen::Describe(engine::Fields<cMultipleHelpersArmoryScreen>& fields) {
    using C = cMultipleHelpersArmoryScreen;
    fields.Add("m_FreeCrateButton", &C::m_FreeCrateButton);
    fields.Add("m_toggleGroup", &C::m_toggleGroup);
    fields.Add("m_tabButtonPrefab", &C::m_tabButtonPrefab);
    fields.Add("m_tabButtonsContainer", &C::m_tabButtonsContainer);
    fields.Add("m_tabTablePrefab", &C::m_tabTablePrefab);
    fields.Add("m_tabTablesContainer", &C::m_tabTablesContainer);
}

void cMultipleHelpersArmoryScreen::OnCreate() {
    if (auto* button = m_FreeCrateButton.Get()) button->OnClick().Add([this] { FreeCrateButtonPressed(); });
    Setup();
}

namespace {
// Gives lists of different record types one common form, pointers to cEquipData. The pointers lead
// into the database's own vectors, so they hold only while those vectors are not changed; AddItems
// uses them during the call and does not keep them.
template <typename T>
std::vector<const cEquipData*> Records(const std::vector<T>& list) {
    std::vector<const cEquipData*> out;
    out.reserve(list.size());
    for (const T& record : list) out.push_back(&record);
    return out;
}
}  // namespace

void cMultipleHelpersArmoryScreen::Setup() {
    // The tabs are built from the equipment database that the settings hold.
    const cSettings* settings = Core::Settings.Get();
    // With no settings or no database the tabs are still made and can be switched, but their
    // tables stay empty.
    const cEquipDBSO* db = settings ? settings->m_EquipDB.Get() : nullptr;
    for (int i = 0; i < kTabCount; ++i) {
        engine::Object* buttonObject = engine::Instantiate(m_tabButtonPrefab, m_tabButtonsContainer.Get());
        auto* button = buttonObject ? buttonObject->GetComponent<cArmoryTabButton>() : nullptr;
        if (button) {
            button->Setup(i, m_toggleGroup.Get());
            // The listener has to be in place before Select is called below, or the first tab's
            // selection would reach nobody.
            button->OnSelected.Add([this](int index) { OnTabSelected(index); });
            m_Buttons.push_back(button);
        }
        engine::Object* tableObject = engine::Instantiate(m_tabTablePrefab, m_tabTablesContainer.Get());
        auto* table = tableObject ? tableObject->GetComponent<cArmoryTabTable>() : nullptr;
        if (table && db) {
            if (i == 0) {
                table->AddItems(Records(db->weapons), "weapons");
                table->AddItems(Records(db->secondaryWeapons), "secondary weapons");
            } else if (i == 1) {
                table->AddItems(Records(db->soldiers), "soldiers");
            } else {
                table->AddItems(Records(db->drones), "drones");
                table->AddItems(Records(db->melees), "melees");
            }
        }
        // Pushed even when null, so that a position in m_tables always equals the tab index.
        // Skipping a failed table would make later tabs open the wrong one.
        m_tables.push_back(tableObject);
        if (tableObject) tableObject->SetActive(false);
    }
    // Comes after the loop because selecting opens a table, which must already be in m_tables.
    // m_Buttons skips failed buttons, but each keeps its own index: if tab 0 has no button, the
    // front one carries 1 and opens table 1.
    if (!m_Buttons.empty())
        if (auto* first = m_Buttons.front().Get()) first->Select();
}

void cMultipleHelpersArmoryScreen::OnStartShowing() {
    if (auto* menu = Core::MetaMenuScreen.Get()) menu->ClearNotifications(cMetaMenuButton::eTitleButton::ARMORY);
}

void cMultipleHelpersArmoryScreen::OnTabSelected(int index) {
    // The old table is turned off first, so selecting the tab that is already open ends with its
    // table on.
    if (engine::Object* current = m_curActiveTable.Get()) current->SetActive(false);
    if (index < 0 || index >= int(m_tables.size())) return;
    m_curActiveTable = m_tables[size_t(index)];
    if (engine::Object* shown = m_curActiveTable.Get()) shown->SetActive(true);
}

void cMultipleHelpersArmoryScreen::FreeCrateButtonPressed() {
    if (meta_pages::CanPressButton()) cArmoryScreen::OpenFreeCrate(cPage::ePage::MULTIPLE_HELPERS_ARMORY_SCREEN);
}
