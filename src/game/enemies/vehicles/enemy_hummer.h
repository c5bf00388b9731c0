// The armed jeep: it drives straight at its target (across the view in a
// convoy), rams what it meets, and rolls over sideways when destroyed. The
// jeep's own gun is scenery; it fires nothing itself.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/vehicles/ground_vehicle.h"

namespace engine {
class CapsuleCollider;
}

class cEnemyHummer : public cGroundVehicle {
    ENGINE_COMPONENT(cEnemyHummer)
public:
    static void Describe(engine::Fields<cEnemyHummer>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;

protected:
    void OnStep() override;

    engine::Ref<engine::CapsuleCollider> m_Collider;
    float m_ConvoySpeed = 0;
};
