#include "game/player/combat/weapon.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cWeapon)

void cWeapon::Describe(engine::Fields<cWeapon>&) {}     // SKELETON
void cWeapon::Fire(const engine::Vec3&, int, float) {}  // SKELETON
