#include "game/player/combat/grenade.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cGrenade)

void cGrenade::Describe(engine::Fields<cGrenade>&) {}           // SKELETON
void cGrenade::Throw(int, const engine::Vec3&, float, bool) {}  // SKELETON
void cGrenade::Explode() {}                                     // SKELETON
void cGrenade::OnCollisionEnter(const engine::Collision&) {}    // SKELETON
void cGrenade::OnActivate() {}                                  // SKELETON
void cGrenade::OnStep() {}                                      // SKELETON
void cGrenade::OnFrame() {}                                     // SKELETON
