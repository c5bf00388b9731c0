/*
 * Times a full-screen wipe on unscaled time. OnAwake gives the child tiles staggered delays and
 * random greys and works out the total length; each activation rewinds the progress, and Step
 * hides the page at the end. The static m_Transition can ask for the diorama page, which Step
 * opens past half time.
 */
#include "game/ui/title/transition_screen.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/meta/diorama/diorama_screen.h"
#include "game/ui/animators/transform_auto_scale.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cTransitionScreen)

void cTransitionScreen::Describe(engine::Fields<cTransitionScreen>& fields) {
    fields.Add("m_Duration", &cTransitionScreen::m_Duration);
}

void cTransitionScreen::OnAwake() {
    std::vector<cTransformAutoScale*> tiles;
    GetObject().GetComponentsInChildren(tiles, true);
    m_Animations.assign(tiles.begin(), tiles.end());
    const float d = m_Duration;
    const size_t n = tiles.size();
    for (size_t i = 0; i < n; ++i) {
        // Start times spread over 0.4 of the duration: with 0.7 s and 7 tiles the step is 0.04 s,
        // so the last tile starts at 0.24 s. With no tiles the loop never divides by n.
        tiles[i]->m_Delay = d * 0.4f / float(n) * float(i);
        tiles[i]->m_Duration = d;
        if (auto* image = tiles[i]->GetComponent<engine::Image>()) {
            const float v = engine::random::Value();
            const float grey = 0.5f - 0.5f * v;
            image->SetColor({grey, grey, grey, 1});
        }
    }
    // d (0.4 d + 1): 0.896 s for the default 0.7 s.
    m_Delay = d * (0.4f * d + 1);
}

void cTransitionScreen::OnActivate() { m_Progress = 0; }

void cTransitionScreen::OnFrame() { Step(engine::Time::UnscaledDelta()); }

void cTransitionScreen::Step(float unscaledDt) {
    m_Progress = std::min(m_Delay, m_Progress + unscaledDt);
    cUIManager* manager = Core::UIManager.Get();
    if (m_Transition == eTransition::NOT_SET) {
        // The exact comparison works because std::min returns m_Delay itself once the sum reaches
        // it.
        if (m_Progress == m_Delay && manager) manager->HidePage(cPage::ePage::TRANSITION_SCREEN);
    } else if (m_Transition == eTransition::DIORAMA && m_Progress > m_Delay * 0.5f) {
        // Clearing the request makes the handover happen once and lets a later Step take the
        // branch that hides the wipe.
        m_Transition = eTransition::NOT_SET;
        cDioramaScreen::m_ShowBackButton = true;
        if (manager) manager->ShowPage(cPage::ePage::DIORAMA_SCREEN, true);
    }
}
