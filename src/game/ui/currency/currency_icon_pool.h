// Owns the flying currency icons and the places they fly to. A burst splits
// an amount over at most 30 icons, shows the overlay page while they fly and
// hides it once every icon is home.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/currency.h"
#include "game/ui/currency/collected_currency_target.h"
#include "game/ui/pages/page_interfaces.h"

class cCollectedCurrency;

class cCurrencyIconPool : public engine::Component, public IAwake {
    ENGINE_COMPONENT(cCurrencyIconPool)
public:
    static constexpr int INITIAL_POOL_SIZE = 30;

    struct cCurrencyDefinition {
        static void Describe(engine::Fields<cCurrencyDefinition>& fields);
        Enums::eCurrency m_Currency = Enums::eCurrency::XP;
        std::string m_Icon;  // sprite name
    };

    static void Describe(engine::Fields<cCurrencyIconPool>& fields);

    void OnAwake() override;

    using eTarget = cCollectedCurrencyTarget::eTarget;
    void SpawnCollectables(Enums::eCurrency type, eTarget targetType, int value, engine::Vec3 position,
                           bool singleSprite, bool useDelay);
    void SpawnCollectablesUI(Enums::eCurrency type, eTarget targetType, int value, engine::Vec3 position,
                             bool singleSprite, bool useDelay);
    void SpawnCollectablesWorld(Enums::eCurrency type, eTarget targetType, int value, engine::Vec3 position,
                                bool singleSprite, bool useDelay);
    void RegisterTarget(cCollectedCurrencyTarget* target);
    cCollectedCurrencyTarget* TryGetTarget(eTarget type) const;
    const cCurrencyDefinition* GetData(Enums::eCurrency currency) const;
    cCollectedCurrency* GetFromPool();
    void CreatePooledObject();
    void ReturnToPool(cCollectedCurrency* icon);
    // Lands every icon in flight at once (before a save on going to the
    // background or closing), so no share is lost.
    // Returns whether any icon was in flight.
    bool ArriveAll();

    int PoolSize() const { return m_PoolSize; }
    int FreeCount() const { return int(m_Pool.size()); }

    engine::TemplateRef m_PooledObjectPrefab;
    std::vector<cCurrencyDefinition> m_CurrencyData;

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_LifecycleListener = 0;
    std::vector<engine::Ref<cCollectedCurrency>> m_Pool;
    std::vector<engine::Ref<cCollectedCurrency>> m_All;
    int m_PoolSize = 0;
    std::vector<engine::Ref<cCollectedCurrencyTarget>> m_TargetList;
};
