/*
 * Holds the driving, damage and wreck steps that the vehicle kinds combine in their own Spawn,
 * OnStep and Death. The spawn side sets m_Direction, m_Speed and m_TargetPosition, which the kinds
 * turn into velocity each physics step. ThrowHull and Wreck undo the driving setup at death, and
 * StartFlatDrive and RestoreLooks bring it back, so a change to one side usually needs its match
 * on the other. The engine loop is tracked by one sound id, with a negative value meaning that
 * none is playing.
 */
#include "game/enemies/vehicles/ground_vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/enemies/enemy_context.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/structures/obstacle.h"

ENGINE_REGISTER_COMPONENT(cGroundVehicle)

using Enums::eObjectType;

namespace {
constexpr int kEnemyLayer = 10;
constexpr int kObstacleLayer = 15;
constexpr float kTargetLead = 0.1f;  // the target lies at least this far toward the player
constexpr float kTurnRate = 120;     // degrees per second
constexpr float kDespawnBehindPlayer = 5;
constexpr float kEngineFade = 0.2f;
constexpr float kFireballScale = 4;
}  // namespace

void cGroundVehicle::Describe(engine::Fields<cGroundVehicle>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_Rigidbody", &cGroundVehicle::m_Rigidbody).Required();
    fields.Add("m_SpeedCurve", &cGroundVehicle::m_SpeedCurve);
    fields.Add("m_ExplosionSize", &cGroundVehicle::m_ExplosionSize);
    fields.Add("m_ExplosionDamage", &cGroundVehicle::m_ExplosionDamage);
    fields.Add("m_DisableOnDeath", &cGroundVehicle::m_DisableOnDeath);
    fields.Add("m_DeathExplosionObjects", &cGroundVehicle::m_DeathExplosionObjects);
    fields.Add("m_DamageToObstacle", &cGroundVehicle::m_DamageToObstacle);
}

// Expects cEnemy::Spawn to have run. A zero heading makes the hull face its direction of travel;
// any other value sets the first facing alone and leaves the course as it is.
void cGroundVehicle::StartFlatDrive(const engine::Vec3& position, const engine::Vec3& target, float speed,
                                    const engine::Vec3& heading) {
    GetTransform().SetPosition(position);
    GetObject().SetLayer(kEnemyLayer);
    EnableHullColliders();
    // Clears what the last life left on the body: the kinematic state of a parked truck, or the
    // gravity and free rotation given by ThrowHull.
    if (engine::Rigidbody* body = m_Rigidbody.Get()) {
        body->SetKinematic(false);
        body->SetUseGravity(false);
        body->SetFreezeRotation(true);
        body->SetFreezePositionY(true);
    }
    m_Speed = speed;
    // Forward is toward lower z. From z 10, a target at z 12 is pulled to 9.9, while one at z 3
    // stays, so the vehicle does not set off backwards and its direction cannot come out as zero.
    m_TargetPosition = {target.x, target.y, std::min(target.z, position.z - kTargetLead)};
    SetDirectionToward(position, m_TargetPosition);
    m_Velocity = engine::Vec3(0);
    m_Rotation = engine::math::LookRotation(heading == engine::Vec3(0) ? m_Direction : heading);
    GetTransform().SetRotation(m_Rotation);
    RestoreLooks();
}

void cGroundVehicle::RestoreLooks() {
    ResetLooks();
    // Reverses the two lists that Wreck switches.
    for (const auto& ref : m_EnableOnDeath)
        if (engine::Object* object = ref.Get()) object->SetActive(false);
    for (const auto& ref : m_DisableOnDeath)
        if (engine::Object* object = ref.Get()) object->SetActive(true);
    // Before the first wreck there are no stored pieces to put back.
    if (m_WreckPieces.Stored()) m_WreckPieces.Restore(m_DeathExplosionObjects);
}

float cGroundVehicle::SpeedAtDifficulty(const engine::Curve& curve) const {
    return curve.Evaluate(enemies::DifficultyLevel());
}

void cGroundVehicle::SetDirectionToward(const engine::Vec3& from, const engine::Vec3& to) {
    // Height is ignored, and two points above one another give a zero direction, which the turning
    // code reads as no heading.
    m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(to - from));
}

void cGroundVehicle::TurnTowardHeading(float step) {
    // A zero vector has no facing to turn to, so the hull keeps its rotation.
    if (glm::dot(m_Direction, m_Direction) < 1e-10f) return;
    enemies::Face(GetTransform(), m_Rotation, m_Direction, kTurnRate, step);
}

bool cGroundVehicle::PastDespawnLine() const {
    engine::Vec3 position = GetTransform().Position();
    // A convoy crosses toward lower x and is done on reaching its target's x: with a target at
    // -30, it leaves at -30 or beyond. Other vehicles are measured against the player and stay
    // while there is none.
    if (m_Convoy) return position.x <= m_TargetPosition.x;
    return enemies::Player() && position.z < enemies::PlayerPosition().z - kDespawnBehindPlayer;
}

void cGroundVehicle::StartEngine(cAudioManager::Sound loop) {
    // Starting a second loop without this would overwrite the id of the first, and nothing here
    // could stop that one any more.
    StopEngine();
    if (cAudioManager* audio = Core::AudioManager.Get()) m_SoundEngineId = audio->PlaySound2D(loop);
}

void cGroundVehicle::StopEngine() {
    // Makes repeated calls harmless, as Death and OnDeactivate may both come here for the same
    // vehicle.
    if (m_SoundEngineId < 0) return;
    if (cAudioManager* audio = Core::AudioManager.Get()) audio->StopSound(m_SoundEngineId, kEngineFade);
    // The id is forgotten even when there is no audio manager, so a stale one is not used later.
    m_SoundEngineId = -1;
}

// Ends the loop for a vehicle that is switched off without passing through Death.
void cGroundVehicle::OnDeactivate() { StopEngine(); }

void cGroundVehicle::OnFrame() {
    cEnemy::OnFrame();
    StepHitPulse(engine::Time::Delta(), false);
}

void cGroundVehicle::Hit(int damage, bool, bool playerInflicted) {
    if (m_InPool) return;  // a late blast or chain hop finds it back in its pool
    if (!m_Dead) {
        enemies::PlayerHitFeedback(playerInflicted);
        sfx::Play(cAudioManager::Sound::DRONE_HIT);
    }
    // A wreck still passes damage on to its HP, but without sound or marker. m_Dead is tested
    // again afterwards because this very hit may have changed it, and a vehicle it killed should
    // not pulse.
    if (cHP* hp = m_HP.Get()) hp->DecreaseHP(damage);
    if (!m_Dead) StartHitPulse();
}

void cGroundVehicle::ShowElectricShockFX() {
    if (!m_MainRenderer) {
        engine::log::Error("MAIN RENDERER NOT ASSIGNED! ({})", GetObject().Name());
        return;
    }
    // The effect's own template spreads its sparks over a vehicle's hull.
    combat::ShowEffect(eObjectType::ELECTRIC_SHOCK_FX, GetTransform().Position());
}

void cGroundVehicle::OnCollisionEnter(const engine::Collision& collision) {
    // The layer test comes first and spares other contacts the search for an obstacle component.
    if (!collision.collider || collision.collider->GetObject().Layer() != kObstacleLayer) return;
    // A vehicle rams through what it meets, breakable or not.
    if (cObstacle* obstacle = collision.collider->GetObject().GetComponentInParent<cObstacle>())
        obstacle->Hit(m_DamageToObstacle, true, false);
}

void cGroundVehicle::ThrowHull(const engine::Vec3& velocityChange) {
    engine::Rigidbody* body = m_Rigidbody.Get();
    if (!body) return;
    // Driving speed is wiped first, so the throw alone decides how the hull moves. The kinematic
    // state has to go before the force is added, since a kinematic body does not respond to
    // forces.
    body->SetVelocity(engine::Vec3(0));
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->SetFreezeRotation(false);
    body->SetFreezePositionY(false);
    body->AddForce(velocityChange, engine::ForceMode::VelocityChange);
}

void cGroundVehicle::Wreck(const engine::Vec3& scrapOffset) {
    for (const auto& ref : m_DisableOnDeath)
        if (engine::Object* object = ref.Get()) object->SetActive(false);
    for (const auto& ref : m_EnableOnDeath)
        if (engine::Object* object = ref.Get()) object->SetActive(true);
    m_WreckPieces.Burst(m_DeathExplosionObjects);
    PutOnDeathMaterial();

    engine::Vec3 position = GetTransform().Position();
    combat::ShowEffect(eObjectType::TANK_EXPLOSION, position + engine::Vec3(0, 1, 0), kFireballScale);
    sfx::Play(cAudioManager::Sound::EXPLOSION_TANK);
    // The blast is centred at ground level under the vehicle, while the fireball sits one unit
    // above its position: a hull at height 2 explodes at 3 and deals its damage from 0.
    enemies::SpawnBlast(engine::math::Flattened(position), m_ExplosionSize, m_ExplosionDamage);
    enemies::MaybeShowScrap(position + scrapOffset, false);
    enemies::MaybeShowPlus1();
}
