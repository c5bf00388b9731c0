#include "game/enemies/soldiers/enemy_big.h"

#include "engine/content/templates.h"

ENGINE_REGISTER_COMPONENT(cEnemyBig)

void cEnemyBig::Describe(engine::Fields<cEnemyBig>& fields) { fields.Extends<cFootSoldier>(); }

// Impact decals on bodies come with the surface decals.
cDecal* cEnemyBig::GetDecal() { return nullptr; }

void cEnemyBig::ApplyHarderDifficulty() { m_DamageToTarget = m_HarderDifficulty_DamageToTarget; }
