#include "game/meta/map/meta_menu_map.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cMetaMenuMap)

void cMetaMenuMap::Describe(engine::Fields<cMetaMenuMap>& fields) {
    using M = cMetaMenuMap;
    fields.Add("m_LoadoutHeaderText", &M::m_LoadoutHeaderText);
    fields.Add("m_LoadoutCards", &M::m_LoadoutCards);
    fields.Add("m_LoadoutCardIsDrone", &M::m_LoadoutCardIsDrone);
    fields.Add("m_DamageIncrementalButton", &M::m_DamageIncrementalButton);
    fields.Add("m_EquipmentBackground", &M::m_EquipmentBackground);
    fields.Add("m_LayoutGroup", &M::m_LayoutGroup);
    fields.Add("m_DamageIncrementalButtonDrone", &M::m_DamageIncrementalButtonDrone);
    fields.Add("m_EquipmentBackgroundDrone", &M::m_EquipmentBackgroundDrone);
    fields.Add("headshotPreviewWidget", &M::headshotPreviewWidget);
    fields.Add("headshotFirstPrestartWidget", &M::headshotFirstPrestartWidget);
    fields.Add("headshotPrestartWidget", &M::headshotPrestartWidget);
    fields.Add("headshotRaceWidget", &M::headshotRaceWidget);
    fields.Add("m_ExpSystemButton", &M::m_ExpSystemButton);
    fields.Add("m_ExpProgressBar", &M::m_ExpProgressBar);
    fields.Add("m_ExpLevelText", &M::m_ExpLevelText);
    fields.Add("m_ExpCTAIcon", &M::m_ExpCTAIcon);
    fields.Add("m_LeagueButton", &M::m_LeagueButton);
    fields.Add("m_LeagueLevelText", &M::m_LeagueLevelText);
    fields.Add("m_LeagueCTAIcon", &M::m_LeagueCTAIcon);
}

void cMetaMenuMap::OnCreate() {
    Core::MetaMenuMap = this;
    // SKELETON: hook both progression buttons
}

void cMetaMenuMap::OnDestroy() {
    // SKELETON
}

void cMetaMenuMap::OnRefresh() {
    // SKELETON
}

void cMetaMenuMap::RefreshProgressionButton() {
    // SKELETON
}

void cMetaMenuMap::RefreshLoadout() {
    // SKELETON
}

void cMetaMenuMap::RefreshEventWidgets() {
    // SKELETON
}

void cMetaMenuMap::RefreshIncrementalUpgradeCard() {
    // SKELETON(cIncrementalUpgradeCard): Refresh() on both cards
}

void cMetaMenuMap::PlayButtonPressed() {
    // SKELETON
}

void cMetaMenuMap::ExpSystemButtonPressed() {
    // SKELETON
}
