// The rifleman: he walks in like a foot soldier and, once level with his
// target and within range of the player with a clear line, crouches, lights
// his outline and fires aimed shots. Losing sight, he stands and walks on.
// Riflemen also ride troop trucks, firing whenever they see the player.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "game/enemies/soldiers/foot_soldier.h"

class cOutlineEffect;
class cEnemyTroopTruck;

class cEnemyShooter : public cFootSoldier {
    ENGINE_COMPONENT(cEnemyShooter)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cEnemyShooter>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void MoveBackToPool() override;
    void Death() override;

    bool HasLOStoPlayer();
    void EnableOutline(bool enable);
    // Takes him off his truck's seat and forgets the truck.
    void LeaveTruck();

    bool Attacking() const { return m_Attacking; }
    bool Registered() const { return m_Registered; }
    float AttackTimer() const { return m_AttackTimer; }
    float AttackAccuracy() const { return m_AttackAccuracy; }

    engine::Ref<cEnemyTroopTruck> m_TroopTruck;  // set by the truck before it spawns him
    float m_AttackingRange = 30;
    std::vector<int> m_AttackingLOSBlockingLayers;  // what blocks his sight
    engine::Vec2 m_FireRate{1, 1};                  // shots per second, lowest and highest
    int m_Damage = 1;
    float m_AttackAccuracy = 0;

protected:
    void OnStep() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void ResetAnimator() override;
    void ApplyHarderDifficulty() override;
    bool UsesConvoySpeed() const override { return false; }

    void StartAttacking();
    void StopAttacking();
    void SetCrouched(bool crouched);
    void Unregister();
    void FireAtPlayer();
    bool StartsAttacking();

    engine::Ref<cOutlineEffect> m_Outline;
    bool m_Attacking = false;
    bool m_Registered = false;
    float m_AttackTimer = 0;
    engine::Curve m_AttackAccuracyCurve;
    engine::SceneHit m_Hit;
};
