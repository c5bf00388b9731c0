// The machine-gunner that the boss helicopter and the boss tank seat at
// their gun when they switch to the machine gun. He only stands there,
// outlined so that the player sees whom to shoot: the boss sprays the player
// for as long as he lives. He takes hits, headshots, ice and shocks like any
// soldier.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "game/enemies/soldiers/soldier_enemy.h"

namespace engine {
class Rigidbody;
class CapsuleCollider;
}  // namespace engine

class cEnemyGunner : public cSoldierEnemy {
    ENGINE_COMPONENT(cEnemyGunner)
public:
    static void Describe(engine::Fields<cEnemyGunner>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }

    void EnableOutlines(bool enable);

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<engine::CapsuleCollider> m_Collider;
    // The renderers that light up as the target.
    std::vector<engine::Ref<engine::MeshRenderer>> m_Outlines;

protected:
    void OnStep() override {}  // he never moves by himself
    void OnFrame() override;
};
