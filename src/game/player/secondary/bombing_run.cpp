/*
 * Flies a pooled plane through one bombing pass, along x on convoy levels and along z on others.
 * Spawn picks the axis, the start and the coordinate where the run ends. Each frame then goes
 * either to Run, which lines the plane up with the flare and drops bombs, or to Leave, which
 * steers it upwards and aside until a timer returns it to the pool. Spawn must come before the
 * first frame, as both phases work from the position and velocity it sets.
 */
#include "game/player/secondary/bombing_run.h"

#include <cmath>

#include "engine/base/math.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/flow/level/level.h"
#include "game/player/combat/pooled_objects.h"
#include "game/player/combat/weapon.h"
#include "game/player/player.h"
#include "game/player/secondary/flare.h"

ENGINE_REGISTER_COMPONENT(cBombingRun)

namespace {
constexpr float kFlightHeight = 25;
constexpr float kConvoyStartOffset = 100;  // units left of the flare
constexpr float kConvoyRunLength = 200;
constexpr float kBehindPlayer = 15;
constexpr float kRunLength = 125;
constexpr float kDespawnTime = 5;  // s of climbing away
constexpr float kTurnRate = 45;    // degrees per second while climbing away

// Steps towards the target without overshooting: from 0 to 5 with a step of 2 gives 2, 4, 5.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void cBombingRun::Describe(engine::Fields<cBombingRun>& fields) {
    fields.Add("m_FireRate", &cBombingRun::m_FireRate);
    fields.Add("m_Speed", &cBombingRun::m_Speed);
    fields.Add("m_Weapon", &cBombingRun::m_Weapon).Required();
}

void cBombingRun::Spawn(cFlare* flare, int damage) {
    m_Flare = flare;
    // Remembers which throw this run belongs to, so FlarePosition can notice a reused flare.
    m_FlareThrow = flare ? flare->ThrowCount() : 0;
    m_Damage = damage;
    const cLevel* level = Core::Level.Get();
    m_Convoy = level && level->GetLevelType() == Enums::eLevelType::CONVOY;
    m_LastFlarePosition = flare ? flare->TargetPosition() : GetTransform().Position();
    const engine::Vec3 target = m_LastFlarePosition;

    engine::Transform& transform = GetTransform();
    if (m_Convoy) {
        m_Position = {target.x - kConvoyStartOffset, kFlightHeight, target.z};
        transform.SetRotation(engine::math::LookRotation(engine::math::kRight));
        m_Velocity = {m_Speed, 0, 0};
        // A flare at x 50 gives a start at -50 and an end at 150.
        m_BailPosition = int(m_Position.x) + int(kConvoyRunLength);
    } else {
        const cPlayer* player = Core::Player.Get();
        const float playerZ = player ? player->GetTransform().Position().z : target.z;
        m_Position = {target.x, kFlightHeight, playerZ - kBehindPlayer};
        transform.SetRotation(engine::math::Identity());
        m_Velocity = {0, 0, m_Speed};
        // With the player at z 40 the plane starts at 25 and leaves at 150, whatever the flare's
        // z.
        m_BailPosition = int(m_Position.z) + int(kRunLength);
    }
    transform.SetPosition(m_Position);
    m_DespawnTimer = kDespawnTime;
    GetObject().SetActive(true);
}

engine::Vec3 cBombingRun::FlarePosition() {
    const cFlare* flare = m_Flare.Get();
    // The reference alone is not enough, since a pooled flare can be thrown again; the count must
    // still match.
    if (flare && !flare->IsPooled() && flare->ThrowCount() == m_FlareThrow)
        m_LastFlarePosition = flare->TargetPosition();
    return m_LastFlarePosition;
}

void cBombingRun::OnFrame() {
    const float dt = engine::Time::Delta();
    const bool onRun = m_Convoy ? m_Position.x < float(m_BailPosition) : m_Position.z < float(m_BailPosition);
    if (onRun)
        Run(dt);
    else
        Leave(dt);
}

void cBombingRun::Run(float dt) {
    // Only the sideways coordinate follows the flare; the other advances with the velocity.
    const engine::Vec3 flare = FlarePosition();
    if (m_Convoy)
        m_Position.z = flare.z;
    else
        m_Position.x = flare.x;
    m_Position += m_Velocity * dt;
    GetTransform().SetPosition(m_Position);
    m_AttackTimer -= dt;
    if (m_AttackTimer > 0) return;
    DropBomb();
    // The default rate of 0.5 gives 2 s between bombs; a rate of 0 puts the next one out of reach.
    m_AttackTimer = m_FireRate > 0 ? 1 / m_FireRate : 1e9f;
}

void cBombingRun::DropBomb() {
    cWeapon* weapon = m_Weapon.Get();
    if (!weapon) return;
    // Aims one second of flight ahead, 10 units at the default speed, at height 0.
    engine::Vec3 target = m_Position + GetTransform().Forward() * m_Speed;
    target.y = 0;
    weapon->Fire(target, m_Damage, 1);
}

void cBombingRun::Leave(float dt) {
    // At speed 10 the convoy climb is (10, 5, -15). Velocity changes by 10 a second, so the
    // sideways part takes 1.5 s to build up.
    const engine::Vec3 climb = m_Convoy ? engine::Vec3(m_Speed, 0.5f * m_Speed, -1.5f * m_Speed)
                                        : engine::Vec3(-1.5f * m_Speed, 0.5f * m_Speed, m_Speed);
    const float step = m_Speed * dt;
    m_Velocity = {MoveTowards(m_Velocity.x, climb.x, step), MoveTowards(m_Velocity.y, climb.y, step),
                  MoveTowards(m_Velocity.z, climb.z, step)};
    m_Position += m_Velocity * dt;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(m_Position);
    const engine::Quat heading = engine::math::LookRotation(m_Velocity);
    // The nose turns at a limited rate, so it can lag behind the flight direction.
    transform.SetRotation(engine::math::RotateTowards(transform.Rotation(), heading, kTurnRate * dt));
    m_DespawnTimer -= dt;
    if (m_DespawnTimer <= 0) combat::PushObject(GetObject(), Enums::eObjectType::BOMBING_RUN);
}
