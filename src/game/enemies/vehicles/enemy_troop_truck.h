// The troop truck: it seats one rifleman per seat, drives to its target and
// parks there while they fire. Destroyed, it throws them off and kills them;
// when it leaves the field its living riders leave with it.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/vehicles/ground_vehicle.h"

namespace engine {
class CapsuleCollider;
}
class cEnemyShooter;

class cEnemyTroopTruck : public cGroundVehicle {
    ENGINE_COMPONENT(cEnemyTroopTruck)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cEnemyTroopTruck>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Death() override;
    cDecal* GetDecal() override;

    // Forgets a rider that left this truck (killed, pooled or reused).
    void ReleaseShooter(cEnemyShooter& shooter);
    bool Parked() const;

    std::vector<engine::Ref<engine::Transform>> m_ShooterHolders;  // seats, in order
    std::vector<engine::Ref<cEnemyShooter>> m_Shooters;            // riders, one per seat

protected:
    void EnableHullColliders() override;
    void OnCreate() override;
    void OnStep() override;

    void SeatRiders();
    void ThrowOffRiders();
    void DespawnRiders();

    std::vector<engine::Ref<engine::CapsuleCollider>> m_Colliders;
    int m_SplitPaths_HardPathHP = 0;
};
