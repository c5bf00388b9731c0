#include "game/player/helpers/drone_helper.h"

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

ENGINE_REGISTER_COMPONENT(cDroneHelper)

void cDroneHelper::Describe(engine::Fields<cDroneHelper>& fields) {
    fields.Extends<cHelperUnit>();
    fields.Add("DroneType", &cDroneHelper::DroneType);
}

void cDroneHelper::Setup() {
    // SKELETON
}

bool cDroneHelper::IsFiringTargetOnLineOfSight() const { return false; }  // SKELETON

void cDroneHelper::OnExitState(Enums::eUnitState state) { cHelperUnit::OnExitState(state); }  // SKELETON

void cDroneHelper::ProcessState(Enums::eUnitState state) { cHelperUnit::ProcessState(state); }  // SKELETON

IFiringTarget* cDroneHelper::GetFiringTarget() { return nullptr; }  // SKELETON

void cDroneHelper::AttackFiringTarget() {
    // SKELETON
}

void cDroneHelper::Bob(float) {}
