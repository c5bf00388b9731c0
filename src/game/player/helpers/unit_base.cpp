/*
 * Drives a unit through its states by passing the engine's callbacks on to virtual hooks. Creation
 * runs Setup, the start enters SPAWNED, and each frame and physics step goes to the handler for
 * the current state until RemoveSelf shuts all of that off.
 */
#include "game/player/helpers/unit_base.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

ENGINE_REGISTER_COMPONENT(cUnitBase)

void cUnitBase::Describe(engine::Fields<cUnitBase>& fields) {
    fields.Add("m_Animator", &cUnitBase::m_Animator);
    fields.Add("m_Cooldown", &cUnitBase::m_Cooldown);
    fields.Add("logFsm", &cUnitBase::logFsm);
}

void cUnitBase::OnCreate() { Setup(); }

void cUnitBase::OnStart() {
    // Setup runs at creation and may already have called RemoveSelf, so the start has to check
    // too.
    if (!m_Removed) ProcessStart();
}

void cUnitBase::OnFrame() {
    if (!m_Removed) ProcessState(m_CurState);
}

void cUnitBase::OnStep() {
    if (!m_Removed) ProcessStatePhysics(m_CurState);
}

void cUnitBase::RemoveSelf() {
    m_Removed = true;
    SetEnabled(false);
    engine::Destroy(*this);
}

void cUnitBase::Setup() {
    m_CurCooldown = 0;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("Idle", false);
}

void cUnitBase::ProcessStart() { ChangeState(Enums::eUnitState::SPAWNED); }

// The exit hook runs while the old state is still current, the enter hook once the new one is.
// Changing to the same state runs both again.
void cUnitBase::ChangeState(Enums::eUnitState state) {
    OnExitState(m_CurState);
    m_CurState = state;
    OnEnterState(state);
}

void cUnitBase::OnExitState(Enums::eUnitState state) {
    if (logFsm)
        engine::log::Info("[FSM] {} on {} Exit state {}", Type().name, GetObject().Name(), engine::EnumName(state));
}

void cUnitBase::OnEnterState(Enums::eUnitState state) {
    if (logFsm)
        engine::log::Info("[FSM] {} on {} Enter state {}", Type().name, GetObject().Name(), engine::EnumName(state));
}

// Casts sideways from the component to its target interface; an empty reference gives null.
IFiringTarget* cUnitBase::FiringTarget() const { return dynamic_cast<IFiringTarget*>(m_FiringTarget.Get()); }

// A target that is not an engine component fails the cast and is stored as none.
void cUnitBase::SetFiringTarget(IFiringTarget* target) { m_FiringTarget = dynamic_cast<engine::Component*>(target); }

engine::Transform* cUnitBase::FiringTargetTransform() const {
    IFiringTarget* target = FiringTarget();
    return target ? target->FiringTransform() : nullptr;
}

bool cUnitBase::HaveFiringTarget() const {
    IFiringTarget* target = FiringTarget();
    if (!target || !target->IsAlive()) return false;
    engine::Transform* transform = target->FiringTransform();
    // A living target whose object or a parent of it is switched off does not count.
    return transform && transform->GetObject().ActiveInHierarchy();
}
