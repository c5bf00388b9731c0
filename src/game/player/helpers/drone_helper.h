// The allied drone: it flies to one of its points, bobs there while idle and
// shoots the stage's shooter drones, else its soldiers.
#pragma once

#include "engine/base/math.h"
#include "engine/content/fields.h"
#include "game/common/drone_type.h"
#include "game/player/helpers/helper_unit.h"

class cDroneHelper : public cHelperUnit {
    ENGINE_COMPONENT(cDroneHelper)
public:
    static void Describe(engine::Fields<cDroneHelper>& fields);

    void Setup() override;
    bool IsFiringTargetOnLineOfSight() const;
    const engine::Vec3& IdlePosition() const { return idlePosition; }

    Enums::eDroneType DroneType = Enums::eDroneType::MINIGUN;
    engine::Vec2 moveValue{0.5f, 0.25f};
    engine::Vec2 moveDuration{1, 0.25f};

protected:
    void OnExitState(Enums::eUnitState state) override;
    void ProcessState(Enums::eUnitState state) override;
    IFiringTarget* GetFiringTarget() override;
    void AttackFiringTarget() override;

private:
    void Bob(float dt);

    engine::Vec3 idlePosition{0, 0, 0};
    engine::Vec2 curDuration{0, 0};
    engine::Vec2 moveMultiplier{1, 1};
    int enemyLayer = -1;
};
