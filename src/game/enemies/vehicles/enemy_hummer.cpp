/*
 * Drives a vehicle along a heading fixed at spawn and tips it over when it is killed. Spawn does
 * its own setup instead of calling StartFlatDrive, but shares RestoreLooks and the engine loop
 * with the other vehicles. OnStep then feeds the stored direction and speed to the rigidbody until
 * the despawn line is passed, and Death hands the body to physics through ThrowHull and Wreck.
 */
#include "game/enemies/vehicles/enemy_hummer.h"

#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/enemies/enemy_context.h"

ENGINE_REGISTER_COMPONENT(cEnemyHummer)

namespace {
constexpr float kRollPush = 5;
constexpr float kRollSpin = 360;
}  // namespace

void cEnemyHummer::Describe(engine::Fields<cEnemyHummer>& fields) {
    fields.Extends<cGroundVehicle>();
    fields.Add("m_ConvoySpeed", &cEnemyHummer::m_ConvoySpeed);
    fields.Add("m_Collider", &cEnemyHummer::m_Collider).Required();
    fields.Add("m_MeshRenderer", &cEnemyHummer::m_MainRenderer);
}

void cEnemyHummer::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    GetTransform().SetPosition(position);
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        body->SetKinematic(false);
        body->SetFreezeRotation(true);
    }
    m_Speed = m_Convoy ? m_ConvoySpeed : SpeedAtDifficulty(m_SpeedCurve);
    // Unlike the other vehicles, the jeep takes its target as it stands.
    m_TargetPosition = target;
    SetDirectionToward(position, target);
    m_Velocity = engine::Vec3(0);
    // The hull first faces straight down its lane, while m_Direction points at the real target;
    // TurnTowardHeading closes the gap between them over the next steps.
    m_Rotation = engine::math::LookRotation(m_Convoy ? engine::Vec3(-1, 0, 0) : engine::Vec3(0, 0, -1));
    GetTransform().SetRotation(m_Rotation);
    RestoreLooks();
    StartEngine(cAudioManager::Sound::HUMMER_ENGINE_LOOP);
}

void cEnemyHummer::OnStep() {
    if (m_Dead) return;
    engine::Rigidbody* body = m_Rigidbody.Get();
    // The vertical speed is carried over from the body, so driving does not cancel a fall.
    m_Velocity = {m_Direction.x * m_Speed, body ? body->Velocity().y : 0.0f, m_Speed * m_Direction.z};
    if (body) body->SetVelocity(m_Velocity);
    TurnTowardHeading(engine::Time::FixedStep());

    if (PastDespawnLine()) Despawn();
}

void cEnemyHummer::Hit(int damage, bool headshot, bool playerInflicted) {
    cGroundVehicle::Hit(damage, headshot, playerInflicted);
    // m_Dead is read after the base class has applied the damage, so this hit's own outcome
    // counts.
    if (m_Dead && enemies::SlowmoAndDestruction()) StartDeathFlash();
}

void cEnemyHummer::Death() {
    cEnemy::Death();
    StopEngine();
    // After a despawn, or if the base call leaves it alive, there is no wreck to make; the engine
    // sound has stopped either way.
    if (IsAlive() || m_Despawned) return;
    if (auto* collider = m_Collider.Get()) collider->SetEnabled(true);
    // It rolls over sideways, the way a random sign picks.
    float side = float(Core::RandomSign());
    ThrowHull({0, kRollPush * side, kRollPush * side});
    // The torque must follow ThrowHull, which lifts the rotation freeze and the kinematic state
    // that would keep the hull from turning.
    if (engine::Rigidbody* body = m_Rigidbody.Get())
        body->AddTorque(GetTransform().Forward() * (-kRollSpin * side), engine::ForceMode::VelocityChange);
    Wreck({0, 1, -2});
}
