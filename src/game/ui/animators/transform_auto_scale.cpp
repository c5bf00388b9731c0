#include "game/ui/animators/transform_auto_scale.h"

#include "engine/content/templates.h"

#include "game/ui/animators/transform_auto_position.h"

ENGINE_REGISTER_COMPONENT(cTransformAutoScale)

void cTransformAutoScale::Describe(engine::Fields<cTransformAutoScale>&) {}  // SKELETON
float cTransformAutoScale::RestartAnimation() { return m_Duration; }         // SKELETON
void cTransformAutoScale::ProcessUpdate(float) {}                            // SKELETON
void cTransformAutoScale::OnActivate() {}                                    // SKELETON
void cTransformAutoScale::OnDeactivate() {}                                  // SKELETON
void cTransformAutoScale::Apply() {}                                         // SKELETON
