/*
 * Decides where a hovering machine flies, looks and shoots, either in front of the player or along
 * a path. SteerHover is the entry point for each step: it asks the behaviour for a destination and
 * an aim, passes them to the steering, then reports whether a shot is due. GetPosition must come
 * first and run once per step, because in the front hover it also advances the shot and movement
 * clocks, and on a path it reports progress to the path.
 */
#include "game/enemies/air/hover_behaviours.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/flow/cameras/camera_manager.h"
#include "game/flow/movement/move_system.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/paths/path_way_point.h"

namespace {
constexpr float kChangeEveryMin = 7;  // seconds
constexpr float kChangeEveryMax = 8;

// Where the player looks from; the player's own position without a camera.
engine::Vec3 ViewPosition(const engine::Ref<engine::Transform>& user) {
    cCameraManager* cameras = Core::CameraManager.Get();
    engine::Camera* camera = cameras ? cameras->m_Camera.Get() : nullptr;
    if (camera) return camera->GetTransform().Position();
    engine::Transform* transform = user.Get();
    return transform ? transform->Position() : engine::Vec3(0);
}
}  // namespace

cBehaviourState::cBehaviourState(engine::Transform* _SelfTransform, engine::Transform* _UserTransform)
    : m_Self(_SelfTransform), m_User(_UserTransform) {}

cHoveringFireFromFront::cHoveringFireFromFront(engine::Transform* _SelfTransform, engine::Transform* _UserTransform,
                                               float _DistanceFromTarget, float _ShotFrequency, float _ShotAccuracy,
                                               float _AltitudeMin)
    : cBehaviourState(_SelfTransform, _UserTransform),
      m_DistanceFromTarget(_DistanceFromTarget),
      m_ShotFrequency(_ShotFrequency),
      m_ShotAccuracy(_ShotAccuracy),
      m_AltitudeMin(_AltitudeMin) {
    // Drawn once for each behaviour, so machines created together drift apart in their changes of
    // place.
    m_ChangePositionFrequency = engine::random::Range(kChangeEveryMin, kChangeEveryMax);
}

engine::Vec3 cHoveringFireFromFront::GetPosition() {
    float now = engine::Time::Now();
    // m_ShotFrequency is a gap in seconds, not a rate. The flag holds until the next call, and the
    // clock restarts here whether or not the caller takes the shot.
    m_IsShootingAllowed = m_LastShot + m_ShotFrequency < now;
    if (m_IsShootingAllowed) m_LastShot = now;

    float d = m_DistanceFromTarget;
    // The offset is kept between changes so that the machine can settle. At a distance of 30 it
    // lies up to 10 to either side and 30 to 60 ahead.
    if (now > m_LastMovement + m_ChangePositionFrequency) {
        float x = engine::random::Range(-d / 3, d / 3);
        float z = engine::random::Range(d, 2 * d);
        offset = {x, 0, z};
        m_LastMovement = now;
    }

    engine::Transform* user = m_User.Get();
    if (!user) return engine::Vec3(0);
    engine::Vec3 player = user->Position();
    // Turned with the player, so the place stays in front of them when they change heading.
    engine::Vec3 v = user->Rotation() * offset;
    // Drawn on every call, unlike the offset, so the height wavers even while the place holds. At
    // a distance of 30 the drop is 6 to 12; with the player at y 20 and a floor of 15, a drop of 8
    // would give 12 and is raised to 15.
    float drop = engine::random::Range(0.2f * d, 0.4f * d);
    return {player.x + v.x, std::max(player.y - drop, m_AltitudeMin), player.z + v.z};
}

engine::Vec3 cHoveringFireFromFront::GetPositionToAim() { return ViewPosition(m_User); }

engine::Vec3 cHoveringFireFromFront::GetPositionToShoot() {
    // Only the height scatters; the shot stays true from side to side.
    float scatter = engine::random::Range(-m_ShotAccuracy, m_ShotAccuracy);
    return ViewPosition(m_User) + engine::math::kUp * scatter;
}

cHoveringFollowPath::cHoveringFollowPath(engine::Transform* _SelfTransform, engine::Transform* _UserTransform,
                                         cHelicopterPath* _Path)
    : cBehaviourState(_SelfTransform, _UserTransform), m_Path(_Path) {}

namespace {
engine::Vec3 WayPoint(const engine::Ref<cHelicopterPath>& path, engine::Transform* self) {
    cHelicopterPath* loop = path.Get();
    cPathWayPoint* point = loop ? loop->GetPathPoint() : nullptr;
    // Without a point the machine's own position is used, which keeps it hovering where it is.
    if (!point) return self ? self->Position() : engine::Vec3(0);
    return point->GetTransform().Position();
}
}  // namespace

engine::Vec3 cHoveringFollowPath::GetPosition() {
    engine::Transform* self = m_Self.Get();
    engine::Vec3 point = WayPoint(m_Path, self);
    // The point is read before the path is told, so this call returns the same point whose
    // distance was reported. Without a transform the reported offset is zero.
    if (cHelicopterPath* loop = m_Path.Get()) loop->CheckPathReached(point - (self ? self->Position() : point));
    return point;
}

engine::Vec3 cHoveringFollowPath::GetPositionToAim() { return WayPoint(m_Path, m_Self.Get()); }

engine::Vec3 cHoveringFollowPath::GetPositionToShoot() { return WayPoint(m_Path, m_Self.Get()); }

bool SteerHover(cBehaviourState& behaviour, cMoveSystem* steering, engine::Vec3& shot) {
    engine::Vec3 destination = behaviour.GetPosition();
    engine::Vec3 aim = behaviour.GetPositionToAim();
    if (steering) {
        steering->SetDestinationPosition(destination);
        steering->SetAimPosition(aim);
    }
    // Asked only after GetPosition has refreshed the front hover's flag. On false, shot is left
    // untouched and must not be used; a missing steering does not prevent shooting.
    if (!behaviour.IsShootingAllowed()) return false;
    shot = behaviour.GetPositionToShoot();
    return true;
}
