/*
 * Maps each enemy kind to its pool through two tables of member pointers. kFieldOrder drives the
 * content fields and the clean-up, while kByType turns an enum value into a pool. OnCreate
 * publishes the manager in Core::Pooling, and the static GetEnemyPool works only after that. The
 * pools themselves are separate components that this one merely refers to.
 */
#include "game/core/pooling/pooling_manager.h"

#include "engine/content/templates.h"
#include "game/core/core.h"
#include "game/core/pooling/object_pool.h"

ENGINE_REGISTER_COMPONENT(cPoolingManager)

namespace {
using Pools = engine::Ref<cObjectPool> cPoolingManager::*;
// In field order, which is also the clean-up order.
constexpr Pools kFieldOrder[] = {
    &cPoolingManager::EnemyBasic,
    &cPoolingManager::EnemyBig,
    &cPoolingManager::EnemyFast,
    &cPoolingManager::EnemyTank,
    &cPoolingManager::EnemyPlane,
    &cPoolingManager::EnemyParatrooper,
    &cPoolingManager::EnemyShooter,
    &cPoolingManager::EnemyShooterDrone,
    &cPoolingManager::EnemyRocketLauncher,
    &cPoolingManager::EnemyHelicopter,
    &cPoolingManager::EnemyHummer,
    &cPoolingManager::EnemyGunner,
    &cPoolingManager::EnemyTroopTruck,
    &cPoolingManager::BossTank,
    &cPoolingManager::BossHelicopter,
    &cPoolingManager::BossPlane,
    &cPoolingManager::BossAirFightHelicopter,
    &cPoolingManager::EnemyMotorcycle,
    &cPoolingManager::EnemyCar,
};
// Indexed by eEnemyType.
constexpr Pools kByType[] = {
    &cPoolingManager::EnemyBasic,
    &cPoolingManager::EnemyBig,
    &cPoolingManager::EnemyFast,
    &cPoolingManager::EnemyHelicopter,
    &cPoolingManager::EnemyTank,
    &cPoolingManager::EnemyPlane,
    &cPoolingManager::EnemyRocketLauncher,
    &cPoolingManager::EnemyParatrooper,
    &cPoolingManager::EnemyShooter,
    &cPoolingManager::EnemyShooterDrone,
    &cPoolingManager::EnemyHummer,
    &cPoolingManager::BossTank,
    &cPoolingManager::EnemyGunner,
    &cPoolingManager::BossHelicopter,
    &cPoolingManager::BossPlane,
    &cPoolingManager::EnemyTroopTruck,
    &cPoolingManager::BossAirFightHelicopter,
    &cPoolingManager::EnemyMotorcycle,
    &cPoolingManager::EnemyCar,
};
// A new enemy kind without a row here stops the build. Only the length is checked, not the order:
// index 3 is EnemyHelicopter here but EnemyTank in kFieldOrder, so a row in the wrong place would
// compile and return another kind's pool.
static_assert(std::size(kByType) == size_t(Enums::eEnemyType::COUNT));
// Keeps a new kind from being left out of the content fields and of CleanUp.
static_assert(std::size(kFieldOrder) == size_t(Enums::eEnemyType::COUNT));
}  // namespace

void cPoolingManager::Describe(engine::Fields<cPoolingManager>& fields) {
    // Paired with kFieldOrder by position, so names[3], "EnemyTank", must match kFieldOrder[3]. No
    // assert covers this list: a new kind needs its name at the same place in both, and a shorter
    // list would be read past its end.
    const char* names[] = {"EnemyBasic",
                           "EnemyBig",
                           "EnemyFast",
                           "EnemyTank",
                           "EnemyPlane",
                           "EnemyParatrooper",
                           "EnemyShooter",
                           "EnemyShooterDrone",
                           "EnemyRocketLauncher",
                           "EnemyHelicopter",
                           "EnemyHummer",
                           "EnemyGunner",
                           "EnemyTroopTruck",
                           "BossTank",
                           "BossHelicopter",
                           "BossPlane",
                           "BossAirFightHelicopter",
                           "EnemyMotorcycle",
                           "EnemyCar"};
    for (size_t i = 0; i < std::size(kFieldOrder); ++i) fields.Add(names[i], kFieldOrder[i]);
}

void cPoolingManager::OnCreate() { Core::Pooling = engine::Ref<cPoolingManager>(this); }

// The range test must come before the table lookup. COUNT equals the table's size, so it gives
// null, as do negative values and a kind whose reference is unset.
cObjectPool* cPoolingManager::Pool(Enums::eEnemyType enemyType) const {
    const int index = int(enemyType);
    if (index < 0 || index >= int(std::size(kByType))) return nullptr;
    return (this->*kByType[index]).Get();
}

// Null stands both for no manager and for no pool, so callers need a single test.
cObjectPool* cPoolingManager::GetEnemyPool(Enums::eEnemyType enemyType) {
    const cPoolingManager* manager = Core::Pooling.Get();
    return manager ? manager->Pool(enemyType) : nullptr;
}

// Unset references are skipped, and PullAll does nothing for a pool without tracking.
void cPoolingManager::CleanUp() {
    for (const Pools pool : kFieldOrder)
        if (cObjectPool* live = (this->*pool).Get()) live->PullAll();
}
