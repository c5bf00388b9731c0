#include "game/ui/currency/collected_currency.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/templates.h"
#include "game/ui/currency/collected_currency_target.h"

ENGINE_REGISTER_COMPONENT(cCollectedCurrency)

void cCollectedCurrency::cSizeSetup::Describe(engine::Fields<cSizeSetup>&) {}  // SKELETON
void cCollectedCurrency::Describe(engine::Fields<cCollectedCurrency>&) {}      // SKELETON
void cCollectedCurrency::Initialise(Enums::eCurrency, cCollectedCurrencyTarget*, const std::string&, int, engine::Vec3,
                                    bool) {}  // SKELETON
const cCollectedCurrency::cSizeSetup& cCollectedCurrency::GetSetup(Enums::eCurrency) const {
    static const cSizeSetup none;  // SKELETON
    return none;
}
void cCollectedCurrency::ArriveNow() {}  // SKELETON
void cCollectedCurrency::OnCreate() {}   // SKELETON
void cCollectedCurrency::OnFrame() {}    // SKELETON
void cCollectedCurrency::Arrive() {}     // SKELETON
