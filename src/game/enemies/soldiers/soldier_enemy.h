// What the seven soldier kinds share: the hit response (hit marker, headshot
// bonus, haptics, sounds, recoil and the hit pulse), the frozen tint, the
// electric shock on the skinned body and the death effects.
#pragma once

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "game/core/audio/audio_manager.h"
#include "game/enemies/enemy.h"

class cSoldierEnemy : public cEnemy {
    ENGINE_COMPONENT(cSoldierEnemy)
public:
    static void Describe(engine::Fields<cSoldierEnemy>& fields);

    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void SetFrozen(bool freeze) override;
    void ShowElectricShockFX() override;

    float HitRecoilTimer() const { return m_HitRecoilTimer; }

protected:
    // The sound of a hit that is not a headshot.
    virtual cAudioManager::Sound HitSound() const { return cAudioManager::Sound::ENEMY_HIT; }
    // Whether the scrap icon may show while the kill shot runs.
    virtual bool ScrapIconDuringKillShot() const { return false; }
    // Whether the death burst comes with the death cry.
    virtual bool DeathBurstSound() const { return true; }
    // The hit marker, the headshot bonus, haptics, the sound and the damage;
    // the reaction of the body is the caller's.
    void TakeHit(int damage, bool headshot, bool playerInflicted);
    engine::Animator* Animator() const { return m_Animator.Get(); }
    void ShowDeathEffects();

    engine::Ref<engine::Animator> m_Animator;
    float m_HitRecoilTimer = 0;  // seconds of standing still after a hit
};
