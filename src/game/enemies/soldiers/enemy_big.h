// The heavy foot soldier: louder hits, an impact decal on its body, its own
// damage under the harder difficulty, and a scrap icon even in the kill shot.
#pragma once

#include "engine/content/fields.h"
#include "game/enemies/soldiers/foot_soldier.h"

class cEnemyBig : public cFootSoldier {
    ENGINE_COMPONENT(cEnemyBig)
public:
    static void Describe(engine::Fields<cEnemyBig>& fields);

    cDecal* GetDecal() override;

protected:
    cAudioManager::Sound HitSound() const override { return cAudioManager::Sound::ENEMY_HIT_LARGE; }
    bool ScrapIconDuringKillShot() const override { return true; }
    void ApplyHarderDifficulty() override;

    engine::Ref<cDecal> m_Decal;
};
