#include "game/ui/title/transition_screen.h"

#include "engine/content/templates.h"

#include "game/ui/animators/transform_auto_scale.h"

ENGINE_REGISTER_COMPONENT(cTransitionScreen)

void cTransitionScreen::Describe(engine::Fields<cTransitionScreen>& fields) {
    fields.Add("m_Duration", &cTransitionScreen::m_Duration);
}

void cTransitionScreen::OnAwake() {}     // SKELETON
void cTransitionScreen::Step(float) {}   // SKELETON
void cTransitionScreen::OnActivate() {}  // SKELETON
void cTransitionScreen::OnFrame() {}     // SKELETON
