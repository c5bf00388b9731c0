#include "game/player/pickups/pickup.h"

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

#include "engine/scene/transform.h"
#include "game/common/curve_field.h"
#include "game/player/pickups/parachute.h"

ENGINE_REGISTER_COMPONENT(cPickup)

void cPickup::Describe(engine::Fields<cPickup>& fields) { fields.Add("m_PickupType", &cPickup::m_PickupType); }

void cPickup::Spawn(const engine::Vec3&, bool) {
    // SKELETON
}

void cPickup::Collect(bool) {
    // SKELETON
}

void cPickup::Despawn() {
    // SKELETON
    m_Spawned = false;
}

engine::Vec3 cPickup::GetPosition() { return GetTransform().Position(); }

void cPickup::OnCollisionEnter(const engine::Collision&) {
    // SKELETON
}

void cPickup::OnFrame() {
    // SKELETON
}

void cPickup::PlaceInAir() {}
void cPickup::ReleaseGrenades(bool) {}
