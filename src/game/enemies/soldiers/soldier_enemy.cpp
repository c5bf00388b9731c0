#include "game/enemies/soldiers/soldier_enemy.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cSoldierEnemy)

void cSoldierEnemy::Describe(engine::Fields<cSoldierEnemy>& fields) { fields.Extends<cEnemy>(); }
void cSoldierEnemy::Hit(int, bool, bool) {}                                // SKELETON
void cSoldierEnemy::SetFrozen(bool freeze) { cEnemy::SetFrozen(freeze); }  // SKELETON
void cSoldierEnemy::ShowElectricShockFX() {}                               // SKELETON
engine::Animator* cSoldierEnemy::Animator() const { return nullptr; }      // SKELETON
void cSoldierEnemy::ShowDeathEffects() {}                                  // SKELETON
