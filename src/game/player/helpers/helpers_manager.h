// Each stage's keeper of the allied helpers. It sorts the stage's live
// enemies into target lists by kind, from which the crew member and the
// drone pick random targets, and once the player stands still on a newly
// active stage it shows the equipped crew member and makes the drone.
#pragma once

#include <map>
#include <vector>

#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/level_type.h"
#include "game/core/time_receivers.h"

class cEnemy;

namespace Enums {
ENGINE_ENUM(eHelperType, SOLDIER = 0, DRONE = 1, MELEE = 2)
}  // namespace Enums

class cHelpersManager : public engine::Component, public IUpdateIntervals {
    ENGINE_COMPONENT(cHelpersManager)
public:
    // One of the stage's helper entries: which units it makes, in which
    // level types, where they appear and the points they move between.
    struct HelperParams {
        static void Describe(engine::Fields<HelperParams>& fields);
        Enums::eHelperType type = Enums::eHelperType::DRONE;
        std::vector<Enums::eLevelType> levelTypes;
        std::vector<engine::TemplateRef> helperUnits;
        engine::Ref<engine::Transform> spawnPoint;
        std::vector<engine::Ref<engine::Transform>> targetPoints;
    };

    static void Describe(engine::Fields<cHelpersManager>& fields);

    void RegisterEnemy(cEnemy& enemy);
    void RemoveEnemy(cEnemy& enemy);
    cEnemy* TryGetRandomGroundTarget() const;
    cEnemy* TryGetRandomAirTarget() const;
    cEnemy* TryGetRandomVehicleTarget() const;
    cEnemy* TryGetRandomSoldierTarget() const;
    cEnemy* TryGetRandomDroneTarget() const;

    void Activate();
    void Deactivate(bool clearEnemyData);

    // IUpdateIntervals
    void ProcessInterval() override;
    float GetInterval() override { return 0.1f; }
    void RemovedFromIntervals() override {}

    engine::Object* SpawnedHelper(Enums::eHelperType type) const;
    const std::vector<engine::Ref<cEnemy>>& GroundEnemies() const { return m_GroundEnemies; }
    const std::vector<engine::Ref<cEnemy>>& AirEnemies() const { return m_AirEnemies; }
    const std::vector<engine::Ref<cEnemy>>& VehicleEnemies() const { return m_VehicleEnemies; }
    const std::vector<engine::Ref<cEnemy>>& SoldierEnemies() const { return m_soldierEnemies; }
    const std::vector<engine::Ref<cEnemy>>& DroneEnemies() const { return m_droneEnemies; }

    std::vector<HelperParams> helpers;
    engine::Ref<engine::Object> m_HelperRifle;
    engine::Ref<engine::Object> m_HelperAntiAir;
    engine::Ref<engine::Object> m_HelperExplosive;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ConfigureCrew();
    void SpawnDrones();
    void LeaveIntervals();

    std::map<Enums::eHelperType, engine::Ref<engine::Object>> spawnedHelpers;
    // Entries are matched by the enemy's spawn id on removal: an enemy back
    // in its pool may already have been reused.
    std::vector<engine::Ref<cEnemy>> m_GroundEnemies;
    std::vector<engine::Ref<cEnemy>> m_AirEnemies;
    std::vector<engine::Ref<cEnemy>> m_VehicleEnemies;
    std::vector<engine::Ref<cEnemy>> m_soldierEnemies;
    std::vector<engine::Ref<cEnemy>> m_droneEnemies;
    std::vector<int> m_GroundIds, m_AirIds, m_VehicleIds, m_SoldierIds, m_DroneIds;
    bool m_Registered = false;
};
