// The helicopter boss. It flies in along its spawn path taking a quarter of
// the damage, climbs and turns to the player, then cycles: a rocket volley
// from every launcher, a strafing run with its gun between volleys, and after
// every third volley a machine-gun phase with a gunner in its door for as
// long as he lives. Its hit points fill the boss bar and survive a revive;
// its end clears the field.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "game/enemies/bosses/gunner_mount.h"
#include "game/enemies/enemy.h"
#include "game/enemies/engine_loop.h"
#include "game/enemies/wreck_pieces.h"
#include "game/flow/waves/reviveable.h"

namespace engine {
class Rigidbody;
class Object;
}  // namespace engine
class cWeapon;

class cBossHelicopter : public cEnemy, public IReviveable {
    ENGINE_COMPONENT(cBossHelicopter)
public:
    ENGINE_NESTED_ENUM(eHelicopterPhase, INTRO = 0, SHOOTING = 1, ROCKETS = 2, MACHINEGUN = 3)

    static void Describe(engine::Fields<cBossHelicopter>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }
    void ShowElectricShockFX() override;
    cDecal* GetDecal() override;

    std::vector<int> GetReviveState() override;
    void SetReviveState(const std::vector<int>& reviveState) override;

    // Authored.
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Curve m_SpeedCurve;  // only its value at 0 is used
    engine::Ref<engine::MeshRenderer> m_MainRenderer;
    engine::Ref<cDecal> m_Decal;
    float m_HelicopterIntroDamageDampening = 0.25f;
    engine::Vec2 m_ShootingHeight{0, 0};
    float m_ShootingAttackSpeed = 10;
    engine::Vec2 m_ShootingWaitDuration{0, 0};
    float m_ShootingArenaHalfWidth = 6;
    engine::Ref<cWeapon> m_Gun;
    engine::Vec2 m_GunFireRate{1, 1};  // shots per second, gun and machine gun
    int m_GunDamage = 1;
    engine::Vec2 m_RocketsWaitDuration{0, 0};
    std::vector<engine::Ref<cWeapon>> m_Rockets;
    int m_RocketsDamage = 1;
    float m_RocketAttackAccuracy = 1;
    float m_GunnerDuration = 5;
    engine::Ref<engine::Transform> m_GunnerParent;
    engine::Ref<engine::Object> m_GunnerTarget;
    engine::Vec2 m_MachineGunWaitDuration{0, 0};
    engine::Ref<cWeapon> m_MachineGun;
    float m_MachineGunAttackAimArea = 3;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDeath;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDeath;
    WreckPieceList m_DeathExplosionObjects;

    // State.
    engine::Vec3 m_Velocity{0, 0, 0};
    float m_Speed = 0;
    float m_WaitTimer = 0;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    bool m_FaceForward = false;
    eHelicopterPhase m_Phase = eHelicopterPhase::INTRO;
    int m_RocketsCounter = 0;  // volleys since the last machine-gun phase
    bool m_Attacking = false;
    float m_AttackTimer = 0;
    float m_GunnerTimer = 0;
    cGunnerMount m_Gunner;
    cWreckPieces m_DeathExplosionPoses;
    cEngineLoop m_SoundEngine;

protected:
    void OnStep() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void StepIntro(float dt);
    void StepShooting(float dt);
    void StepRockets(float dt);
    void StepMachineGun(float dt);
    void HoldDepth(float dt);
    void FireVolley();
    void StartMachineGun();
    void EndMachineGun();
    void FrameMachineGun(float dt);
    void FrameGun(float dt);
};
