// The meta map page (META_MAP_SCREEN), the overlay above the mission map
// while the MAP tab is active: the loadout cards, the incremental damage
// card, the experience or league button with its badge, the weekly event's
// widget that fits the event's state, and PLAY. Each redraw also pays out
// banked experience and league experience.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/bool_value.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class LayoutGroup;
class Text;
}  // namespace engine

class cMetaMenuMap : public engine::Component, public IAwake, public IRefresh {
    ENGINE_COMPONENT(cMetaMenuMap)
public:
    static void Describe(engine::Fields<cMetaMenuMap>& fields);

    void OnAwake() override;
    void OnRefresh() override;
    void RefreshIncrementalUpgradeCard();
    void PlayButtonPressed();
    void ExpSystemButtonPressed();

    engine::Ref<engine::Object> m_LoadoutHeaderText;
    // The loadout cards and the incremental cards are named by their objects
    // until their own components exist; m_LoadoutCardIsDrone marks the drone
    // card, which shows only while drones are on.
    std::vector<engine::Ref<engine::Object>> m_LoadoutCards;
    std::vector<sBool> m_LoadoutCardIsDrone;
    engine::Ref<engine::Object> m_DamageIncrementalButton;
    engine::Ref<engine::Image> m_EquipmentBackground;
    engine::Ref<engine::LayoutGroup> m_LayoutGroup;
    engine::Ref<engine::Object> m_DamageIncrementalButtonDrone;
    engine::Ref<engine::Image> m_EquipmentBackgroundDrone;
    engine::Ref<engine::Object> headshotPreviewWidget;
    engine::Ref<engine::Object> headshotFirstPrestartWidget;
    engine::Ref<engine::Object> headshotPrestartWidget;
    engine::Ref<engine::Object> headshotRaceWidget;
    engine::Ref<engine::Button> m_ExpSystemButton;
    engine::Ref<engine::Image> m_ExpProgressBar;
    engine::Ref<engine::Text> m_ExpLevelText;
    engine::Ref<engine::Object> m_ExpCTAIcon;
    engine::Ref<engine::Button> m_LeagueButton;
    engine::Ref<engine::Text> m_LeagueLevelText;
    engine::Ref<engine::Object> m_LeagueCTAIcon;
    engine::Ref<engine::Button> m_PlayButton;  // its click runs PlayButtonPressed

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshProgressionButton();
    void RefreshLoadout();
    void RefreshEventWidgets();
    int m_ExpListener = 0;
    int m_LeagueListener = 0;
    int m_PlayListener = 0;
    bool m_Hooked = false;
};
