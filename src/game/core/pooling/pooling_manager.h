// The enemy pools, one per enemy kind, in the order content lists them.
#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/enemy_type.h"

class cObjectPool;

class cPoolingManager : public engine::Component {
    ENGINE_COMPONENT(cPoolingManager)
public:
    static void Describe(engine::Fields<cPoolingManager>& fields);

    // Null for COUNT and any other value without a pool.
    static cObjectPool* GetEnemyPool(Enums::eEnemyType enemyType);
    cObjectPool* Pool(Enums::eEnemyType enemyType) const;
    // Takes every tracked enemy off the field.
    void CleanUp();

    engine::Ref<cObjectPool> EnemyBasic, EnemyBig, EnemyFast, EnemyTank, EnemyPlane, EnemyParatrooper, EnemyShooter,
        EnemyShooterDrone, EnemyRocketLauncher, EnemyHelicopter, EnemyHummer, EnemyGunner, EnemyTroopTruck, BossTank,
        BossHelicopter, BossPlane, BossAirFightHelicopter, EnemyMotorcycle, EnemyCar;

private:
    void OnCreate() override;
};
