#include "game/ui/startup/tap_to_play.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cTapToPlay)

void cTapToPlay::Describe(engine::Fields<cTapToPlay>& fields) {
    fields.Add("m_PageWithButtons", &cTapToPlay::m_PageWithButtons);
    fields.Add("m_BlockingPages", &cTapToPlay::m_BlockingPages);
}

bool cTapToPlay::CheckInput(engine::Vec2) { return false; }                                      // SKELETON
void cTapToPlay::Step(float) {}                                                                  // SKELETON
void cTapToPlay::OnFrame() {}                                                                    // SKELETON
bool IsOutsideEdgeBands(engine::Vec2, int) { return false; }                                     // SKELETON
bool HitsActiveRect(const std::vector<engine::RectTransform*>&, engine::Vec2) { return false; }  // SKELETON
