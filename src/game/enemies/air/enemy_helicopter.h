// The attack helicopter. It flies in from its spawn point, turns to face the
// player, then strafes across an arena centred on the stage with its nose
// gun firing and stops between strafes for a rocket volley from every
// launcher. Over air-fight and base-assault levels it also hovers in front of
// the player through its steering and fires single rockets. Shot down, it
// tumbles under gravity, throws off its pieces and explodes.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "engine/scene/routine.h"
#include "game/enemies/air/hover_behaviours.h"
#include "game/enemies/enemy.h"
#include "game/enemies/engine_loop.h"
#include "game/enemies/wreck_pieces.h"

namespace engine {
class Rigidbody;
class Object;
}  // namespace engine
class cMoveSystem;
class cWeapon;

class cEnemyHelicopter : public cEnemy {
    ENGINE_COMPONENT(cEnemyHelicopter)
public:
    ENGINE_NESTED_ENUM(eHelicopterPhase, INTRO = 0, SHOOTING = 1, ROCKETS = 2)

    static void Describe(engine::Fields<cEnemyHelicopter>& fields);

    void Spawn(const engine::Vec3& position, const engine::Vec3& target) override;
    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void Death() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }
    void ShowElectricShockFX() override;
    cDecal* GetDecal() override;

    void Fire(const engine::Vec3& _AimPos, float _BulletSpeedMultiplier);
    void FireRockets(const engine::Vec3& _AimPos, int _NbRocket, float _BulletSpeedMultiplier);
    float GetShootingWaitDuration() const;
    float GetRocketsWaitDuration() const;

    // Authored.
    engine::Ref<cMoveSystem> m_MoveSystem;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Curve m_SpeedCurve;
    engine::Ref<engine::MeshRenderer> m_MainRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> m_CamoRenderers;
    engine::Asset<engine::Material> m_Camo;
    engine::Ref<cDecal> m_Decal;
    float m_HelicopterIntroDamageDampening = 0.25f;
    engine::Vec2 m_ShootingHeight{0, 0};  // absolute heights
    float m_ShootingAttackSpeed = 10;     // units per second
    engine::Vec2 m_ShootingWaitDuration{0, 0};
    engine::Curve m_ShootingWaitLimitCurve;
    float m_ShootingArenaHalfWidth = 6;
    engine::Ref<cWeapon> m_Gun;
    engine::Vec2 m_GunFireRate{1, 1};  // shots per second
    int m_GunDamage = 1;
    std::vector<engine::Ref<cWeapon>> m_Rockets;
    int m_RocketsDamage = 1;
    float m_RocketAttackAccuracy = 1;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDeath;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDeath;
    WreckPieceList m_DeathExplosionObjects;
    float m_HarderDifficulty_ShootingAttackSpeed = 5;
    engine::Vec2 m_HarderDifficulty_ShootingWaitDuration{0, 0};
    engine::Curve m_HarderDifficulty_ShootingWaitLimitCurve;
    engine::Vec2 m_HarderDifficulty_GunFireRate{1, 1};
    int m_HarderDifficulty_GunDamage = 1;
    int m_HarderDifficulty_RocketsDamage = 1;
    float m_HarderDifficulty_RocketAttackAccuracy = 1;
    int m_SplitPaths_HardPathHP = 1;
    float m_SplitPaths_HardPathRocketsAccuracy = 1;
    int m_AlternateProgression_HP = 1;
    float m_AirFightDisanceFromTarget = 90;

    // State.
    engine::Vec3 m_Velocity{0, 0, 0};
    float m_Speed = 0;
    float m_WaitTimer = 0;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    bool m_FaceForward = false;
    eHelicopterPhase m_Phase = eHelicopterPhase::INTRO;
    std::unique_ptr<cBehaviourState> m_CurrentBehaviour;
    engine::Vec2 m_ArenaBounds{0, 0};
    bool m_Attacking = false;
    float m_AttackTimer = 0;  // seconds to the next gun shot
    float m_AppliedRocketAttackAccuracy = 1;
    cWreckPieces m_DeathExplosionPoses;
    cEngineLoop m_SoundEngine;

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    engine::Routine FireRocketsRoutine(engine::Vec3 _AimPos, int _NbRocket, float _BulletSpeedMultiplier);
    void StepIntro(float dt);
    void StepShooting(float dt);
    void StepRockets(float dt);
    void ApplyMotion(float dt);
    bool HoverLevel() const;
};
