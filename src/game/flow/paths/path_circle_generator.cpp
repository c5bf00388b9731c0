/*
 * Works out a plane with circle axes from a normal, a point and the generator's position, then
 * spaces waypoints evenly around that circle. GenerateShape empties the path, creates the waypoint
 * objects under this component's transform, and hands over the finished list at the end. The plane
 * is built on first use and kept for later runs.
 */
#include "game/flow/paths/path_circle_generator.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/content/fields.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/flow/paths/path.h"
#include "game/flow/paths/path_way_point.h"

ENGINE_REGISTER_COMPONENT(cPathCircleGenerator)

PlaneExtended::PlaneExtended(const engine::Vec3& normal, const engine::Vec3& point, const engine::Vec3& origin) {
    m_Up = engine::math::Normalized(normal);
    m_Distance = -glm::dot(m_Up, point);
    m_Zero = point + origin;
    // Any direction will do as a start, since projecting it drops the part along the normal. With
    // normal (0, 1, 0) and a zero point at the origin, (1, 1, 1) becomes (1, 0, 1) and then has
    // length 1.
    engine::Vec3 right = m_Zero + engine::Vec3{1, 1, 1};
    if (engine::math::SqrMagnitude(m_Up) >= std::numeric_limits<float>::epsilon())
        right = engine::math::ProjectOnPlane(right, m_Up);
    m_Right = engine::math::Normalized(right);
    m_Forward = engine::math::Normalized(glm::cross(m_Up, m_Right));
}

void cPathCircleGenerator::Describe(engine::Fields<cPathCircleGenerator>& fields) {
    fields.Add("m_Path", &cPathCircleGenerator::m_Path);
    fields.Add("m_Resolution", &cPathCircleGenerator::m_Resolution);
    fields.Add("m_Point", &cPathCircleGenerator::m_Point);
    fields.Add("m_Normal", &cPathCircleGenerator::m_Normal);
    fields.Add("m_Radius", &cPathCircleGenerator::m_Radius);
}

const PlaneExtended& cPathCircleGenerator::Plane() {
    if (!m_HasPlane) {
        m_Plane = PlaneExtended(m_Normal, m_Point, GetTransform().Position());
        m_HasPlane = true;
    }
    return m_Plane;
}

void cPathCircleGenerator::GenerateShape() {
    cPath* path = m_Path.Get();
    // Leaving before Reset keeps the existing waypoints when the resolution is 0 or less.
    if (!path || m_Resolution <= 0) return;
    path->Reset();
    const PlaneExtended& plane = Plane();
    std::vector<engine::Ref<cPathWayPoint>> points;
    for (int i = 0; i < m_Resolution; i++) {
        // With a resolution of 8 the step is 45 degrees: waypoint 2 lies along Forward and
        // waypoint 7 at 315, so the first place isn't repeated.
        const float a = 2 * engine::math::kPi / float(m_Resolution) * float(i);
        const engine::Vec3 offset = (plane.Right() * std::cos(a) + plane.Forward() * std::sin(a)) * m_Radius;
        engine::Object* object = path->m_PathWayPointTemplate
                                     ? engine::Instantiate(path->m_PathWayPointTemplate, &GetTransform())
                                     : &engine::World::Current().CreateObject("path", &GetTransform());
        if (!object) continue;
        cPathWayPoint* point = object->GetComponent<cPathWayPoint>();
        if (!point) point = &object->AddComponent<cPathWayPoint>();
        const engine::Vec3 position = plane.Zero() + offset;
        // Facing back along the loop: against the way the index grows.
        const engine::Vec3 forward = glm::cross(position - plane.Zero(), plane.Up());
        object->GetTransform().SetPose(position, engine::math::LookRotation(forward, plane.Up()));
        point->Position = position;
        point->Forward = forward;
        point->Upward = plane.Up();
        object->SetName("path_" + std::to_string(i));
        points.emplace_back(point);
    }
    path->SetPathPoints(std::move(points));
}
