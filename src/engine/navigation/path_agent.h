// Walks its object along a path over the navigation grid: told a
// destination and asked to search, it takes the path at its speed (which
// may change every frame), turns toward where it walks at its rotation
// speed, and stops on the destination, never past it.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

template <typename T>
class Fields;

class PathAgent : public Component {
    ENGINE_COMPONENT(PathAgent)
public:
    static void Describe(Fields<PathAgent>& fields);

    float Speed() const { return m_Speed; }
    void SetSpeed(float metresPerSecond) { m_Speed = metresPerSecond; }
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { m_RotationSpeed = degreesPerSecond; }

    const Vec3& Destination() const { return m_Destination; }
    void SetDestination(const Vec3& destination) { m_Destination = destination; }
    // Plans from where the object stands to the destination, on the first active grid.
    void SearchPath();
    void ClearPath();

    bool HasPath() const { return !m_Path.empty(); }
    // The path could not reach the destination and ends as near as it could.
    bool PathIsPartial() const { return m_Partial; }
    // Within the stopping distance of the destination.
    bool ReachedDestination() const;
    // At the last waypoint of the path, whole or partial.
    bool ReachedEndOfPath() const { return m_ReachedEnd; }
    const std::vector<Vec3>& Path() const { return m_Path; }

    static constexpr float kStoppingDistance = 0.05f;  // metres

private:
    void OnFrame() override;
    void Turn(const Vec3& direction, float dt);

    float m_Speed = 3;
    float m_RotationSpeed = 360;
    Vec3 m_Destination{0};

    std::vector<Vec3> m_Path;
    size_t m_Next = 0;  // the waypoint walked toward
    bool m_Partial = false;
    bool m_ReachedEnd = false;
};

}  // namespace engine
