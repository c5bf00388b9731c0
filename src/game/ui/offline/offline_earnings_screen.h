// Pays the cash earned while the player was away: shows the capped amount
// of the pending hours and credits it on the claim.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class cOfflineEarningsScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cOfflineEarningsScreen)
public:
    static void Describe(engine::Fields<cOfflineEarningsScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    int CalculateEarnings() const;
    // Hours worth at `perHour`, capped at `maxHours` whole hours.
    static int Earnings(double hours, int perHour, int maxHours);
    void ClaimButtonPressed();

    engine::Ref<engine::Text> m_RewardText;
    engine::Ref<engine::Button> m_ClaimButton;
};
