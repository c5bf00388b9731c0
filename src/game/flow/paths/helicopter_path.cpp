/*
 * Guides a mover round a closed loop of waypoints. The current index is moved on either when the
 * mover comes close enough or when it has flown past the point, and lookups wrap it, so the loop
 * has no end. Both the waypoint lookup and the direction make fallback points first if the list is
 * empty, since wrapping needs at least one.
 */
#include "game/flow/paths/helicopter_path.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/flow/paths/path_way_point.h"

ENGINE_REGISTER_COMPONENT(cHelicopterPath)

namespace {
constexpr float kReachedSqr = 16;  // within 4 units
constexpr float kFallbackHeight = 60;
constexpr float kFallbackSpread = 150;
}  // namespace

void cHelicopterPath::Describe(engine::Fields<cHelicopterPath>& fields) {
    fields.Extends<cPath>();
    fields.Add("m_ShootingSide", &cHelicopterPath::m_ShootingSide);
}

// The inner max keeps the range valid for an empty path, where Count() - 1 is -1: the index
// becomes 0. With three waypoints, 7 becomes 2.
void cHelicopterPath::SetIndexTo(int index) { m_PathIndex = std::clamp(index, 0, std::max(Count() - 1, 0)); }

void cHelicopterPath::CheckPathReached(const engine::Vec3& vectorToWayPoint) {
    if (engine::math::SqrMagnitude(vectorToWayPoint) < kReachedSqr) m_PathIndex++;
}

// With three waypoints an index of 4 gives waypoint 1. The result is null if that waypoint's Ref
// is empty, so callers need to check it.
cPathWayPoint* cHelicopterPath::GetPathPoint() {
    if (m_PathPoints.empty()) GenerateFallbackPoints();
    const int n = Count();
    return m_PathPoints[size_t(((m_PathIndex % n) + n) % n)].Get();
}

// The points lie around the world's origin, not around the path: x and z are drawn from -150 to
// 150 at height 60.
void cHelicopterPath::GenerateFallbackPoints() {
    engine::log::Warning("WARNING : No Way point defined in Helicopter path");
    std::vector<engine::Ref<cPathWayPoint>> points;
    for (int i = 0; i < 2; i++) {
        engine::Object& object = engine::World::Current().CreateObject("Generated Path Point");
        cPathWayPoint& point = object.AddComponent<cPathWayPoint>();
        const float x = engine::random::Range(-kFallbackSpread, kFallbackSpread);
        const float z = engine::random::Range(-kFallbackSpread, kFallbackSpread);
        object.GetTransform().SetPosition({x, kFallbackHeight, z});
        points.emplace_back(&point);
    }
    m_PathPoints = std::move(points);
}

engine::Vec3 cHelicopterPath::CurrentPathDirection(const engine::Vec3& movingObjectPosition) {
    if (m_PathPoints.empty()) GenerateFallbackPoints();
    const engine::Vec3 cur = PointPosition(m_PathIndex);
    const engine::Vec3 prev = PointPosition(m_PathIndex - 1);
    const engine::Vec3 toCur = cur - movingObjectPosition;
    const float d2 = engine::math::SqrMagnitude(toCur);
    const float s2 = engine::math::SqrMagnitude(cur - prev);
    // The share of the segment left, in squared lengths and capped at 1: 5 units short of the
    // waypoint on a 10 unit segment gives 25 / 100 = 0.25. A loop of one waypoint has no segment
    // length and gets 0.
    const float t = s2 > 0 ? std::min(d2, s2) / s2 : 0.0f;

    // Travel runs against the waypoints' forward axes: blend from the current
    // waypoint's (t = 0) toward the previous one's (t = 1), and turn it round.
    const engine::Vec3 curForward = PointForward(m_PathIndex);
    const engine::Vec3 prevForward = PointForward(m_PathIndex - 1);
    const engine::Vec3 tangent = engine::math::Normalized(t * (curForward - prevForward) - curForward);
    const engine::Vec3 toCurN = engine::math::Normalized(toCur);

    float h = directionHandle;
    // The waypoint lies behind the direction of travel, so it has been passed. The next one counts
    // from the next call; this call still blends with the old one, using the last stored weight so
    // that the blend does not jump.
    if (glm::dot(toCurN, tangent) < 0) {
        m_PathIndex++;
    } else {
        // Far away the mover heads straight for the waypoint; closer in, the loop's direction
        // takes over. With t = 0.25 the tangent weighs 0.75.
        h = 1 - t;
        directionHandle = h;
    }
    return tangent * h + toCurN * (1 - h);
}
