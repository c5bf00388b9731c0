#include "game/ui/currency/currency_screen.h"

#include "engine/canvas/text.h"
#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cCurrencyScreen)

void cCurrencyScreen::Describe(engine::Fields<cCurrencyScreen>&) {}  // SKELETON
void cCurrencyScreen::OnAwake() {}                                   // SKELETON
void cCurrencyScreen::ProcessInterval() {}                           // SKELETON
void cCurrencyScreen::OnCreate() {}                                  // SKELETON
void cCurrencyScreen::OnDestroy() {}                                 // SKELETON
