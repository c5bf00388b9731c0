// A closed loop of waypoints in a stage scene, in travel order: after the
// last comes the first. A waypoint's forward axis points back along the
// loop, so the way to go at a waypoint is the negative of its forward.
// Whoever flies loops listens for paths as they start.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/templates.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cPathWayPoint;
namespace engine {
template <typename T>
class Fields;
}

class cPath : public engine::Component {
    ENGINE_COMPONENT(cPath)
public:
    using PathListener = std::function<void(cPath&)>;
    // Listeners hear of every path on its first active frame.
    static int SubscribePathCreated(PathListener listener);
    static void UnsubscribePathCreated(int id);

    static void Describe(engine::Fields<cPath>& fields);
    ~cPath() override;

    const std::vector<engine::Ref<cPathWayPoint>>& PathPoints() const { return m_PathPoints; }
    void SetPathPoints(std::vector<engine::Ref<cPathWayPoint>> points) { m_PathPoints = std::move(points); }
    // Destroys every waypoint object and leaves the loop empty.
    void Reset();
    // The nearest waypoint that lies ahead of the point along the loop;
    // waypoint 0 when none ahead is nearer than it. Needs one waypoint.
    virtual int GetClosestPointIndexToPoint(const engine::Vec3& point) const;

    std::vector<engine::Ref<cPathWayPoint>> m_PathPoints;
    engine::TemplateRef m_PathWayPointTemplate;

protected:
    void OnStart() override;
    // World position and forward axis of waypoint i modulo the count.
    engine::Vec3 PointPosition(int index) const;
    engine::Vec3 PointForward(int index) const;
    int Count() const { return int(m_PathPoints.size()); }
};
