/*
 * Drives a truck to its stopping point and manages the soldiers riding on it. Spawn places the
 * truck and then fills m_Shooters, where slot i belongs to seat i and may be empty. A zero
 * m_Direction doubles as the parked state that OnStep and Parked read. Riders and truck point at
 * each other, and Death uses both links to decide whom to take away on a despawn and whom to throw
 * off on a kill.
 */
#include "game/enemies/vehicles/enemy_troop_truck.h"

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/core/effects/decal.h"
#include "game/enemies/enemy_context.h"
#include "game/enemies/soldiers/enemy_shooter.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"

ENGINE_REGISTER_COMPONENT(cEnemyTroopTruck)

namespace {
constexpr int kWreckLayer = 17;
constexpr float kParkDistance = 0.25f;
constexpr float kDespawnBehindPlayer = 5;
constexpr float kThrowUp = 5;
constexpr float kSpin = 360;
constexpr int kRiderKill = 10000;
}  // namespace

void cEnemyTroopTruck::Describe(engine::Fields<cEnemyTroopTruck>& fields) {
    fields.Extends<cGroundVehicle>();
    fields.Add("m_Colliders", &cEnemyTroopTruck::m_Colliders);
    fields.Add("m_MainRenderer", &cEnemyTroopTruck::m_MainRenderer);
    fields.Add("m_Decal", &cEnemyTroopTruck::m_Decal);
    fields.Add("m_EnableOnDeath", &cEnemyTroopTruck::m_EnableOnDeath);
    fields.Add("m_ShooterHolders", &cEnemyTroopTruck::m_ShooterHolders);
    fields.Add("m_SplitPaths_HardPathHP", &cEnemyTroopTruck::m_SplitPaths_HardPathHP);
}

void cEnemyTroopTruck::OnCreate() {
    cGroundVehicle::OnCreate();
    m_Shooters.assign(m_ShooterHolders.size(), {});
}

void cEnemyTroopTruck::EnableHullColliders() {
    for (const auto& ref : m_Colliders)
        if (auto* collider = ref.Get()) collider->SetEnabled(true);
}

void cEnemyTroopTruck::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    // It keeps this heading for its life, though it steers toward its target.
    StartFlatDrive(position, target, SpeedAtDifficulty(m_SpeedCurve), engine::Vec3(0));
    StartEngine(cAudioManager::Sound::TANK_ENGINE_LOOP);
    if (enemies::OnHardPathStage())
        if (cHP* hp = m_HP.Get()) hp->SetMaxHP(m_SplitPaths_HardPathHP);
    // Seating comes last because the riders spawn at the seats' positions, which are right once
    // the truck itself has been placed.
    SeatRiders();
}

void cEnemyTroopTruck::SeatRiders() {
    // Drops links left from an earlier spawn and keeps one slot per seat.
    m_Shooters.assign(m_ShooterHolders.size(), {});
    cWaveManager* waves = Core::WaveManager.Get();
    for (size_t i = 0; i < m_ShooterHolders.size(); ++i) {
        engine::Transform* seat = m_ShooterHolders[i].Get();
        cEnemy* enemy = waves && seat ? waves->SpawnAdditionalEnemy(Enums::eEnemyType::SHOOTER) : nullptr;
        // An empty seat stays empty when the waves have no room for a rider.
        auto* rider = enemy ? enemy->GetObject().GetComponent<cEnemyShooter>() : nullptr;
        if (!rider) continue;
        rider->GetTransform().SetParent(seat, true);
        // The back link is what ThrowOffRiders and DespawnRiders check; a rider without it would
        // be passed over.
        rider->m_TroopTruck = this;
        rider->Spawn(seat->Position(), engine::Vec3(0));
        // Set after the rider's own Spawn, so that the seat has the last word on which way the
        // rider faces.
        rider->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        rider->EnableOutline(true);
        m_Shooters[i] = rider;
    }
}

void cEnemyTroopTruck::ReleaseShooter(cEnemyShooter& shooter) {
    // The slot is emptied rather than erased, so the other riders keep the index of their seat.
    for (auto& ref : m_Shooters)
        if (ref.Get() == &shooter) ref.Reset();
}

// The direction is either of unit length or zero, so its squared length is near 1 or 0, and the
// tiny threshold tells the two apart without an exact comparison.
bool cEnemyTroopTruck::Parked() const { return glm::dot(m_Direction, m_Direction) < 1e-10f; }

void cEnemyTroopTruck::OnStep() {
    if (m_Dead) return;
    engine::Rigidbody* body = m_Rigidbody.Get();
    engine::Vec3 position = GetTransform().Position();
    if (Parked()) {
        m_Velocity = engine::Vec3(0);
    } else {
        // The course is worked out anew each step, so a truck pushed aside still heads for its
        // target.
        SetDirectionToward(position, m_TargetPosition);
        m_Velocity = {m_Direction.x * m_Speed, body ? body->Velocity().y : 0.0f, m_Speed * m_Direction.z};
    }
    if (body) body->SetVelocity(m_Velocity);
    // Distance is measured on the ground plane, so a target at another height can still be
    // reached. The zero direction set here holds until the next Spawn, since the steering above is
    // skipped while parked.
    if (glm::length(engine::math::Flattened(m_TargetPosition - position)) <= kParkDistance) {
        m_Direction = engine::Vec3(0);
        // As a kinematic body the parked truck is not shoved about by collisions; StartFlatDrive
        // turns this off again.
        if (body) body->SetKinematic(true);
    }
    // Checked while parked as well, since the player may move on past the truck. With the player
    // at z 20, it goes once its own z is below 15.
    if (enemies::Player() && position.z < enemies::PlayerPosition().z - kDespawnBehindPlayer) Despawn();
}

void cEnemyTroopTruck::Death() {
    // Its riders leave first, while they are still seated and active.
    if (m_Despawned) DespawnRiders();
    cEnemy::Death();
    StopEngine();
    if (IsAlive() || m_Despawned) return;
    GetObject().SetLayer(kWreckLayer);
    // A wreck has no hull colliders; EnableHullColliders switches them on again at the next spawn.
    for (const auto& ref : m_Colliders)
        if (auto* collider = ref.Get()) collider->SetEnabled(false);
    ThrowHull({0, kThrowUp, 0});
    if (engine::Rigidbody* body = m_Rigidbody.Get())
        body->AddTorque(engine::random::OnUnitSphere() * kSpin, engine::ForceMode::Impulse);
    Wreck({0, 1, -5});
    ThrowOffRiders();
}

// Only riders still linked to this truck: one pooled earlier may by now be
// another rifleman somewhere else.
void cEnemyTroopTruck::ThrowOffRiders() {
    for (auto& ref : m_Shooters) {
        cEnemyShooter* rider = ref.Get();
        // The slot is cleared before the rider is touched, so a ReleaseShooter call made in
        // response finds nothing left to clear.
        ref.Reset();
        if (!rider || rider->m_TroopTruck.Get() != this) continue;
        // The rider leaves the truck before the fatal hit, so he is already off it when the damage
        // lands.
        rider->LeaveTruck();
        rider->Hit(kRiderKill, false, true);
    }
}

// A truck that leaves takes its living riders along, so their wave can end;
// the fallen ones stay behind to finish their time as corpses.
void cEnemyTroopTruck::DespawnRiders() {
    for (auto& ref : m_Shooters) {
        cEnemyShooter* rider = ref.Get();
        ref.Reset();
        if (!rider || rider->m_TroopTruck.Get() != this) continue;
        if (rider->IsAlive())
            rider->Despawn();
        else
            rider->LeaveTruck();
    }
}

cDecal* cEnemyTroopTruck::GetDecal() { return m_Decal.Get(); }
