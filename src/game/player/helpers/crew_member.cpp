#include "game/player/helpers/crew_member.h"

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
#include "game/common/curve_field.h"
#include "game/enemies/enemy.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/helpers_manager.h"

ENGINE_REGISTER_COMPONENT(cHelper)

void cHelper::Describe(engine::Fields<cHelper>& fields) {
    fields.Add("m_Type", &cHelper::m_Type);
    fields.Add("m_CrewMemberType", &cHelper::m_CrewMemberType);
    fields.Add("m_Weapon", &cHelper::m_Weapon);
}

engine::Transform* cHelper::TryGetTarget() const { return nullptr; }  // SKELETON

float cHelper::GetDisplayDamage(int) const { return m_DisplayDamage_Base; }  // SKELETON

void cHelper::ThrowGrenade() {
    // SKELETON
    m_WaitForResult = false;
}

cEnemy* cHelper::Target() const { return m_Target.Get(); }

void cHelper::OnCreate() {
    // SKELETON
}

void cHelper::OnStart() {
    // SKELETON
}

void cHelper::OnDeactivate() {
    // SKELETON
}

void cHelper::OnFrame() {
    // SKELETON
}

void cHelper::FirstActivation() {}
void cHelper::TurnToTarget(float) {}
void cHelper::Attack() {}

namespace helpers {
engine::Vec3 GrenadeThrowForce(const engine::Vec3&, const engine::Vec3&) { return {0, 0, 0}; }       // SKELETON
engine::Quat TurnTowards(const engine::Quat&, const engine::Quat& wanted, float) { return wanted; }  // SKELETON
}  // namespace helpers
