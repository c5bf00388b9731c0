#include "game/player/helpers/helper_unit.h"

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

#include "game/common/curve_field.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/helpers_manager.h"

ENGINE_REGISTER_COMPONENT(cHelperUnit)

void cHelperUnit::Describe(engine::Fields<cHelperUnit>& fields) {
    fields.Extends<cUnitBase>();
    fields.Add("m_Weapons", &cHelperUnit::m_Weapons);
}

void cHelperUnit::SetupHelper(cHelpersManager&, engine::Transform*,
                              const std::vector<engine::Ref<engine::Transform>>&) {
    // SKELETON
}

void cHelperUnit::ChooseNextMovePoint() {
    // SKELETON
}

cWeapon* cHelperUnit::GetNextWeapon() { return nullptr; }  // SKELETON

float cHelperUnit::GetDisplayDamage(int) const { return m_DisplayDamage_Base; }  // SKELETON

void cHelperUnit::OnEnterState(Enums::eUnitState state) { cUnitBase::OnEnterState(state); }  // SKELETON

void cHelperUnit::ProcessState(Enums::eUnitState) {
    // SKELETON
}

bool cHelperUnit::CheckCanAttack() { return false; }  // SKELETON

bool cHelperUnit::Move(float) { return false; }
bool cHelperUnit::PatrolCheck(float) { return false; }
void cHelperUnit::FindTarget(bool) {}
void cHelperUnit::TurnToTarget(float) {}
void cHelperUnit::Attack(float) {}
