#include "game/ui/hud/gameplay_screen.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "game/ui/hud/offscreen_indicator_ui.h"

ENGINE_REGISTER_COMPONENT(cGameplayScreen)

void cGameplayScreen::Describe(engine::Fields<cGameplayScreen>&) {}  // SKELETON

void cGameplayScreen::cIndicatorsGroup::Initialise(cOffscreenIndicatorUI*) {}                 // SKELETON
void cGameplayScreen::cIndicatorsGroup::PushAvailable(cOffscreenIndicatorUI*) {}              // SKELETON
cOffscreenIndicatorUI* cGameplayScreen::cIndicatorsGroup::PopAvailable() { return nullptr; }  // SKELETON

void cGameplayScreen::OnAwake() {}                                        // SKELETON
void cGameplayScreen::OnStartShowing() {}                                 // SKELETON
void cGameplayScreen::LevelStart() {}                                     // SKELETON
void cGameplayScreen::Revive() {}                                         // SKELETON
void cGameplayScreen::LevelEnd() {}                                       // SKELETON
void cGameplayScreen::OnMissionInfoComplete() {}                          // SKELETON
void cGameplayScreen::SetProgressBar(float) {}                            // SKELETON
void cGameplayScreen::SetHPBar(float) {}                                  // SKELETON
void cGameplayScreen::RefreshAmmoText(int) {}                             // SKELETON
void cGameplayScreen::RefreshAmmoLimitText(int, int) {}                   // SKELETON
void cGameplayScreen::AmmoButtonPressed() {}                              // SKELETON
void cGameplayScreen::SetAmmoLimitProgressStart(float) {}                 // SKELETON
void cGameplayScreen::MoveBetweenStages(float, float) {}                  // SKELETON
void cGameplayScreen::RefillButtonPressed() {}                            // SKELETON
void cGameplayScreen::SetCrosshairActive(bool, bool) {}                   // SKELETON
void cGameplayScreen::EnableScope(bool) {}                                // SKELETON
void cGameplayScreen::SetHand(bool) {}                                    // SKELETON
void cGameplayScreen::SetHand(engine::Vec2, bool) {}                      // SKELETON
void cGameplayScreen::DisableFTUEHand() {}                                // SKELETON
void cGameplayScreen::SetPauseButtonEnabled(bool) {}                      // SKELETON
void cGameplayScreen::SetAmbientActive(bool) {}                           // SKELETON
void cGameplayScreen::RefreshSecondaryAttackProgress(float) {}            // SKELETON
void cGameplayScreen::ShowSpecialBulletsIcon(const std::string&) {}       // SKELETON
void cGameplayScreen::ShowHardPathIndicator() {}                          // SKELETON
void cGameplayScreen::ShowHitOverlay(const engine::Transform*) {}         // SKELETON
void cGameplayScreen::TargetHit() {}                                      // SKELETON
void cGameplayScreen::SquashCrosshair() {}                                // SKELETON
void cGameplayScreen::ShowSpecialWaveWarning(Enums::eSpecialWaveType) {}  // SKELETON
void cGameplayScreen::DisableSpecialWaveHolder() {}                       // SKELETON
void cGameplayScreen::AddKillHeadshot(int) {}                             // SKELETON
void cGameplayScreen::SetWaveDebugText(const std::string&) {}             // SKELETON
void cGameplayScreen::RegisterIndicator(IOffscreenIndicator*) {}          // SKELETON
void cGameplayScreen::ReuseIndicator(cOffscreenIndicatorUI*) {}           // SKELETON

void cGameplayScreen::OnActivate() {}              // SKELETON
void cGameplayScreen::OnFrame() {}                 // SKELETON
void cGameplayScreen::UpdateHitFeedback(float) {}  // SKELETON
void cGameplayScreen::UpdateHPTrail(float) {}      // SKELETON
void cGameplayScreen::UpdateScope(float) {}        // SKELETON
void cGameplayScreen::UpdateLowHealth(float) {}    // SKELETON
void cGameplayScreen::UpdateRefill(float) {}       // SKELETON
void cGameplayScreen::ShowLevelBars() {}           // SKELETON
void cGameplayScreen::ClearHitFeedback() {}        // SKELETON
