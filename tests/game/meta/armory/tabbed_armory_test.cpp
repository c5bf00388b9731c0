// The tabbed armory: its tabs, kind headers, rarity groups and cards, built
// from the equipment database that the settings hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/meta/armory/tabbed/armory_tab_widgets.h"
#include "game/meta/armory/tabbed/multiple_helpers_armory_screen.h"
#include "game/meta/armory/upgrade_card.h"
#include "game/meta/equipment/equip_data.h"
#include "game/meta/meta_items_fixture.h"

namespace {

// Activates a tabbed armory page over a small equipment database, then checks what each tab lists
// and which tab is showing. The record builder fills the database, a settings object carries it,
// and the page turns it into one table per tab as it becomes active. The lister flattens a table's
// child objects into strings, so content and order are compared in one assertion. The settings,
// templates and containers are put in place before activation, because the tables are read
// straight after it.
template <typename Record, typename Slot>
Record Equip(Enums::eEquipType type, Slot slot, Enums::eRarityType rarity) {
    Record record;
    record.type = type;
    record.slotType = slot;
    record.rarity = rarity;
    return record;
}

// What a tab's contents list, in order: "header NAME", "group NAME" or
// "card KIND id".
std::vector<std::string> Listing(const engine::Object& table) {
    // A table object with no table component, no content transform or no children gives an empty
    // list.
    std::vector<std::string> out;
    const auto* contents = table.GetComponent<cArmoryTabTable>();
    const engine::Transform* content = contents ? contents->content.Get() : nullptr;
    if (!content) return out;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Object& child = content->Child(i).GetObject();
        if (const auto* header = child.GetComponent<cArmoryArea>()) {
            out.push_back("header " + header->groupNameLabel->GetText());
        } else if (const auto* group = child.GetComponent<cArmoryGridArea>()) {
            out.push_back("group " + group->groupNameLabel->GetText());
            // Cards are direct children of the group's own object. A child without a card
            // component is passed over, so other parts of the group never reach the list.
            for (size_t c = 0; c < child.GetTransform().ChildCount(); ++c)
                if (const auto* card = child.GetTransform().Child(c).GetObject().GetComponent<cUpgradeCard>())
                    out.push_back("card " + std::string(engine::EnumName(card->m_UpgradeType)) + " " +
                                  std::to_string(card->m_ItemId));
        }
    }
    return out;
}

}  // namespace

using TabbedArmoryTest = MetaPagesFixture;

TEST_F(TabbedArmoryTest, TabsHoldTheSettingsEquipmentByKindAndRarity) {
    using namespace Enums;
    StartMeta();
    auto db = std::make_shared<cEquipDBSO>();
    // The epic shotgun is entered first but listed after the two rare weapons, because rarity
    // decides the group. The slot value becomes the card's id: burst 1, shotgun 3, triple gatling
    // 5.
    db->weapons = {Equip<cWeaponEquipData>(eEquipType::WEAPON, eWeaponType::SHOTGUN, eRarityType::EPIC),
                   Equip<cWeaponEquipData>(eEquipType::WEAPON, eWeaponType::BURST, eRarityType::RARE),
                   Equip<cWeaponEquipData>(eEquipType::WEAPON, eWeaponType::TRIPLE_GATLING, eRarityType::RARE)};
    db->secondaryWeapons = {Equip<cSecondaryWeaponEquipData>(eEquipType::SECONDARY_WEAPON,
                                                             eSecondaryWeaponType::BOMBING_RUN, eRarityType::COMMON)};
    db->melees = {Equip<cMeleeEquipData>(eEquipType::MELEE, eMeleeType::BEAR, eRarityType::COMMON)};
    auto& settings = engine::CreateObject("Settings").AddComponent<cSettings>();
    settings.m_EquipDB = engine::DataRef<cEquipDBSO>(db);

    engine::Object& object = engine::CreateObject("Armory");
    // The object stays inactive while it is wired, so activation finds both templates and both
    // containers set. No frame runs between activation and the checks.
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    auto& page = object.AddComponent<cMultipleHelpersArmoryScreen>();
    page.m_tabButtonPrefab = engine::TemplateRef("armory/tab");
    page.m_tabTablePrefab = engine::TemplateRef("armory/table");
    page.m_tabButtonsContainer = &engine::CreateObject("Tabs", &object.GetTransform()).GetTransform();
    page.m_tabTablesContainer = &engine::CreateObject("Tables", &object.GetTransform()).GetTransform();
    object.SetActive(true);

    // A fatal check, since the lines below index up to m_tables[2]. A tab gets its table even when
    // it has nothing to list.
    ASSERT_EQ(page.m_tables.size(), 3u);
    // Tab 0: no COMMON weapon, so no COMMON group; the rarities in their
    // order, then the secondary weapons.
    EXPECT_EQ(Listing(*page.m_tables[0]),
              (std::vector<std::string>{"header weapons", "group RARE", "card WEAPON 1", "card WEAPON 5", "group EPIC",
                                        "card WEAPON 3", "header secondary weapons", "group COMMON",
                                        "card SECONDARY_WEAPON 2"}));
    EXPECT_TRUE(Listing(*page.m_tables[1]).empty());  // no soldiers: not even a header
    EXPECT_EQ(Listing(*page.m_tables[2]), (std::vector<std::string>{"header melees", "group COMMON", "card MELEE 1"}));
    // Nothing has been selected yet, so the first tab is the one open by default.
    EXPECT_TRUE(page.m_tables[0]->ActiveSelf());
    EXPECT_FALSE(page.m_tables[2]->ActiveSelf());

    page.OnTabSelected(2);
    EXPECT_FALSE(page.m_tables[0]->ActiveSelf());
    EXPECT_TRUE(page.m_tables[2]->ActiveSelf());
    // The page's own record of the open table has to move together with the visibility.
    EXPECT_EQ(page.m_curActiveTable.Get(), page.m_tables[2].Get());
}
