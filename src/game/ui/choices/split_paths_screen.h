// The fork in a level: the player takes the easy path or the hard one, and
// the hard one earns a cash or gold reward that the results page pays.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class cSplitPathsScreen : public engine::Component, public IAwake, public IShowUI {
    ENGINE_COMPONENT(cSplitPathsScreen)
public:
    static void Describe(engine::Fields<cSplitPathsScreen>& fields);

    void OnAwake() override;
    void OnStartShowing() override;
    void OnHide() override {}
    void ButtonPressed(bool hard);

    engine::Ref<engine::Button> m_EasyButton01, m_HardButton;
    engine::Ref<engine::Text> m_RewardText;
    bool m_HardIsRight = true;
};
