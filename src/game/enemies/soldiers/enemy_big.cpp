#include "game/enemies/soldiers/enemy_big.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cEnemyBig)

void cEnemyBig::Describe(engine::Fields<cEnemyBig>& fields) { fields.Extends<cFootSoldier>(); }  // SKELETON
cDecal* cEnemyBig::GetDecal() { return nullptr; }                                                // SKELETON
void cEnemyBig::ApplyHarderDifficulty() {}                                                       // SKELETON
