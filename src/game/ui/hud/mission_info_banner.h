// The level-start banner with the objective: it pops in, stays a moment,
// then tells the HUD it is done (which brings up the boss or convoy bar)
// and hides itself.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"

class cMissionInfoBanner : public engine::Component {
    ENGINE_COMPONENT(cMissionInfoBanner)
public:
    static void Describe(engine::Fields<cMissionInfoBanner>& fields);

    float m_PopTime = 0.25f;  // s
    float m_ShowTime = 2;     // s on screen, the pop included

private:
    void OnActivate() override;
    void OnFrame() override;

    float m_Timer = 0;
};
