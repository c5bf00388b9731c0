/*
 * Flies the player's helicopter along a path of waypoints while turning its rotating part toward
 * the path's own position. The level type decides on start whether it is active and how fast it
 * moves. A newly created helicopter path is picked up through a subscription and puts the craft
 * beside its nearest waypoint. After that, each fixed step in the gameplay state moves it and
 * keeps the wave manager's progress up to date.
 */
#include "game/player/carriers/player_helicopter.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/core.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/paths/path_way_point.h"
#include "game/flow/waves/wave_manager.h"

ENGINE_REGISTER_COMPONENT(cPlayerHelicopter)

namespace {
constexpr float kSideOffset = 80;               // units right of the first waypoint
constexpr float kTransitionDistanceSqr = 2000;  // about 44.7 units
constexpr float kResolutionCheckInterval = 0.25f;
constexpr float kReviveSetBack = 200;
constexpr float kSamePoint = 0.00001f;

Enums::eLevelType LevelType() {
    const cLevel* level = Core::Level.Get();
    return level ? level->GetLevelType() : Enums::eLevelType::NORMAL;
}

// The turn that faces from one point to another across the ground.
engine::Quat FlatLook(const engine::Vec3& from, const engine::Vec3& to) {
    engine::Vec3 direction = to - from;
    direction.y = 0;
    // Points that coincide on the ground give no direction to look in, so the turn falls back to
    // identity. A mere height difference counts as coinciding, because y has been dropped.
    if (engine::math::SqrMagnitude(direction) < kSamePoint * kSamePoint) return engine::math::Identity();
    return engine::math::LookRotation(direction);
}
}  // namespace

void cPlayerHelicopter::Describe(engine::Fields<cPlayerHelicopter>& fields) {
    fields.Add("m_Speed", &cPlayerHelicopter::m_Speed);
    fields.Add("m_TransitionSpeed", &cPlayerHelicopter::m_TransitionSpeed);
    fields.Add("m_AimSpeed", &cPlayerHelicopter::m_AimSpeed);
    fields.Add("m_PlayerAnchor", &cPlayerHelicopter::m_PlayerAnchor).Required();
    fields.Add("m_CameraTargetAnchor", &cPlayerHelicopter::m_CameraTargetAnchor).Required();
    fields.Add("m_RotatingPart", &cPlayerHelicopter::m_RotatingPart);
}

void cPlayerHelicopter::OnCreate() {
    // The subscription outlives this call, so it holds a Ref and checks it rather than capturing a
    // raw pointer. OnDestroy() removes it, with -1 meaning that none is held.
    engine::Ref<cPlayerHelicopter> self(this);
    m_PathSubscription = cPath::SubscribePathCreated([self](cPath& path) {
        if (cPlayerHelicopter* helicopter = self.Get()) helicopter->OnPathCreated(&path);
    });
}

void cPlayerHelicopter::OnDestroy() {
    if (m_PathSubscription != -1) cPath::UnsubscribePathCreated(m_PathSubscription);
    m_PathSubscription = -1;
}

void cPlayerHelicopter::OnStart() {
    using Enums::eLevelType;
    // The HELICOPTER case keeps the speeds set through the fields, while the two above it
    // overwrite them. In AIR_FIGHT both speeds are 3, so SpeedAt() returns 3 at any distance.
    switch (LevelType()) {
        case eLevelType::AIR_FIGHT:
            GetObject().SetActive(true);
            m_Speed = 3;
            m_TransitionSpeed = 3;
            m_AimSpeed = 20;
            break;
        case eLevelType::BASE_ASSAULT:
            GetObject().SetActive(true);
            m_Speed = 7;
            m_TransitionSpeed = 14;
            m_AimSpeed = 0.5f;
            break;
        case eLevelType::HELICOPTER:
            GetObject().SetActive(true);
            break;
        default:
            GetObject().SetActive(false);
            break;
    }
}

void cPlayerHelicopter::OnPathCreated(cPath* path) {
    auto* helicopterPath = dynamic_cast<cHelicopterPath*>(path);
    if (!helicopterPath) return;
    m_Path = helicopterPath;
    engine::Transform& transform = GetTransform();
    // The index must be set first, since GetPathPoint() below returns the point it selects.
    helicopterPath->SetIndexTo(helicopterPath->GetClosestPointIndexToPoint(transform.Position()));
    if (cPathWayPoint* point = helicopterPath->GetPathPoint()) {
        const engine::Transform& at = point->GetTransform();
        transform.SetPosition(at.Position() + at.Right() * kSideOffset);
    }
    // Comes after the move, because the heading is measured from the new position.
    transform.SetRotation(FlatLook(transform.Position(), helicopterPath->GetTransform().Position()));
}

void cPlayerHelicopter::OnStep() {
    const cGameManager* game = Core::GameManager.Get();
    if (!game || game->GetState() != cGameManager::eState::GAMEPLAY) return;
    const float dt = engine::Time::FixedStep();
    engine::Transform& transform = GetTransform();
    cHelicopterPath* path = m_Path.Get();
    cPathWayPoint* point = path ? path->GetPathPoint() : nullptr;
    if (path && point) {
        const engine::Vec3 position = transform.Position();
        const engine::Vec3 toPoint = point->GetTransform().Position() - position;
        // Direction and distance are both taken before CheckPathReached(), so this step uses one
        // consistent leg even if that call moves the path on to another point.
        const engine::Vec3 direction = path->CurrentPathDirection(position);
        path->CheckPathReached(toPoint);
        SetShootingSide(path->GetTransform().Position());
        const float speed = SpeedAt(engine::math::SqrMagnitude(toPoint));
        transform.SetPosition(position + direction * speed * dt);
    } else {
        // Without a path or a current point the craft drifts along the world's forward axis at its
        // base speed.
        transform.SetPosition(transform.Position() + engine::math::kForward * m_Speed * dt);
    }

    cWaveManager* waves = Core::WaveManager.Get();
    if (waves) waves->RefreshProgressBar();
    // The progress bar is refreshed on each step, but the level's outcome is checked about four
    // times a second, and only on HELICOPTER levels.
    m_CheckLevelResolutionTimer -= dt;
    if (m_CheckLevelResolutionTimer > 0) return;
    if (waves && LevelType() == Enums::eLevelType::HELICOPTER) waves->CheckLevelResolution(false);
    m_CheckLevelResolutionTimer = kResolutionCheckInterval;
}

// Blends from the base speed at the waypoint to the transition speed far from it, in proportion to
// the squared distance. With speeds 7 and 14, a squared distance of 1000 gives 7 + 7 * 0.5 = 10.5,
// and from 2000 on it stays at 14.
float cPlayerHelicopter::SpeedAt(float squaredDistance) const {
    return m_Speed +
           (m_TransitionSpeed - m_Speed) * std::min(squaredDistance, kTransitionDistanceSqr) / kTransitionDistanceSqr;
}

void cPlayerHelicopter::SetShootingSide(const engine::Vec3& targetPosition) {
    engine::Transform* part = m_RotatingPart.Get();
    if (!part) return;
    const engine::Quat wanted = FlatLook(GetTransform().Position(), targetPosition);
    // The share of the remaining turn made in one step: an aim speed of 0.5 with a step of 0.02
    // seconds gives 0.01. The clamp keeps a high aim speed from overshooting.
    const float t = std::clamp(engine::Time::FixedStep() * m_AimSpeed, 0.0f, 1.0f);
    part->SetRotation(engine::math::Lerp(part->Rotation(), wanted, t));
}

void cPlayerHelicopter::Revive() {
    if (LevelType() != Enums::eLevelType::HELICOPTER) return;
    engine::Transform& transform = GetTransform();
    // Sets the craft back along the world's forward axis, not along its own heading.
    transform.SetPosition(transform.Position() - engine::math::kForward * kReviveSetBack);
}

cHelicopterPath* cPlayerHelicopter::GetPath() const { return m_Path.Get(); }

// Only swaps the path. Unlike OnPathCreated(), it neither moves the craft nor selects the nearest
// waypoint.
void cPlayerHelicopter::SetPath(cHelicopterPath* path) { m_Path = path; }
