/*
 * Holds an ordered, closed list of waypoints and answers questions about it by index, wrapping at
 * both ends. It also keeps one list of listeners shared by all paths, and each path announces
 * itself to them when it starts. A listener that subscribes after that is not told of the path.
 */
#include "game/flow/paths/path.h"

#include <map>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/flow/paths/path_way_point.h"

ENGINE_REGISTER_COMPONENT(cPath)

namespace {
// A static inside a function is built on first use, so subscribing works even during the start-up
// of other statics.
std::map<int, cPath::PathListener>& Listeners() {
    static std::map<int, cPath::PathListener> listeners;
    return listeners;
}
int g_NextListener = 1;

// Normalising a vector shorter than 1e-5 gives zero.
engine::Vec3 Direction(const engine::Vec3& from, const engine::Vec3& to) { return engine::math::Normalized(to - from); }
}  // namespace

// Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
int cPath::SubscribePathCreated(PathListener listener) {
    const int id = g_NextListener++;
    Listeners()[id] = std::move(listener);
    return id;
}

void cPath::UnsubscribePathCreated(int id) { Listeners().erase(id); }

void cPath::Describe(engine::Fields<cPath>& fields) {
    fields.Add("m_PathPoints", &cPath::m_PathPoints);
    fields.Add("m_PathWayPointTemplate", &cPath::m_PathWayPointTemplate);
}

cPath::~cPath() = default;

void cPath::OnStart() {
    // A copy, so that a listener may unsubscribe while it is told.
    const auto listeners = Listeners();
    for (const auto& [id, listener] : listeners)
        if (listener) listener(*this);
}

// Destroys the waypoints' objects, not just the list. PointPosition and PointForward must not be
// called until there are points again.
void cPath::Reset() {
    for (auto& point : m_PathPoints)
        if (cPathWayPoint* waypoint = point.Get()) engine::Destroy(waypoint->GetObject());
    m_PathPoints.clear();
}

// Needs a non-empty path, as the remainder by zero is undefined. Adding n handles negative
// indices: with three points, -1 % 3 is -1, and the wrap makes it 2. A lost waypoint reads as the
// origin.
engine::Vec3 cPath::PointPosition(int index) const {
    const int n = Count();
    const cPathWayPoint* point = m_PathPoints[size_t(((index % n) + n) % n)].Get();
    return point ? point->GetTransform().Position() : engine::Vec3{0, 0, 0};
}

engine::Vec3 cPath::PointForward(int index) const {
    const int n = Count();
    const cPathWayPoint* point = m_PathPoints[size_t(((index % n) + n) % n)].Get();
    return point ? point->GetTransform().Forward() : engine::math::kForward;
}

// Waypoint 0 is the starting choice whatever its direction. Another replaces it only if it is
// strictly nearer and going on from it to its successor would not turn the mover back by more than
// 90 degrees.
int cPath::GetClosestPointIndexToPoint(const engine::Vec3& point) const {
    if (m_PathPoints.empty()) return 0;
    int best = 0;
    float bestDistance = engine::math::Distance(point, PointPosition(0));
    for (int i = 0; i < Count(); i++) {
        const engine::Vec3 here = PointPosition(i);
        const engine::Vec3 toPoint = Direction(point, here);
        const engine::Vec3 along = Direction(here, PointPosition(i + 1));
        const float distance = engine::math::Distance(point, here);
        // Standing on a waypoint makes `toPoint` zero and the dot product 0, which >= lets
        // through.
        if (glm::dot(toPoint, along) >= 0 && distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
