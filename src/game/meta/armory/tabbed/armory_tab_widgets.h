// The pieces of the tabbed armory: a tab toggle, the contents of one tab,
// a kind header and a tinted rarity group.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/listeners.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/meta/equipment/equip_data.h"

namespace engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

// One tab toggle; raises OnSelected with its index when switched on.
class cArmoryTabButton : public engine::Component {
    ENGINE_COMPONENT(cArmoryTabButton)
public:
    using ToggleEvent = engine::Listeners<int>;

    static void Describe(engine::Fields<cArmoryTabButton>& fields);

    void Setup(int index, engine::ToggleGroup* tg);
    void Select();
    void OnToggleChanged();

    ToggleEvent OnSelected;
    engine::Ref<engine::Toggle> toggle;
    int _buttonIndex = 0;

private:
    void OnCreate() override;
    bool m_Wired = false;
};

// A kind header ("weapons", "soldiers", ...).
class cArmoryArea : public engine::Component {
    ENGINE_COMPONENT(cArmoryArea)
public:
    static void Describe(engine::Fields<cArmoryArea>& fields);
    void Setup(const std::string& nameText);
    engine::Ref<engine::Text> groupNameLabel;
};

// A rarity group: a label and a tinted background holding the cards.
class cArmoryGridArea : public engine::Component {
    ENGINE_COMPONENT(cArmoryGridArea)
public:
    static void Describe(engine::Fields<cArmoryGridArea>& fields);
    void Setup(const std::string& nameText, engine::Color color);
    engine::Ref<engine::Text> groupNameLabel;
    engine::Ref<engine::Image> backImage;
};

// The contents of one tab: kind headers, rarity groups and their cards.
class cArmoryTabTable : public engine::Component {
    ENGINE_COMPONENT(cArmoryTabTable)
public:
    static void Describe(engine::Fields<cArmoryTabTable>& fields);

    void AddItems(const std::vector<const cEquipData*>& equips, const std::string& nameText);
    void AddItemsRarityArea(Enums::eRarityType rarityType, const std::vector<const cEquipData*>& equips);

    engine::Ref<engine::Transform> content;
    engine::TemplateRef m_areaPrefab;      // carries a cArmoryArea
    engine::TemplateRef m_areaGridPrefab;  // carries a cArmoryGridArea
    engine::TemplateRef m_itemPrefab;      // carries a cUpgradeCard
    engine::Color commonColor{0.55f, 0.6f, 0.68f};
    engine::Color rareColor{0.25f, 0.5f, 0.95f};
    engine::Color epicColor{0.61f, 0.36f, 0.96f};
};
