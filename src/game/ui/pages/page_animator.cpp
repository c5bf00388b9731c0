#include "game/ui/pages/page_animator.h"

#include "engine/content/templates.h"

#include "game/ui/pages/page.h"

ENGINE_REGISTER_COMPONENT(cPageAnimator)

void cPageAnimator::Describe(engine::Fields<cPageAnimator>& fields) {
    fields.Add("m_Clip", &cPageAnimator::m_Clip);
    fields.Add("m_ShowDuration", &cPageAnimator::m_ShowDuration);
    fields.Add("m_HideDuration", &cPageAnimator::m_HideDuration);
}

void cPageStaticOn::OnStateUpdate(engine::Object&) {}   // SKELETON
void cPageStaticOff::OnStateUpdate(engine::Object&) {}  // SKELETON
void cPageAnimator::SetTrigger(std::string_view) {}     // SKELETON
void cPageAnimator::Step(float) {}                      // SKELETON
void cPageAnimator::OnFrame() {}                        // SKELETON
void cPageAnimator::Pose(float) {}                      // SKELETON
