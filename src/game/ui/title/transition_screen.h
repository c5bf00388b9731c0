// The full-screen wipe: tiles scale over the screen and away again, one a
// little after the other. At half time it can hand over to the diorama.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/ui/pages/page_interfaces.h"

class cTransformAutoScale;

class cTransitionScreen : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cTransitionScreen)
public:
    ENGINE_NESTED_ENUM(eTransition, NOT_SET = -1, DIORAMA = 1)

    static void Describe(engine::Fields<cTransitionScreen>& fields);

    void OnAwake() override;
    void Step(float unscaledDt);

    static inline eTransition m_Transition = eTransition::NOT_SET;
    std::vector<engine::Ref<cTransformAutoScale>> m_Animations;
    float m_Duration = 0.7f;  // s per tile
    float m_Progress = 0;     // s, capped at m_Delay
    float m_Delay = 0;        // s, the whole wipe

private:
    void OnActivate() override;
    void OnFrame() override;
};
