// What the enemy tank, jeep and troop truck share: a rigid body that drives
// toward a target, an engine loop, the hit flash and heavy hit response, the
// ram on obstacles, and a death that throws the hull, bursts the wreck
// pieces, swaps in the burnt material and sets off a damaging explosion.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/enemies/enemy.h"
#include "game/enemies/vehicles/wreck_pieces.h"

namespace engine {
class Rigidbody;
}

class cGroundVehicle : public cEnemy, public engine::PhysicsReceiver {
    ENGINE_COMPONENT(cGroundVehicle)
    friend class cGroundKindChecks;

public:
    static void Describe(engine::Fields<cGroundVehicle>& fields);

    void Hit(int damage, bool headshot, bool playerInflicted) override;
    void ShowElectricShockFX() override;
    float GetSpawnHeight() override { return m_SpawnHeight; }

    void OnCollisionEnter(const engine::Collision& collision) override;

    const engine::Vec3& Direction() const { return m_Direction; }
    const engine::Vec3& TargetPosition() const { return m_TargetPosition; }
    float Speed() const { return m_Speed; }
    int SoundEngineId() const { return m_SoundEngineId; }

    float m_ExplosionSize = 2;
    int m_ExplosionDamage = 50;
    int m_DamageToObstacle = 1;

protected:
    void OnFrame() override;
    void OnDeactivate() override;

    // The start of a drive on flat ground, as the tank and the truck make it:
    // placed at `position` on the enemy layer with its hull colliders on, a
    // body that slides without gravity, turning or rising, the target no
    // farther than a little short of the start, and facing `heading` (toward
    // the target when zero), looking whole again.
    void StartFlatDrive(const engine::Vec3& position, const engine::Vec3& target, float speed,
                        const engine::Vec3& heading);
    virtual void EnableHullColliders() {}
    // Shared parts of a spawn: the look restored, the wreck put back whole.
    void RestoreLooks();
    float SpeedAtDifficulty(const engine::Curve& curve) const;
    void SetDirectionToward(const engine::Vec3& from, const engine::Vec3& to);
    void TurnTowardHeading(float step);
    // In a convoy, once level with the target's x; otherwise 5 behind the player.
    bool PastDespawnLine() const;
    void StartEngine(cAudioManager::Sound loop);
    void StopEngine();
    // Hides the intact parts, shows the wreck, throws the pieces, burns the
    // paint, then the fireball, the blast volume, the scrap icon and the +1.
    void Wreck(const engine::Vec3& scrapOffset);
    void ThrowHull(const engine::Vec3& velocityChange);

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Vec3 m_Velocity{0, 0, 0};
    engine::Curve m_SpeedCurve;
    float m_Speed = 0;
    engine::Vec3 m_TargetPosition{0, 0, 0};
    engine::Vec3 m_Direction{0, 0, 0};
    engine::Quat m_Rotation{1, 0, 0, 0};
    engine::Ref<engine::MeshRenderer> m_MainRenderer;
    engine::Ref<cDecal> m_Decal;
    std::vector<engine::Ref<engine::Object>> m_DisableOnDeath;
    std::vector<engine::Ref<engine::Object>> m_EnableOnDeath;
    std::vector<engine::Ref<engine::Rigidbody>> m_DeathExplosionObjects;
    cWreckPieces m_WreckPieces;
    int m_SoundEngineId = -1;
};
