// The base of a base-assault level, taken floor by floor from the air. Once
// the level has loaded it opens the top floor; each time a floor's
// structures are all down and no enemy is left, it opens the one below and
// moves the helicopter's loop above it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cObstacleGenerator;
class cHelicopterPath;
namespace engine {
template <typename T>
class Fields;
}

class cEnemyBase : public engine::Component {
    ENGINE_COMPONENT(cEnemyBase)
public:
    static void Describe(engine::Fields<cEnemyBase>& fields);

    void ActivateFloor(int index, bool initial);
    // Share of the floors cleared, 0 to 1.
    float Progress() const;
    // The loading state became COMPLETE: make every floor's set and open the top one.
    void PrepareFloors();
    // The per-frame check, apart so that it can run without the HUD.
    void UpdateFloors(int enemiesLeft);

    std::vector<engine::Ref<cObstacleGenerator>> m_ObstaclesSteps;  // last entry: top floor
    engine::Ref<cHelicopterPath> m_HelicopterPath;
    int m_CurrentFloorIndex = -1;  // -1 once every floor is cleared

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    int m_LoadingListener = -1;
};
