#include "game/ui/map/bezier_line.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cBezierLine)

void cBezierLine::Describe(engine::Fields<cBezierLine>&) {}                         // SKELETON
void cBezierLine::OnAwake() {}                                                      // SKELETON
void cBezierLine::Clear() {}                                                        // SKELETON
void cBezierLine::DrawLine(engine::RectTransform*, engine::RectTransform*, int) {}  // SKELETON
int cBezierLine::ActiveDotCount() const { return 0; }                               // SKELETON
engine::RectTransform* cBezierLine::TakeDot() { return nullptr; }                   // SKELETON
