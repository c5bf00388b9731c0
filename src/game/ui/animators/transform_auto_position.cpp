#include "game/ui/animators/transform_auto_position.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cTransformAutoPosition)
ENGINE_REGISTER_COMPONENT(cTransformAutoPositionUI)

void cTransformAutoPosition::Describe(engine::Fields<cTransformAutoPosition>&) {}        // SKELETON
void cTransformAutoPosition::ProcessUpdate(float) {}                                     // SKELETON
void cTransformAutoPosition::OnActivate() {}                                             // SKELETON
void cTransformAutoPosition::OnDeactivate() {}                                           // SKELETON
void cTransformAutoPosition::Apply() {}                                                  // SKELETON
void cTransformAutoPositionUI::cSyncedScale::Describe(engine::Fields<cSyncedScale>&) {}  // SKELETON
void cTransformAutoPositionUI::Describe(engine::Fields<cTransformAutoPositionUI>&) {}    // SKELETON
void cTransformAutoPositionUI::ProcessUpdate(float) {}                                   // SKELETON
void cTransformAutoPositionUI::OnActivate() {}                                           // SKELETON
void cTransformAutoPositionUI::OnDeactivate() {}                                         // SKELETON
void cTransformAutoPositionUI::Apply() {}                                                // SKELETON
