// One floor of an enemy base: it makes the floor's set of destructible
// structures, hides it until the floor opens, and tells when all of them
// are down. Opening the floor drops its outer wall and clears its fog.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cStage;
class cStageData;
class cStructure;
namespace engine {
class Object;
class ParticleSystem;
template <typename T>
class Fields;
}  // namespace engine

class cObstacleGenerator : public engine::Component {
    ENGINE_COMPONENT(cObstacleGenerator)
public:
    static void Describe(engine::Fields<cObstacleGenerator>& fields);

    void GenerateObstacle();
    void DestroyExteriorWalls();
    bool CheckIfObstacleIsDestroyed() const;
    engine::Object* Obstacle() const { return m_Obstacle.Get(); }
    bool IsObstacleDestroyed() const { return m_IsObstacleDestroyed; }
    // A structure of this floor fell.
    void StructureDestroyed() { m_IsObstacleDestroyed = CheckIfObstacleIsDestroyed(); }

    engine::Ref<engine::Object> m_DestroyableWall;
    engine::Ref<engine::ParticleSystem> m_FogFx;
    engine::Ref<cStage> m_Stage;
    std::shared_ptr<cStageData> m_StageData;
    std::vector<engine::Ref<cStructure>> m_Structures;

private:
    void OnCreate() override;

    engine::Ref<engine::Object> m_Obstacle;
    bool m_IsObstacleDestroyed = false;
};
