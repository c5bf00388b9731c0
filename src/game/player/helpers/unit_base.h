// The small state machine of an allied unit: a current state with enter and
// exit hooks (and an optional log of them), and a handler per frame and per
// physics step for the state it is in. Units are firing targets too.
#pragma once

#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/common/firing_target.h"

namespace engine {
class Animator;
}

namespace Enums {
ENGINE_ENUM(eUnitState, DESPAWNED = 0, SPAWNED = 1, MOVING_TO_TARGET_POINT = 2, LOOKING_FOR_TARGET = 3,
            MOVING_TO_TARGET = 4, READY_TO_ATTACK = 5)
}  // namespace Enums

class cUnitBase : public engine::Component, public IFiringTarget {
    ENGINE_COMPONENT(cUnitBase)
public:
    static void Describe(engine::Fields<cUnitBase>& fields);

    // IFiringTarget
    bool IsAlive() override = 0;
    engine::Transform* FiringTransform() override { return &GetTransform(); }

    virtual void Setup();
    virtual void ProcessStart();
    void ChangeState(Enums::eUnitState state);

    engine::Transform* FiringTargetTransform() const;
    bool HaveFiringTarget() const;
    Enums::eUnitState CurState() const { return m_CurState; }
    float CurCooldown() const { return m_CurCooldown; }

    engine::Ref<engine::Animator> m_Animator;
    float m_Cooldown = 1;
    bool logFsm = false;

protected:
    virtual void OnExitState(Enums::eUnitState state);
    virtual void OnEnterState(Enums::eUnitState state);
    virtual void ProcessState(Enums::eUnitState state) = 0;
    virtual void ProcessStatePhysics(Enums::eUnitState state) = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    // Takes the unit's own component off; it does nothing from then on.
    void RemoveSelf();

    // Held weakly: a destroyed target simply reads as none.
    engine::Ref<engine::Component> m_FiringTarget;
    IFiringTarget* FiringTarget() const;
    void SetFiringTarget(IFiringTarget* target);
    float m_CurCooldown = 0;

private:
    Enums::eUnitState m_CurState = Enums::eUnitState::DESPAWNED;
    bool m_Removed = false;
};
