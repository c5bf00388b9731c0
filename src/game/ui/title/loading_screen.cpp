#include "game/ui/title/loading_screen.h"

#include "engine/canvas/slider.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cLoadingScreen)

void cLoadingScreen::Describe(engine::Fields<cLoadingScreen>& fields) {
    fields.Add("m_ProgressBar", &cLoadingScreen::m_ProgressBar);
}

void cLoadingScreen::Advance(float) {}  // SKELETON
void cLoadingScreen::OnActivate() {}    // SKELETON
void cLoadingScreen::OnFrame() {}       // SKELETON
