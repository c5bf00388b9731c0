#include "game/ui/results/results_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cResultsScreen)

void cResultsScreen::Describe(engine::Fields<cResultsScreen>&) {}     // SKELETON
void cResultsScreen::OnAwake() {}                                     // SKELETON
void cResultsScreen::OnStartShowing() {}                              // SKELETON
bool cResultsScreen::IsHeadshotEventActive() const { return false; }  // SKELETON
bool cResultsScreen::IsInHelicopter() const { return false; }         // SKELETON
void cResultsScreen::RefreshExpPromotionLevelComplete() {}            // SKELETON
void cResultsScreen::RefreshLeaguePromotionLevelComplete() {}         // SKELETON
void cResultsScreen::RefreshExpPromotionLevelFailed() {}              // SKELETON
void cResultsScreen::RefreshLeaguePromotionLevelFailed() {}           // SKELETON
void cResultsScreen::RefreshAmmoLimit() {}                            // SKELETON
void cResultsScreen::RewardedAdsButtonPressed() {}                    // SKELETON
void cResultsScreen::DioramaRewardedAdsButtonPressed() {}             // SKELETON
void cResultsScreen::ContinueButtonPressed() {}                       // SKELETON
void cResultsScreen::Continue() {}                                    // SKELETON
void cResultsScreen::ProcessLevelComplete() {}                        // SKELETON
void cResultsScreen::ProcessLevelFailed() {}                          // SKELETON
bool cResultsScreen::CheckInput(engine::Vec2) { return false; }       // SKELETON
void cResultsScreen::ProcessInterval() {}                             // SKELETON
void cResultsScreen::OnFrame() {}                                     // SKELETON
void cResultsScreen::OnDestroy() {}                                   // SKELETON
void cResultsScreen::ShowOpening() {}                                 // SKELETON
void cResultsScreen::ShowLevelComplete() {}                           // SKELETON
void cResultsScreen::ShowLevelFailed() {}                             // SKELETON
void cResultsScreen::ShowClosing() {}                                 // SKELETON
void cResultsScreen::SetUpPerformanceCrate() {}                       // SKELETON
void cResultsScreen::UpdatePerformanceCrate(float) {}                 // SKELETON
void cResultsScreen::UpdateTapToContinue(float) {}                    // SKELETON
void cResultsScreen::OnDoubleCashVideo(bool) {}                       // SKELETON
void cResultsScreen::OnDoubleCashAndScrapVideo(bool) {}               // SKELETON
int cResultsScreen::VideoMultiplier() const { return 2; }             // SKELETON
void cResultsScreen::SendCurrencyEvent(bool, int, int, bool) {}       // SKELETON
void cResultsScreen::RegisterPoll() {}                                // SKELETON
void cResultsScreen::RemovePoll() {}                                  // SKELETON
void cResultsScreen::SetContinueButtonsActive(bool) {}                // SKELETON
