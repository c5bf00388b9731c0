// A layout aid for authoring: lays a path's waypoints out on a circle,
// each facing back along the loop as movers expect. The game never runs it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class cPath;
namespace engine {
template <typename T>
class Fields;
}

// A plane with the axes of a circle laid in it.
class PlaneExtended {
public:
    PlaneExtended(const engine::Vec3& normal, const engine::Vec3& point, const engine::Vec3& origin);

    engine::Vec3 PlaneNormal() const { return m_Up; }
    float PlaneDistance() const { return m_Distance; }
    const engine::Vec3& Up() const { return m_Up; }
    const engine::Vec3& Right() const { return m_Right; }
    const engine::Vec3& Forward() const { return m_Forward; }
    const engine::Vec3& Zero() const { return m_Zero; }

private:
    engine::Vec3 m_Up, m_Right, m_Forward, m_Zero;
    float m_Distance = 0;
};

class cPathCircleGenerator : public engine::Component {
    ENGINE_COMPONENT(cPathCircleGenerator)
public:
    static void Describe(engine::Fields<cPathCircleGenerator>& fields);

    void GenerateShape();
    const PlaneExtended& Plane();

    engine::Ref<cPath> m_Path;
    int m_Resolution = 8;
    engine::Vec3 m_Point{0, 0, 0};
    engine::Vec3 m_Normal{0, 1, 0};
    float m_Radius = 50;

private:
    bool m_HasPlane = false;
    PlaneExtended m_Plane{{0, 1, 0}, {0, 0, 0}, {0, 0, 0}};
};
