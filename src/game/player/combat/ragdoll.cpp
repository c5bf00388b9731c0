#include "game/player/combat/ragdoll.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cRagdoll)

void cRagdoll::Describe(engine::Fields<cRagdoll>&) {}  // SKELETON
void cRagdoll::EnableRagdoll(bool) {}                  // SKELETON
void cRagdoll::ActivateAndApplyForce(const engine::Vec3&, engine::ForceMode, const engine::Vec3&, engine::ForceMode) {
}  // SKELETON
void cRagdoll::OnCreate() {}  // SKELETON
