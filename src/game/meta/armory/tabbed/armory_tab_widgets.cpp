/*
 * Fills a tab with equipment cards and reports which tab is switched on. A table's AddItems lays
 * down one kind header, then passes the same list once per rarity to AddItemsRarityArea, which
 * makes a tinted group and puts a card in it for each matching item. The tab button turns its
 * toggle's change callback into an OnSelected call carrying its index, so whoever built the tabs
 * can swap tables without knowing the toggles.
 */
#include "game/meta/armory/tabbed/armory_tab_widgets.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/meta/armory/upgrade_card.h"
#include "game/meta/meta_pages.h"

ENGINE_REGISTER_COMPONENT(cArmoryTabButton)
ENGINE_REGISTER_COMPONENT(cArmoryArea)
ENGINE_REGISTER_COMPONENT(cArmoryGridArea)
ENGINE_REGISTER_COMPONENT(cArmoryTabTable)

void cArmoryTabButton::Describe(engine::Fields<cArmoryTabButton>& fields) {
    fields.Add("toggle", &cArmoryTabButton::toggle);
    fields.Add("_buttonIndex", &cArmoryTabButton::_buttonIndex);
}

void cArmoryTabButton::OnCreate() {
    // Setup calls this as well, so the flag keeps a second call from adding a second listener,
    // which would raise OnSelected twice per switch.
    if (m_Wired) return;
    m_Wired = true;
    if (auto* on = toggle.Get()) on->OnValueChanged().Add([this](bool) { OnToggleChanged(); });
}

void cArmoryTabButton::Setup(int index, engine::ToggleGroup* tg) {
    // Wires the toggle here in case Setup runs before the engine has created the component.
    OnCreate();
    _buttonIndex = index;
    if (auto* on = toggle.Get()) on->SetGroup(tg);
}

void cArmoryTabButton::Select() {
    if (auto* on = toggle.Get()) on->SetIsOn(true);
}

void cArmoryTabButton::OnToggleChanged() {
    const engine::Toggle* on = toggle.Get();
    // The toggle also reports being switched off, as happens to the old tab when its group moves
    // on. Only the tab that is now on raises the event.
    if (on && on->IsOn() && OnSelected.Count() > 0) OnSelected.Invoke(_buttonIndex);
}

void cArmoryArea::Describe(engine::Fields<cArmoryArea>& fields) {
    fields.Add("groupNameLabel", &cArmoryArea::groupNameLabel);
}

void cArmoryArea::Setup(const std::string& nameText) { meta_pages::SetText(groupNameLabel, nameText); }

void cArmoryGridArea::Describe(engine::Fields<cArmoryGridArea>& fields) {
    fields.Add("groupNameLabel", &cArmoryGridArea::groupNameLabel);
    fields.Add("backImage", &cArmoryGridArea::backImage);
}

void cArmoryGridArea::Setup(const std::string& nameText, engine::Color color) {
    meta_pages::SetText(groupNameLabel, nameText);
    if (auto* image = backImage.Get()) image->SetColor(color);
}

void cArmoryTabTable::Describe(engine::Fields<cArmoryTabTable>& fields) {
    using C = cArmoryTabTable;
    fields.Add("content", &C::content);
    fields.Add("m_areaPrefab", &C::m_areaPrefab);
    fields.Add("m_areaGridPrefab", &C::m_areaGridPrefab);
    fields.Add("m_itemPrefab", &C::m_itemPrefab);
    fields.Add("commonColor", &C::commonColor);
    fields.Add("rareColor", &C::rareColor);
    fields.Add("epicColor", &C::epicColor);
}

// May be called several times on one table: each call appends its header and groups under content,
// so call order is display order. An empty list leaves no header behind.
void cArmoryTabTable::AddItems(const std::vector<const cEquipData*>& equips, const std::string& nameText) {
    if (equips.empty()) return;
    engine::Object* area = engine::Instantiate(m_areaPrefab, content.Get());
    if (auto* header = area ? area->GetComponent<cArmoryArea>() : nullptr) header->Setup(nameText);
    // The order of this list is the order of the groups on screen. An item of a rarity not named
    // here gets no card.
    for (Enums::eRarityType rarity : {Enums::eRarityType::COMMON, Enums::eRarityType::RARE, Enums::eRarityType::EPIC})
        AddItemsRarityArea(rarity, equips);
}

namespace {
// Relies on both enumerations using the same numbers from 0 to 4: an equip type of 3 becomes
// upgrade type 3, while -1 or 5 becomes NOT_SET.
Enums::eUpgradeType CardType(Enums::eEquipType type) {
    const int value = int(type);
    return value >= 0 && value <= 4 ? Enums::eUpgradeType(value) : Enums::eUpgradeType::NOT_SET;
}
}  // namespace

void cArmoryTabTable::AddItemsRarityArea(Enums::eRarityType rarityType, const std::vector<const cEquipData*>& equips) {
    std::vector<const cEquipData*> ofRarity;
    for (const cEquipData* equip : equips)
        if (equip && equip->rarity == rarityType) ofRarity.push_back(equip);
    // Returning before anything is made keeps an empty, titled group off the page.
    if (ofRarity.empty()) return;
    const engine::Color tint = rarityType == Enums::eRarityType::COMMON ? commonColor
                               : rarityType == Enums::eRarityType::RARE ? rareColor
                               : rarityType == Enums::eRarityType::EPIC ? epicColor
                                                                        : engine::Color(1, 1, 1, 1);
    engine::Object* group = engine::Instantiate(m_areaGridPrefab, content.Get());
    auto* grid = group ? group->GetComponent<cArmoryGridArea>() : nullptr;
    // Without the component there is nothing to label or tint, so the group's cards are not made
    // either.
    if (!grid) {
        engine::log::Error("Tabbed armory: the rarity group template {} has no cArmoryGridArea",
                           m_areaGridPrefab.Name());
        return;
    }
    grid->Setup(std::string(engine::EnumName(rarityType)), tint);
    for (const cEquipData* equip : ofRarity) {
        // The card's item is set while its object is still off, so that its
        // badge reads the right item when first shown.
        engine::Object* made = engine::Instantiate(m_itemPrefab, &group->GetTransform());
        if (auto* card = made ? made->GetComponent<cUpgradeCard>() : nullptr)
            card->Setup(CardType(equip->type), equip->ItemID());
    }
}
