#include "game/player/pickups/parachute.h"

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

#include "game/enemies/enemy.h"

ENGINE_REGISTER_COMPONENT(cParachute)

void cParachute::Describe(engine::Fields<cParachute>& fields) {
    fields.Add("m_ParentRigidbody", &cParachute::m_ParentRigidbody);
}

void cParachute::Spawn() {
    // SKELETON
}

void cParachute::Landed() {
    // SKELETON
}

void cParachute::Hit(bool) {
    // SKELETON
}

void cParachute::OnFrame() {
    // SKELETON
}
