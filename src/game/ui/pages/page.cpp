#include "game/ui/pages/page.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "game/ui/pages/page_animator.h"

ENGINE_REGISTER_COMPONENT(cPage)

void cPage::Describe(engine::Fields<cPage>& fields) {
    fields.Add("m_Page", &cPage::m_Page);
    fields.Add("m_UseCamera", &cPage::m_UseCamera);
    fields.Add("m_SinglePageOnly", &cPage::m_SinglePageOnly);
    fields.Add("m_ReactToBackButton", &cPage::m_ReactToBackButton);
    fields.Add("m_PreInitialise", &cPage::m_PreInitialise);
}

bool cPage::Initialise() { return false; }                                                       // SKELETON
bool cPage::Show() { return false; }                                                             // SKELETON
bool cPage::Hide() { return false; }                                                             // SKELETON
void cPage::TransitionInComplete() {}                                                            // SKELETON
void cPage::TransitionOutComplete() {}                                                           // SKELETON
bool cPage::IsPageActive() const { return false; }                                               // SKELETON
cButton* cPage::TryGetButton(cButton::eButton) const { return nullptr; }                         // SKELETON
cSlider* cPage::TryGetSlider(cSlider::eSlider) const { return nullptr; }                         // SKELETON
void cPage::SetButtonsInteractable(bool) {}                                                      // SKELETON
void cPage::SetSlidersInteractable(bool) {}                                                      // SKELETON
void cPage::GetButtonRects(std::vector<engine::RectTransform*>& rects) const { rects.clear(); }  // SKELETON
void cPage::TryPressBackButton() {}                                                              // SKELETON
void cPage::AwakeScripts() {}                                                                    // SKELETON
void cPage::RefreshScripts() {}                                                                  // SKELETON
void cPage::AlreadyOpen() {}                                                                     // SKELETON
cPageAnimator* cPage::GetAnimator() const { return m_Animator.Get(); }
