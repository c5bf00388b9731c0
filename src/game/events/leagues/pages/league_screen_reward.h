// One level reward button of the league page: shows the reward's kind, a
// claim button while it can be taken and a tick once it has been.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class cLeagueScreenReward : public engine::Component {
    ENGINE_COMPONENT(cLeagueScreenReward)
public:
    static void Describe(engine::Fields<cLeagueScreenReward>& fields);

    void Refresh(int rewardLevel);
    void ClaimButtonPressed();
    int LeagueLevel() const { return m_LeagueLevel; }

    engine::Ref<engine::Button> m_ClaimButton;
    engine::Ref<engine::Image> m_RewardIcon;
    engine::Ref<engine::Image> m_ClaimedIcon;

private:
    void OnCreate() override;

    int m_LeagueLevel = 0;
    bool m_Bound = false;
};
