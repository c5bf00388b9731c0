/*
 * Hands out the decal referenced by a content field, and applies the harder difficulty by
 * overwriting m_DamageToTarget in place.
 */
#include "game/enemies/soldiers/enemy_big.h"

#include "engine/content/templates.h"
#include "game/core/effects/decal.h"

ENGINE_REGISTER_COMPONENT(cEnemyBig)

void cEnemyBig::Describe(engine::Fields<cEnemyBig>& fields) {
    fields.Extends<cFootSoldier>();
    fields.Add("m_Decal", &cEnemyBig::m_Decal);
}

cDecal* cEnemyBig::GetDecal() { return m_Decal.Get(); }

void cEnemyBig::ApplyHarderDifficulty() { m_DamageToTarget = m_HarderDifficulty_DamageToTarget; }
