#include "game/player/secondary/flare.h"

#include "engine/content/templates.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"

ENGINE_REGISTER_COMPONENT(cFlare)

void cFlare::Describe(engine::Fields<cFlare>& fields) {
    fields.Add("m_Rigidbody", &cFlare::m_Rigidbody);
    fields.Add("m_PFX", &cFlare::m_PFX);
}

void cFlare::OnCreate() {
    // SKELETON
}

void cFlare::Throw(const engine::Vec3& force) {
    (void)force;
    // SKELETON
}

void cFlare::PushToPool() {
    // SKELETON
}

engine::Vec3 cFlare::TargetPosition() const {
    return m_LastPosition;  // SKELETON
}

void cFlare::OnStep() {
    // SKELETON
}

void cFlare::OnFrame() {
    // SKELETON
}
