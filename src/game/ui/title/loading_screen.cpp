/*
 * Fills a slider from the current level's loading progress, handed to Advance on each frame while
 * a level exists.
 */
#include "game/ui/title/loading_screen.h"

#include <algorithm>

#include "engine/canvas/slider.h"
#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/flow/level/level.h"

ENGINE_REGISTER_COMPONENT(cLoadingScreen)

void cLoadingScreen::Describe(engine::Fields<cLoadingScreen>& fields) {
    fields.Add("m_ProgressBar", &cLoadingScreen::m_ProgressBar);
}

void cLoadingScreen::OnActivate() {
    // Advance keeps the larger value, so without this reset the bar would still stand where the
    // last load left it.
    if (engine::Slider* bar = m_ProgressBar.Get()) bar->SetValueWithoutNotify(0);
}

void cLoadingScreen::Advance(float progress) {
    engine::Slider* bar = m_ProgressBar.Get();
    // Never back: the progress drops to 0 between loading steps. The
    // slider's range caps it.
    if (bar) bar->SetValueWithoutNotify(std::max(bar->Value(), progress));
}

void cLoadingScreen::OnFrame() {
    if (cLevel* level = Core::Level.Get()) Advance(level->GetLoadingProgress());
}
