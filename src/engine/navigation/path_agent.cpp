/*
 * Plans a path when asked and walks a stretch of it each frame. SearchPath fills the waypoint list
 * and picks the first point to walk to; OnFrame spends speed times frame time along that list and
 * passes its last heading to Turn. A new destination does not change the walk until SearchPath
 * runs again.
 */
#include "engine/navigation/path_agent.h"

#include <algorithm>

#include "engine/content/templates.h"
#include "engine/navigation/navigation_grid.h"
#include "engine/scene/time.h"

namespace engine {

void PathAgent::Describe(Fields<PathAgent>& fields) {
    fields.Add("m_Speed", &PathAgent::m_Speed);
    fields.Add("m_RotationSpeed", &PathAgent::m_RotationSpeed);
}

void PathAgent::SearchPath() {
    ClearPath();
    Vec3 start = GetTransform().Position();
    if (NavigationGrid* grid = NavigationGrid::Main(); grid && !grid->Graph().Empty()) {
        m_Partial = !grid->FindPath(start, m_Destination, m_Path);
    } else {
        // No grid: walk straight there.
        m_Path = {start, m_Destination};
    }
    // Index 0 is skipped when more points follow: in the straight path it is the start itself.
    m_Next = m_Path.size() > 1 ? 1 : 0;
}

void PathAgent::ClearPath() {
    m_Path.clear();
    m_Next = 0;
    m_Partial = false;
    m_ReachedEnd = false;
}

bool PathAgent::ReachedDestination() const {
    return math::Distance(GetTransform().Position(), m_Destination) <= kStoppingDistance;
}

void PathAgent::OnFrame() {
    if (m_Path.empty() || m_ReachedEnd) return;
    float dt = Time::Delta();
    // At speed 3 and a frame of 0.1 s this is 0.3: a waypoint 0.1 away is reached and 0.2 is left
    // for the next leg.
    float budget = std::max(m_Speed, 0.0f) * dt;
    Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    Vec3 heading{0};
    // Spend this frame's distance along the waypoints, landing exactly on
    // each one it reaches, so that no speed carries it past the end.
    while (m_Next < m_Path.size()) {
        Vec3 toNext = m_Path[m_Next] - position;
        float gap = math::Magnitude(toNext);
        if (gap > math::kEpsilon) heading = toNext / gap;
        if (gap > budget) {
            position += heading * budget;
            break;
        }
        position = m_Path[m_Next];
        budget -= gap;
        ++m_Next;
    }
    m_ReachedEnd = m_Next >= m_Path.size();
    transform.SetPosition(position);
    Turn(heading, dt);
}

void PathAgent::Turn(const Vec3& direction, float dt) {
    Vec3 flat = math::Flattened(direction);
    // Standing still or moving straight up or down gives no level direction to face, so the
    // rotation stays as it is.
    if (math::SqrMagnitude(flat) < math::kEpsilon) return;
    Transform& transform = GetTransform();
    transform.SetRotation(math::RotateTowards(transform.Rotation(), math::LookRotation(flat), m_RotationSpeed * dt));
}

ENGINE_REGISTER_COMPONENT(PathAgent)

}  // namespace engine
