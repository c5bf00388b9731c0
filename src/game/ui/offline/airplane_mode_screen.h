// The no-connection page: it covers the menus until the connection is back;
// its button checks again at once.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

namespace engine {
class Button;
}

class cAirplaneModeScreen : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cAirplaneModeScreen)
public:
    static void Describe(engine::Fields<cAirplaneModeScreen>& fields);

    void OnAwake() override;
    void TryAgainButtonPressed();

    engine::Ref<engine::Button> m_TryAgainButton;
};
