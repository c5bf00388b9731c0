#include "game/ui/animators/transform_auto_rotation.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cTransformAutoRotation)

void cTransformAutoRotation::Describe(engine::Fields<cTransformAutoRotation>&) {}  // SKELETON
void cTransformAutoRotation::OnFrame() {}                                          // SKELETON
