// One card of the map's loadout row: the equipped item of one kind with its
// name, map icon and level, and a dot when it holds the cards for its next
// level. The drone card also carries the drone unlock (by gold, or by a
// video whose readiness it polls). Tapping a card opens the armory.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/upgrade_type.h"
#include "game/core/time_receivers.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cUpgradeCardMap : public engine::Component, public IRefresh, public IUpdateIntervals {
    ENGINE_COMPONENT(cUpgradeCardMap)
public:
    static void Describe(engine::Fields<cUpgradeCardMap>& fields);

    Enums::eUpgradeType UpgradeType() const { return m_UpgradeType; }
    void OnRefresh() override;
    void SetAdsActive(bool active);
    void RefreshVisuals();
    void InfoButtonPressed();
    void OnRvUnlockClicked();
    void OnHardCurrencyUnlockClicked();

    void ProcessInterval() override;
    float GetInterval() override { return 2; }
    void RemovedFromIntervals() override {}

    Enums::eUpgradeType m_UpgradeType = Enums::eUpgradeType::WEAPON;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_NameText;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Object> m_LockedHolder;
    engine::Ref<engine::Text> m_LockedText;
    engine::Ref<engine::Object> m_ItemEquippedHolder;
    engine::Ref<engine::Button> m_CardInfoButton;
    engine::Ref<engine::Image> m_NotificationIcon;
    engine::Ref<engine::Button> droneRvUnlockButton;
    engine::Ref<engine::Object> droneHardCurrencyButtonHolder;
    engine::Ref<engine::Button> droneHardCurrencyUnlockButton;
    engine::Ref<engine::Text> droneHardCurrencyPriceText;
    engine::Ref<engine::Object> m_AdsButton;
    engine::Ref<engine::Image> m_AdsNotLoadedIcon;
    engine::Ref<engine::Image> m_AdsButtonImage;
    engine::Ref<engine::Image> m_AdsButtonArrow;
    engine::Color m_ActiveColor{0.61f, 0.36f, 0.96f};
    engine::Color m_InactiveColor{0.45f, 0.45f, 0.5f};
    int m_ItemId = 0;  // derived on every refresh

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void UnlockDrone(bool byGold);
    bool m_Wired = false;
};
