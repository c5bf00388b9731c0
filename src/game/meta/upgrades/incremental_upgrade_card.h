// The button that sells one incremental upgrade (offline earnings, damage,
// a crew helper, the drone) a level at a time for cash, or for a rewarded
// video when cash is short. Once the damage upgrade has been bought for cash
// with the armory open, it is offered by video only.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/incremental_upgrade.h"
#include "game/core/time_receivers.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cIncrementalUpgradeCard : public engine::Component, public IUpdateIntervals {
    ENGINE_COMPONENT(cIncrementalUpgradeCard)
public:
    static void Describe(engine::Fields<cIncrementalUpgradeCard>& fields);

    void Refresh();
    void SetAdsActive(bool active);
    void ApplyUpgrade();
    bool IsVideoOnly() const;

    void ProcessInterval() override;
    float GetInterval() override { return 2; }
    void RemovedFromIntervals() override {}

    Enums::eIncrementalUpgrade m_IncrementalUpgrade = Enums::eIncrementalUpgrade::DAMAGE;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_PriceText;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_LockedLevelText;
    engine::Ref<engine::Object> m_UpgradeFX;
    engine::Ref<engine::Object> m_AdsButton;
    engine::Ref<engine::Image> m_AdsLoadedIcon;
    engine::Ref<engine::Image> m_AdsNotLoadedIcon;
    engine::Ref<engine::Image> m_AdsButtonImage;
    engine::Ref<engine::Image> m_AdsButtonArrow;
    engine::Color m_ActiveColor{0.61f, 0.36f, 0.96f};
    engine::Color m_InactiveColor{0.45f, 0.45f, 0.5f};
    engine::Ref<engine::Object> m_DisabledOverlay;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void StopPolling();
    void CelebrateUpgrade();
    int m_Listener = 0;
};
