// Where particles are born and which way they first fly: a point, a ball, a
// cone, a box, or the surface of a mesh, still or skinned (then following
// its bones as they stand that frame).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/content/enum_info.h"
#include "engine/content/fields.h"
#include "engine/render/model.h"
#include "engine/scene/ref.h"

namespace engine {

class Mesh;

ENGINE_ENUM(eParticleShape, POINT, SPHERE, CONE, BOX, MESH, SKINNED_MESH)

struct sParticleShape {
    eParticleShape m_Type = eParticleShape::POINT;
    float m_Radius = 0.5f;
    float m_Angle = 25;  // cone: degrees from its axis (+z) at the rim
    Vec3 m_Box{1, 1, 1};
    bool m_Shell = false;         // sphere and cone: from the rim only
    float m_RandomDirection = 0;  // 0: the shape's own, 1: any way
    Asset<ModelAsset> m_Model;    // mesh shapes: a model ("models/soldier")
    std::string m_Mesh;           // and the node in it that holds the mesh
    static void Describe(Fields<sParticleShape>& fields);
};

class ParticleShapeSampler {
public:
    ParticleShapeSampler();
    ~ParticleShapeSampler();

    // Mesh shapes: binds the mesh (and for a skinned one its bones, found by
    // name below `bones`). Logs what it cannot find.
    void Bind(const sParticleShape& shape, Transform& bones, const std::string& owner);
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    bool Bound() const { return m_Mesh != nullptr; }

    // A birth point and direction in world space. `system` places the
    // analytic shapes and `target` the mesh ones.
    void Sample(const sParticleShape& shape, const Mat4& system, const Mat4& target, Vec3* position,
                Vec3* direction) const;

private:
    void SampleSurface(const Mat4& target, bool skinned, Vec3* position, Vec3* normal) const;
    Vec3 SkinnedPoint(uint32_t vertex) const;

    std::shared_ptr<const ModelAsset> m_Model;
    std::shared_ptr<const Mesh> m_Mesh;
    std::vector<float> m_Areas;  // running total per triangle
    std::vector<Ref<Transform>> m_Joints;
    std::vector<Mat4> m_InverseBinds;
};

}  // namespace engine
