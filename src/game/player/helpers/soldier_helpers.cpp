#include "game/player/helpers/soldier_helpers.h"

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

ENGINE_REGISTER_COMPONENT(cSoldierHelper)
ENGINE_REGISTER_COMPONENT(cGrenadeSoldier)
ENGINE_REGISTER_COMPONENT(cShooterSoldier)

void cSoldierHelper::Describe(engine::Fields<cSoldierHelper>& fields) {
    fields.Extends<cHelperUnit>();
    fields.Add("m_CrewMemberType", &cSoldierHelper::m_CrewMemberType);
}

void cSoldierHelper::Setup() {
    // SKELETON
}

IFiringTarget* cSoldierHelper::GetFiringTarget() { return nullptr; }  // SKELETON

void cGrenadeSoldier::Describe(engine::Fields<cGrenadeSoldier>& fields) {
    fields.Extends<cSoldierHelper>();
    fields.Add("m_LeftHand", &cGrenadeSoldier::m_LeftHand);
}

void cGrenadeSoldier::Setup() {
    // SKELETON
    m_WaitForResult = false;
}

void cGrenadeSoldier::ThrowGrenade() {
    // SKELETON
    m_WaitForResult = false;
}

bool cGrenadeSoldier::CheckCanAttack() { return !m_WaitForResult && cHelperUnit::CheckCanAttack(); }

void cGrenadeSoldier::AttackFiringTarget() {
    // SKELETON
}

void cShooterSoldier::Describe(engine::Fields<cShooterSoldier>& fields) { fields.Extends<cSoldierHelper>(); }

void cShooterSoldier::AttackFiringTarget() {
    // SKELETON
}
