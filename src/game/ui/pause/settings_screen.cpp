#include "game/ui/pause/settings_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cSetttingsScreen)

void cSetttingsScreen::Describe(engine::Fields<cSetttingsScreen>&) {}  // SKELETON
void cSetttingsScreen::OnAwake() {}                                    // SKELETON
void cSetttingsScreen::OnStartShowing() {}                             // SKELETON
void cSetttingsScreen::BackButtonPressed() {}                          // SKELETON
void cSetttingsScreen::SoundButtonPressed() {}                         // SKELETON
void cSetttingsScreen::MusicButtonPressed() {}                         // SKELETON
void cSetttingsScreen::HapticsButtonPressed() {}                       // SKELETON
void cSetttingsScreen::ShowToggle(engine::Image*, bool) const {}       // SKELETON
