// The rank promotion page (EXPERIENCE_PROMOTION_SCREEN), shown after the
// crate of a crate level claimed for the first time: the rank's name and
// picture; taps are held back for a second.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class cExperiencePromotionScreen : public engine::Component, public IShowUI {
    ENGINE_COMPONENT(cExperiencePromotionScreen)
public:
    static void Describe(engine::Fields<cExperiencePromotionScreen>& fields);

    void OnStartShowing() override;
    void OnHide() override {}
    void ContinueButtonPressed();

    static inline int m_ClaimedExpLevel = 0;  // 0 = none

    engine::Ref<engine::Image> m_PreviousRankIcon;
    engine::Ref<engine::Image> m_CurrentRankIcon;
    engine::Ref<engine::Text> m_RankName;
    engine::Ref<engine::Button> m_ContinueButton;
    float m_InputDelay = 1;  // seconds

private:
    void OnCreate() override;
    void OnFrame() override;
    bool m_Wired = false;
};
