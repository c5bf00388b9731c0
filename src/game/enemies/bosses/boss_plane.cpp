/*
 * Each pass flies from the spawn point toward a target set far beyond the player's side, and
 * OnStep bends it into a low swoop or, after an engine loss, into a climbing veer. Those two modes
 * are the flags m_Attacking and m_Veering, which last until the next pass clears them. OnFrame
 * drops the bombs and asks the wave manager whether a new pass is due. Damage arrives through the
 * engines, which report to Hit with 0; Hit recounts the lost ones and, when none is left, drains
 * the boss's own hit points.
 */
#include "game/enemies/bosses/boss_plane.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/common/curve_field.h"
#include "game/core/core.h"
#include "game/enemies/air/flight.h"
#include "game/enemies/enemy_context.h"
#include "game/flow/waves/wave_manager.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/structures/weak_point.h"

ENGINE_REGISTER_COMPONENT(cBossPlane)

using Enums::eObjectType;
using Sound = cAudioManager::Sound;

namespace {
constexpr float kTurnRate = 60;      // degrees per second
constexpr float kTargetLead = 0.1f;  // the target lies at least this far toward the player
constexpr float kOverrun = 100;      // the pass aims this far beyond its target
constexpr float kVeerTurn = 0.5f;    // direction change per second while veering
// Mostly upward, and still toward negative z, so the plane climbs away ahead instead of turning
// back. It is not a unit vector; its length is about 1.87.
const engine::Vec3 kVeerHeading{0.5f, 1.5f, -1};
constexpr float kVeerSpeedFactor = 2;
constexpr float kWreckPush = 5;
constexpr float kWreckSpin = 360;
constexpr float kExplosionScale = 10;
const engine::Vec3 kBack{0, 0, -1};
}  // namespace

void cBossPlane::Describe(engine::Fields<cBossPlane>& fields) {
    fields.Extends<cEnemy>();
    fields.Add("m_Rigidbody", &cBossPlane::m_Rigidbody);
    fields.Add("m_SpeedCurve", &cBossPlane::m_SpeedCurve);
    fields.Add("m_Colliders", &cBossPlane::m_Colliders);
    fields.Add("m_Weapon", &cBossPlane::m_Weapon);
    fields.Add("m_FireRate", &cBossPlane::m_FireRate);
    fields.Add("m_Damage", &cBossPlane::m_Damage);
    fields.Add("m_SwoopDistance", &cBossPlane::m_SwoopDistance);
    fields.Add("m_SwoopHeight", &cBossPlane::m_SwoopHeight);
    fields.Add("m_SwoopVelocityCurve", &cBossPlane::m_SwoopVelocityCurve);
    fields.Add("m_SwoopSpeed", &cBossPlane::m_SwoopSpeed);
    fields.Add("m_Engines", &cBossPlane::m_Engines);
    fields.Add("m_DisableOnDeath", &cBossPlane::m_DisableOnDeath);
    fields.Add("m_EnableOnDeath", &cBossPlane::m_EnableOnDeath);
    fields.Add("m_DeathExplosionObjects", &cBossPlane::m_DeathExplosionObjects);
}

void cBossPlane::Spawn(const engine::Vec3& position, const engine::Vec3& target) {
    cEnemy::Spawn(position, target);
    // Passes start on the centre line whatever x the spawner gave. Respawn reuses this point and
    // the target kept below.
    m_SpawnPosition = {0, position.y, position.z};
    m_SpawnTargetPosition = target;
    GetTransform().SetPosition(m_SpawnPosition);
    // Undoes Death, which switches the colliders off and makes the body kinematic.
    for (const auto& ref : m_Colliders)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(true);
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetKinematic(false);
    StartPass(m_SpawnPosition, target);

    ResetLooks();
    MakeWhole(m_DisableOnDeath, m_EnableOnDeath, m_DeathExplosionPoses, m_DeathExplosionObjects);

    m_Attacking = m_Veering = false;
    m_EnginesDestroyedCount = 0;
    m_SoundEngine.StartFollowing(Sound::PLANE_ENGINE_LOOP, GetTransform());
    for (const auto& ref : m_Engines)
        if (cEngine* engine = ref.Get()) engine->Spawn();
    cWaveManager* waves = Core::WaveManager.Get();
    // Must follow the engine spawns and the reset of the count, because restoring destroys engines
    // again and adds each one to m_EnginesDestroyedCount.
    if (waves && !waves->GetReviveState().empty()) SetReviveState(waves->GetReviveState());
}

void cBossPlane::StartPass(const engine::Vec3& start, const engine::Vec3& target) {
    m_Speed = m_SpeedCurve.Evaluate(enemies::DifficultyLevel());
    // The end point always lies at least 100.1 units from the start toward negative z, so the
    // heading is never zero or reversed. From z = 200 with a target at 50 it is -50; with a target
    // at 250 it is 199.9 - 100 = 99.9.
    m_TargetPosition = {target.x, target.y, std::min(target.z, start.z - kTargetLead) - kOverrun};
    m_Direction = enemies::NormalisedOrZero(engine::math::Flattened(m_TargetPosition - start));
    m_Velocity = engine::Vec3(0);
    m_Rotation = engine::math::LookRotation(kBack);
    GetTransform().SetRotation(m_Rotation);
}

// Leaves the engines, their hit points and m_EnginesDestroyedCount alone, so an engine lost in an
// earlier pass does not start a new veer.
void cBossPlane::Respawn() {  // NOLINT(bugprone-virtual-near-miss)
    GetTransform().SetPosition(m_SpawnPosition);
    StartPass(m_SpawnPosition, m_SpawnTargetPosition);
    m_Attacking = m_Veering = false;
}

void cBossPlane::OnStep() {
    if (m_Dead) return;
    float dt = engine::Time::Delta();
    engine::Vec3 position = GetTransform().Position();
    float swoopHeight = float(m_SwoopHeight);
    // From here the target height equals the swoop height, and the speed choice further down
    // relies on that exact match. x = 0 brings the swoop onto the centre line.
    if (Flight::SwoopStarts(position, m_TargetPosition, swoopHeight, float(m_SwoopDistance))) {
        m_TargetPosition.x = 0;
        m_TargetPosition.y = swoopHeight;
        m_Attacking = true;
    }

    engine::Vec3 toTarget = enemies::NormalisedOrZero(m_TargetPosition - position);
    if (m_Veering)
        Flight::EaseToward(m_Direction, kVeerHeading, kVeerTurn * dt);
    else
        Flight::EaseToward(m_Direction, toTarget, dt);

    if (m_Veering) {
        // While veering, all three axes follow m_Direction at twice the pass speed, and the swoop
        // curve has no say in the height.
        m_Velocity = kVeerSpeedFactor * m_Speed * m_Direction;
    } else {
        float speed = m_TargetPosition.y == swoopHeight ? m_SwoopSpeed : m_Speed;
        // Only x and z follow the direction; the vertical speed comes from the swoop curve and the
        // height still to cover.
        m_Velocity = {
            m_Direction.x * speed,
            Flight::SwoopClimb(m_SwoopVelocityCurve, m_SpawnHeight, swoopHeight, position.y, m_TargetPosition.y),
            m_Direction.z * speed};
    }
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetVelocity(m_Velocity);
    // Without a usable direction the plane keeps its last rotation. The limit is on the squared
    // length, so it means a length of 0.00001.
    if (engine::math::SqrMagnitude(m_Direction) >= 1e-10f)
        enemies::Face(GetTransform(), m_Rotation, m_Velocity, kTurnRate, dt);
}

void cBossPlane::OnFrame() {
    cEnemy::OnFrame();
    float dt = engine::Time::Delta();
    StepHitPulse(dt);
    if (m_Dead) return;
    // m_AttackTimer takes the value returned by each drop as the delay until the next one.
    if (m_Attacking && m_Weapon) {
        m_AttackTimer -= dt;
        if (m_AttackTimer <= 0)
            m_AttackTimer =
                Flight::DropAhead(*m_Weapon, GetTransform(), float(m_SwoopHeight), m_SwoopSpeed, m_Damage, m_FireRate);
    }
    // Asked on every frame while the boss lives; the return above keeps a dead plane from being
    // sent on another pass.
    if (cWaveManager* waves = Core::WaveManager.Get()) waves->TryRespawnBossPlane(*this);
}

void cBossPlane::OnDeactivate() { m_SoundEngine.Stop(); }

void cBossPlane::Hit(int damage, bool, bool) {
    // The body cannot be hurt; the engines report their hits with 0.
    if (damage > 0 || m_Dead) return;
    StartHitPulse();
    // Recounting and comparing with the stored number makes each loss start one veer. Later hits
    // on the remaining engines leave the count unchanged, so after a new pass they do not set it
    // off again.
    int destroyed = CountDestroyedEngines();
    if (destroyed != m_EnginesDestroyedCount) {
        m_EnginesDestroyedCount = destroyed;
        m_Veering = true;
    }
    enemies::RefreshBossBar();
    // Taking the full starting hit points at once kills through the normal hit-point path. The
    // check for an empty list matters because 0 >= 0 would otherwise pass.
    if (!m_Engines.empty() && destroyed >= int(m_Engines.size()))
        if (cHP* hp = m_HP.Get()) hp->DecreaseHP(m_StartHP);
}

void cBossPlane::Death() {
    cWaveManager* waves = Core::WaveManager.Get();
    if (waves) {
        waves->KillAllEnemies();
        waves->CompleteAllWaves();
    }
    // The escorts and waves are finished before the base death, and the level is judged only after
    // it, when the boss itself no longer counts as alive.
    cEnemy::Death();
    if (waves) waves->CheckLevelResolution(false);
    m_SoundEngine.Stop();
    if (IsAlive() || m_Despawned || !m_Dead) return;

    for (const auto& ref : m_Colliders)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(false);
    // The hull is stopped where it is, and only the loose pieces fly.
    if (engine::Rigidbody* body = m_Rigidbody.Get()) body->SetKinematic(true);
    SwitchDeathObjects(m_DisableOnDeath, m_EnableOnDeath, false);
    // Clears leftover motion so that the fling starts every piece from rest.
    for (const auto& ref : m_DeathExplosionObjects)
        if (engine::Rigidbody* piece = ref.Get()) piece->SetVelocity(engine::Vec3(0));
    m_DeathExplosionPoses.Fling(m_DeathExplosionObjects, kWreckPush, kWreckSpin);
    PutOnDeathMaterial();
    combat::ShowEffect(eObjectType::TANK_EXPLOSION, GetTransform().Position(), kExplosionScale);
    sfx::Play(Sound::EXPLOSION_PLANE);
}

int cBossPlane::CountDestroyedEngines() const {
    int count = 0;
    for (const auto& ref : m_Engines)
        if (const cEngine* engine = ref.Get(); engine && engine->IsDead()) ++count;
    return count;
}

float cBossPlane::GetEngineHPPercentage() const {
    // A bomber without engines cannot be beaten; content checks refuse one.
    if (m_Engines.empty()) return 0;
    float sum = 0;
    for (const auto& ref : m_Engines) {
        const cEngine* engine = ref.Get();
        const cHP* hp = engine ? engine->m_HP.Get() : nullptr;
        // A missing engine or hit-point component adds 0 but still counts in the divisor:
        // fractions of 1, 0.5 and a missing one give a mean of 0.5.
        sum += hp ? hp->GetHPPercentage() : 0;
    }
    return sum / float(m_Engines.size());
}

std::vector<int> cBossPlane::GetReviveState() {
    std::vector<int> state;
    for (const auto& ref : m_Engines) {
        const cEngine* engine = ref.Get();
        const cHP* hp = engine ? engine->m_HP.Get() : nullptr;
        // Missing engines are stored as 0 to keep one value per slot, since SetReviveState matches
        // values to engines by index.
        state.push_back(hp ? hp->GetHP() : 0);
    }
    return state;
}

void cBossPlane::SetReviveState(const std::vector<int>& reviveState) {
    // A snapshot of another length was left by another kind of boss.
    if (reviveState.size() != m_Engines.size()) {
        engine::log::Error("Boss plane revive snapshot has {} values for {} engines; kept the engines as they are",
                           reviveState.size(), m_Engines.size());
        return;
    }
    for (size_t i = 0; i < m_Engines.size(); ++i) {
        cEngine* engine = m_Engines[i].Get();
        if (!engine) continue;
        if (cHP* hp = engine->m_HP.Get()) hp->SetHP(reviveState[i]);
        // Counting the loss here keeps the next Hit from taking an engine lost before the revive
        // for a fresh one and veering.
        if (reviveState[i] <= 0) {
            engine->Destroy(false);
            m_EnginesDestroyedCount += 1;
        }
    }
    enemies::SetBossBar(GetEngineHPPercentage());
}
