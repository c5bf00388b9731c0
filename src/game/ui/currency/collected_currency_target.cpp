#include "game/ui/currency/collected_currency_target.h"

#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cCollectedCurrencyTarget)

void cCollectedCurrencyTarget::cReactionAnimation::Describe(engine::Fields<cReactionAnimation>&) {}  // SKELETON
void cCollectedCurrencyTarget::cReactionAnimation::Execute() {}                                      // SKELETON
void cCollectedCurrencyTarget::cReactionAnimation::ProcessUpdate(float) {}                           // SKELETON
void cCollectedCurrencyTarget::cData::Describe(engine::Fields<cData>&) {}                            // SKELETON
void cCollectedCurrencyTarget::Describe(engine::Fields<cCollectedCurrencyTarget>&) {}                // SKELETON
void cCollectedCurrencyTarget::OnAwake() {}                                                          // SKELETON
void cCollectedCurrencyTarget::OnCreate() {}                                                         // SKELETON
void cCollectedCurrencyTarget::OnFrame() {}                                                          // SKELETON
