/*
 * Keeps a stock of currency icons and turns an earned amount into a swarm of them flying to a
 * registered target. SpawnCollectables splits the amount into shares and launches one icon for
 * each; the icons credit their shares on landing and come back through ReturnToPool. Where no icon
 * can fly, the amount is credited at once instead. The pool also listens for the game going to the
 * background, so that shares in flight are landed and saved.
 */
#include "game/ui/currency/currency_icon_pool.h"

#include "engine/canvas/canvas_system.h"
#include "engine/content/templates.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/ui/currency/collected_currency.h"
#include "game/ui/pages/ui_manager.h"

ENGINE_REGISTER_COMPONENT(cCurrencyIconPool)

void cCurrencyIconPool::cCurrencyDefinition::Describe(engine::Fields<cCurrencyDefinition>& fields) {
    fields.Add("m_Currency", &cCurrencyDefinition::m_Currency);
    fields.Add("m_Icon", &cCurrencyDefinition::m_Icon);
}

void cCurrencyIconPool::Describe(engine::Fields<cCurrencyIconPool>& fields) {
    fields.Add("m_PooledObjectPrefab", &cCurrencyIconPool::m_PooledObjectPrefab).Required();
    fields.Add("m_CurrencyData", &cCurrencyIconPool::m_CurrencyData).Required();
}

void cCurrencyIconPool::OnAwake() {
    Core::CurrencyIconPool = this;
    // Creation can fail without raising m_PoolSize, so the loop compares the count before and
    // after; otherwise a bad template would keep it running forever.
    while (m_PoolSize < INITIAL_POOL_SIZE) {
        int before = m_PoolSize;
        CreatePooledObject();
        if (m_PoolSize == before) break;  // no template: nothing to pool
    }
}

void cCurrencyIconPool::CreatePooledObject() {
    engine::Object* made = engine::Instantiate(m_PooledObjectPrefab, &GetTransform());
    auto* icon = made ? made->GetComponent<cCollectedCurrency>() : nullptr;
    if (!icon) {
        Core::LogError("The currency icon template has no cCollectedCurrency", this);
        return;
    }
    made->SetActive(false);
    // m_Pool holds the idle icons, while m_All keeps each one ever made so that those in flight
    // can be found too. m_PoolSize counts the icons made, not the idle ones.
    m_Pool.emplace_back(icon);
    m_All.emplace_back(icon);
    m_PoolSize++;
}

// An empty pool grows by one icon, so a burst larger than the stock still flies. References whose
// icon no longer exists are dropped and the search goes on. Null comes back only when a new icon
// can't be made.
cCollectedCurrency* cCurrencyIconPool::GetFromPool() {
    while (true) {
        if (m_Pool.empty()) {
            int before = m_PoolSize;
            CreatePooledObject();
            if (m_PoolSize == before) return nullptr;
        }
        cCollectedCurrency* icon = m_Pool.back().Get();
        m_Pool.pop_back();
        if (icon) return icon;
    }
}

void cCurrencyIconPool::ReturnToPool(cCollectedCurrency* icon) {
    if (!icon) return;
    icon->GetObject().SetActive(false);
    m_Pool.emplace_back(icon);
    // As many idle icons as were ever made means that none is still flying, so the page can close.
    // This relies on each icon being returned once per flight; a second return would upset the
    // count.
    if (int(m_Pool.size()) == m_PoolSize)
        if (auto* ui = Core::UIManager.Get()) ui->HidePage(cPage::ePage::COLLECTED_CURRENCY_SCREEN);
}

void cCurrencyIconPool::RegisterTarget(cCollectedCurrencyTarget* target) { m_TargetList.emplace_back(target); }

cCollectedCurrencyTarget* cCurrencyIconPool::TryGetTarget(eTarget type) const {
    // The first live target of the type in order of registration wins. Entries whose target is
    // gone are skipped, not removed.
    for (const auto& entry : m_TargetList)
        if (auto* target = entry.Get(); target && target->m_Data.m_Type == type) return target;
    return nullptr;
}

const cCurrencyIconPool::cCurrencyDefinition* cCurrencyIconPool::GetData(Enums::eCurrency currency) const {
    for (const auto& definition : m_CurrencyData)
        if (definition.m_Currency == currency) return &definition;
    Core::LogError("Unable get currency data for " + std::string(engine::EnumName(currency)), this);
    return nullptr;
}

// The shares always add up to value: at most 30 icons, the last one also
// carrying the remainder.
void cCurrencyIconPool::SpawnCollectables(Enums::eCurrency type, eTarget targetType, int value, engine::Vec3 position,
                                          bool singleSprite, bool useDelay) {
    // The two early exits below credit the whole amount straight away, so a missing icon
    // definition or target costs the player the animation but not the currency.
    auto* save = Core::SaveDataManager.Get();
    const cCurrencyDefinition* definition = GetData(type);
    if (!definition) {
        if (save) save->AddCurrency(type, value);
        return;
    }
    cCollectedCurrencyTarget* target = TryGetTarget(targetType);
    if (!target) {
        if (save) save->AddCurrency(type, value);
        Core::LogError("Unable to find currency target: " + std::string(engine::EnumName(targetType)) +
                           " for currency: " + std::string(engine::EnumName(type)),
                       this);
        return;
    }
    if (auto* ui = Core::UIManager.Get()) ui->ShowPage(cPage::ePage::COLLECTED_CURRENCY_SCREEN, true);
    std::vector<int> shares;
    if (singleSprite) {
        shares.push_back(value);
    } else if (value < INITIAL_POOL_SIZE) {
        // Small amounts fly as single units: 7 gives seven icons worth 1 each. Zero or a negative
        // value gives none, the clamp keeping the size from wrapping round to a huge number.
        shares.assign(size_t(std::max(value, 0)), 1);
    } else {
        // With 30 icons, a value of 100 gives each a share of 3 and a remainder of 10, so 29 icons
        // carry 3 and the last carries 13, which makes 100 again.
        shares.assign(INITIAL_POOL_SIZE, value / INITIAL_POOL_SIZE);
        shares.back() += value % INITIAL_POOL_SIZE;
    }
    for (int share : shares) {
        cCollectedCurrency* icon = GetFromPool();
        if (!icon) {  // no template: credit what cannot fly
            // Only this share is credited here; the icons already launched pay their own when they
            // land.
            if (save) save->AddCurrency(type, share);
            continue;
        }
        icon->Initialise(type, target, definition->m_Icon, share, position, useDelay);
    }
}

void cCurrencyIconPool::SpawnCollectablesUI(Enums::eCurrency type, eTarget targetType, int value, engine::Vec3 position,
                                            bool singleSprite, bool useDelay) {
    // The position is passed on as it is, so callers give it in the same screen space that the
    // world variant projects to.
    SpawnCollectables(type, targetType, value, position, singleSprite, useDelay);
}

void cCurrencyIconPool::SpawnCollectablesWorld(Enums::eCurrency type, eTarget targetType, int value,
                                               engine::Vec3 position, bool singleSprite, bool useDelay) {
    auto* cameras = Core::CameraManager.Get();
    engine::Camera* camera = cameras ? cameras->GetCamera() : nullptr;
    engine::IVec2 screen = engine::CanvasSystem::Of(engine::World::Current()).ScreenSize();
    // Projects the world position to screen pixels; the depth is dropped below, as the icons move
    // on a flat canvas. Without a camera the world x and y are used unprojected, so the currency
    // still spawns and is paid.
    engine::Vec3 point = camera ? camera->WorldToScreen(position, screen) : position;
    SpawnCollectables(type, targetType, value, {point.x, point.y, 0}, singleSprite, useDelay);
}

// Banked experience and league experience are credited only on arrival; a
// game left in mid-flight would lose them, so they land before the save.
bool cCurrencyIconPool::ArriveAll() {
    bool any = false;
    // Goes through m_All because flying icons aren't in m_Pool. Landing an icon appends to m_Pool
    // only, so the list being walked doesn't change underneath the loop.
    for (auto& entry : m_All) {
        auto* icon = entry.Get();
        if (!icon || !icon->GetObject().ActiveSelf()) continue;
        icon->ArriveNow();
        any = true;
    }
    // Tells the caller whether anything landed, so that it saves again only when there is
    // something new to store.
    return any;
}

// Whichever listener runs first, the save taken on going to the background
// includes every share in flight: land them, then save again.
void cCurrencyIconPool::OnCreate() {
    // The listener holds a reference that it checks on each call instead of a bare this pointer,
    // so a call after the pool is gone does nothing.
    engine::Ref<cCurrencyIconPool> self(this);
    m_LifecycleListener = engine::lifecycle::AddListener([self](bool background) {
        auto* pool = self.Get();
        // The order matters: ArriveAll has side effects and must run only when the game goes to
        // the background, not when it comes back.
        if (!background || !pool || !pool->ArriveAll()) return;
        if (auto* save = Core::SaveDataManager.Get()) save->SaveGame();
    });
}

void cCurrencyIconPool::OnDestroy() {
    if (m_LifecycleListener) engine::lifecycle::RemoveListener(m_LifecycleListener);
}
