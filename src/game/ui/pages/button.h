// A page button: an id, whether the back key presses it, whether its page
// makes it reachable by id, and the generic action some ids carry (enter
// settings, pause, open the privacy settings, continue from the results).
// Page scripts add their own click handlers to the same engine button.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
}

class cButton : public engine::Component {
    ENGINE_COMPONENT(cButton)
public:
    ENGINE_NESTED_ENUM(eButton, NOT_SET = 0, GENERIC = 1, RESULTS_CONTINUE = 2, TITLE_START = 3, SETTINGS_ENTER = 4,
                       PAUSE_ENTER = 5, PRIVACY_POLICY = 6, COUNT = 7)

    static void Describe(engine::Fields<cButton>& fields);

    void ButtonPressed();
    bool BackButtonPressed();
    void SetInteractable(bool bInteractable);
    engine::Button* GetButton();

    eButton m_Button = eButton::NOT_SET;
    bool m_RespondToBackButton = false;
    bool m_AccessButtonGlobally = false;
    engine::Ref<engine::Button> m_ButtonComponent;

private:
    void OnCreate() override;
    int m_Listener = 0;
};
