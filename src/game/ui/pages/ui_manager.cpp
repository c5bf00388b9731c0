#include "game/ui/pages/ui_manager.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cUIManager)

void cUIManager::Describe(engine::Fields<cUIManager>& fields) { fields.Add("UICamera", &cUIManager::UICamera); }

void cUIManager::OnCreate() {}                                                         // SKELETON
void cUIManager::OnActivate() {}                                                       // SKELETON
void cUIManager::OrderSiblings() {}                                                    // SKELETON
bool cUIManager::ShowPage(cPage::ePage, bool) { return false; }                        // SKELETON
void cUIManager::HidePage(cPage::ePage) {}                                             // SKELETON
void cUIManager::QueuePage(cPage::ePage, bool) {}                                      // SKELETON
void cUIManager::TryShowQueuedPage() {}                                                // SKELETON
void cUIManager::RefreshPage(cPage::ePage) {}                                          // SKELETON
bool cUIManager::RegisterPage(cPage::ePage, cPage*) { return false; }                  // SKELETON
bool cUIManager::IsPageActive(cPage::ePage) const { return false; }                    // SKELETON
cPage* cUIManager::TryGetPage(cPage::ePage) const { return nullptr; }                  // SKELETON
cPageAnimator* cUIManager::TryGetPageAnimator(cPage::ePage) const { return nullptr; }  // SKELETON
cPage* cUIManager::GetTopPage() const { return nullptr; }                              // SKELETON
int cUIManager::GetActivePageCount() const { return 0; }                               // SKELETON
int cUIManager::GetPageShownCount(cPage::ePage) const { return 0; }                    // SKELETON
bool cUIManager::IsTransitioning() const { return false; }                             // SKELETON
bool cUIManager::CanPressButton() const { return false; }                              // SKELETON
engine::Vec2 cUIManager::GetTransformSize() const { return {0, 0}; }                   // SKELETON
void cUIManager::TryDisableCamera() {}                                                 // SKELETON
bool cUIManager::BackKeyPressed() { return true; }                                     // SKELETON
