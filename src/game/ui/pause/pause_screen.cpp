#include "game/ui/pause/pause_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cPauseScreen)

void cPauseScreen::Describe(engine::Fields<cPauseScreen>&) {}  // SKELETON
void cPauseScreen::OnAwake() {}                                // SKELETON
void cPauseScreen::OnStartShowing() {}                         // SKELETON
void cPauseScreen::MapButtonPressed() {}                       // SKELETON
void cPauseScreen::RestartButtonPressed() {}                   // SKELETON
void cPauseScreen::ContinueButtonPressed() {}                  // SKELETON
void cPauseScreen::SoundButtonPressed() {}                     // SKELETON
void cPauseScreen::MusicButtonPressed() {}                     // SKELETON
void cPauseScreen::ShowToggle(engine::Image*, bool) const {}   // SKELETON
void cPauseScreen::EndPause() {}                               // SKELETON
