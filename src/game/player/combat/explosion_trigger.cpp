#include "game/player/combat/explosion_trigger.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cExplosionTrigger)

void cExplosionTrigger::Describe(engine::Fields<cExplosionTrigger>&) {}  // SKELETON
void cExplosionTrigger::Spawn(float, int, bool) {}                       // SKELETON
void cExplosionTrigger::DisableCollider() {}                             // SKELETON
void cExplosionTrigger::PushToPool() {}                                  // SKELETON
void cExplosionTrigger::OnTriggerEnter(engine::Collider&) {}             // SKELETON
