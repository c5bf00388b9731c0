/*
 * Runs the banner on a timer that restarts with each activation: the scale grows from zero to full
 * size, and once m_ShowTime is reached the HUD is told and the object switches itself off.
 */
#include "game/ui/hud/mission_info_banner.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/ui/hud/gameplay_screen.h"

ENGINE_REGISTER_COMPONENT(cMissionInfoBanner)

void cMissionInfoBanner::Describe(engine::Fields<cMissionInfoBanner>& fields) {
    fields.Add("m_PopTime", &cMissionInfoBanner::m_PopTime);
    fields.Add("m_ShowTime", &cMissionInfoBanner::m_ShowTime);
}

void cMissionInfoBanner::OnActivate() {
    m_Timer = 0;
    GetTransform().SetLocalScale(engine::Vec3(0));
}

void cMissionInfoBanner::OnFrame() {
    m_Timer += engine::Time::Delta();
    // A pop time of zero or less shows the banner at full size at once and avoids the division.
    float pop = m_PopTime > 0 ? std::clamp(m_Timer / m_PopTime, 0.0f, 1.0f) : 1.0f;
    // A small overshoot on the way in.
    float scale = pop < 1 ? pop * (1.15f - 0.15f * pop) : 1.0f;
    GetTransform().SetLocalScale(engine::Vec3(scale));
    if (m_Timer < m_ShowTime) return;
    if (auto* hud = Core::GameplayScreen.Get()) hud->OnMissionInfoComplete();
    GetObject().SetActive(false);
}
