#include "game/player/helpers/unit_base.h"

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/helpers_manager.h"
#include "game/player/pickups/parachute.h"

#include "engine/animation/animator.h"

ENGINE_REGISTER_COMPONENT(cUnitBase)

void cUnitBase::Describe(engine::Fields<cUnitBase>& fields) {
    fields.Add("m_Animator", &cUnitBase::m_Animator);
    fields.Add("m_Cooldown", &cUnitBase::m_Cooldown);
    fields.Add("logFsm", &cUnitBase::logFsm);
}

void cUnitBase::Setup() {
    // SKELETON
}

void cUnitBase::ProcessStart() { ChangeState(Enums::eUnitState::SPAWNED); }

void cUnitBase::ChangeState(Enums::eUnitState state) {
    OnExitState(m_CurState);
    m_CurState = state;
    OnEnterState(state);
}

engine::Transform* cUnitBase::FiringTargetTransform() const { return nullptr; }  // SKELETON
bool cUnitBase::HaveFiringTarget() const { return false; }                       // SKELETON

void cUnitBase::OnExitState(Enums::eUnitState) {}   // SKELETON
void cUnitBase::OnEnterState(Enums::eUnitState) {}  // SKELETON

void cUnitBase::OnCreate() {
    // SKELETON
}

void cUnitBase::OnStart() {
    // SKELETON
}

void cUnitBase::OnFrame() {
    // SKELETON
}

void cUnitBase::OnStep() {
    // SKELETON
}

IFiringTarget* cUnitBase::FiringTarget() const { return nullptr; }  // SKELETON
