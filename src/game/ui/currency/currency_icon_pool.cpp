#include "game/ui/currency/currency_icon_pool.h"

#include "engine/content/templates.h"
#include "game/ui/currency/collected_currency.h"

ENGINE_REGISTER_COMPONENT(cCurrencyIconPool)

void cCurrencyIconPool::cCurrencyDefinition::Describe(engine::Fields<cCurrencyDefinition>&) {}               // SKELETON
void cCurrencyIconPool::Describe(engine::Fields<cCurrencyIconPool>&) {}                                      // SKELETON
void cCurrencyIconPool::OnAwake() {}                                                                         // SKELETON
void cCurrencyIconPool::SpawnCollectables(Enums::eCurrency, eTarget, int, engine::Vec3, bool, bool) {}       // SKELETON
void cCurrencyIconPool::SpawnCollectablesUI(Enums::eCurrency, eTarget, int, engine::Vec3, bool, bool) {}     // SKELETON
void cCurrencyIconPool::SpawnCollectablesWorld(Enums::eCurrency, eTarget, int, engine::Vec3, bool, bool) {}  // SKELETON
void cCurrencyIconPool::RegisterTarget(cCollectedCurrencyTarget*) {}                                         // SKELETON
cCollectedCurrencyTarget* cCurrencyIconPool::TryGetTarget(eTarget) const { return nullptr; }                 // SKELETON
const cCurrencyIconPool::cCurrencyDefinition* cCurrencyIconPool::GetData(Enums::eCurrency) const {
    return nullptr;  // SKELETON
}
cCollectedCurrency* cCurrencyIconPool::GetFromPool() { return nullptr; }  // SKELETON
void cCurrencyIconPool::CreatePooledObject() {}                           // SKELETON
void cCurrencyIconPool::ReturnToPool(cCollectedCurrency*) {}              // SKELETON
void cCurrencyIconPool::ArriveAll() {}                                    // SKELETON
