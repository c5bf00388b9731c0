#include "game/ui/hud/text_popup_xp.h"

#include "engine/canvas/canvas.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cTextPopupXP)

void cTextPopupXP::Describe(engine::Fields<cTextPopupXP>&) {}  // SKELETON
void cTextPopupXP::OnActivate() {}                             // SKELETON
void cTextPopupXP::OnFrame() {}                                // SKELETON
void cTextPopupXP::Pose(float) {}                              // SKELETON
void cTextPopupXP::SetAlpha(float) {}                          // SKELETON
