/*
 * Picks a birth point and a first direction for a particle, both in world space. Point, sphere,
 * cone and box are computed in the system's own space and moved out by its matrix; mesh shapes
 * pick a spot on the surface of a bound mesh. Bind looks up the mesh and any bones, SetMesh
 * prepares the area table, and Sample then only reads that state. Without a bound mesh, a mesh
 * shape behaves like a point.
 */
#include "engine/particles/particle_shape.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"

namespace engine {
namespace {

// Searches depth first with the root included; when names repeat, the first match wins.
Transform* FindByName(Transform& root, const std::string& name) {
    if (root.GetObject().Name() == name) return &root;
    for (Transform* child : root.Children())
        if (Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

void sParticleShape::Describe(Fields<sParticleShape>& fields) {
    fields.Add("m_Type", &sParticleShape::m_Type);
    fields.Add("m_Radius", &sParticleShape::m_Radius);
    fields.Add("m_Angle", &sParticleShape::m_Angle);
    fields.Add("m_Box", &sParticleShape::m_Box);
    fields.Add("m_Shell", &sParticleShape::m_Shell);
    fields.Add("m_RandomDirection", &sParticleShape::m_RandomDirection);
    fields.Add("m_Model", &sParticleShape::m_Model);
    fields.Add("m_Mesh", &sParticleShape::m_Mesh);
}

ParticleShapeSampler::ParticleShapeSampler() = default;
ParticleShapeSampler::~ParticleShapeSampler() = default;

void ParticleShapeSampler::SetMesh(std::shared_ptr<const Mesh> mesh) {
    m_Mesh = std::move(mesh);
    m_Areas.clear();
    if (!m_Mesh) return;
    const MeshData& data = m_Mesh->Data();
    float total = 0;
    // Running totals let SampleSurface choose triangles by area: areas 1 and 3 are stored as 1 and
    // 4. A triangle of no area still gets an entry, since the position in this table is the
    // triangle's number.
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const Vec3& a = data.positions[data.indices[i]];
        total += 0.5f * glm::length(glm::cross(data.positions[data.indices[i + 1]] - a,
                                               data.positions[data.indices[i + 2]] - a));
        m_Areas.push_back(total);
    }
    // A mesh without any area is dropped. A mesh that is kept therefore has a non-empty table with
    // a positive last total, which SampleSurface relies on.
    if (total <= 0) m_Mesh.reset();
}

void ParticleShapeSampler::Bind(const sParticleShape& shape, Transform& bones, const std::string& owner) {
    if (shape.m_Type != eParticleShape::MESH && shape.m_Type != eParticleShape::SKINNED_MESH) return;
    if (!shape.m_Model) return;  // a mesh given by code
    m_Model = shape.m_Model.Shared();
    int node = m_Model->FindNode(shape.m_Mesh);
    if (node < 0 || m_Model->nodes[size_t(node)].mesh < 0) {
        log::Error("{}: particle shape: no mesh node \"{}\" in {}", owner, shape.m_Mesh, shape.m_Model.Name());
        return;
    }
    const ModelNode& found = m_Model->nodes[size_t(node)];
    // Comes before the skin test, because SetMesh may drop the mesh and the test checks for that.
    SetMesh(m_Model->meshes[size_t(found.mesh)].mesh);
    m_Joints.clear();
    m_InverseBinds.clear();
    if (shape.m_Type == eParticleShape::SKINNED_MESH && found.skin >= 0 && m_Mesh && m_Mesh->IsSkinned()) {
        const ModelSkin& skin = m_Model->skins[size_t(found.skin)];
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            const std::string& name = m_Model->nodes[size_t(skin.joints[j])].name;
            Transform* joint = FindByName(bones, name);
            if (!joint)
                log::Warning("{}: particle shape: no bone \"{}\" below {}", owner, name, bones.GetObject().Name());
            // A bone that was not found still takes its place in the list, because the mesh's
            // joint numbers index this list and m_InverseBinds directly.
            m_Joints.emplace_back(joint);
            m_InverseBinds.push_back(j < skin.inverseBindMatrices.size() ? skin.inverseBindMatrices[j] : Mat4(1.0f));
        }
    }
}

Vec3 ParticleShapeSampler::SkinnedPoint(uint32_t vertex) const {
    const MeshData& data = m_Mesh->Data();
    Vec4 bind(data.positions[vertex], 1);
    Vec4 sum(0);
    for (int k = 0; k < 4; ++k) {
        float weight = data.weights[vertex][k];
        uint16_t joint = data.joints[vertex][size_t(k)];
        if (weight <= 0 || joint >= m_Joints.size()) continue;
        Transform* bone = m_Joints[joint].Get();
        if (!bone) continue;
        // The inverse bind matrix takes the vertex from the mesh's rest pose into the bone's
        // space, and the bone's current matrix takes it from there to the world.
        sum += weight * (bone->LocalToWorld() * (m_InverseBinds[joint] * bind));
    }
    return Vec3(sum);
}

void ParticleShapeSampler::SampleSurface(const Mat4& target, bool skinned, Vec3* position, Vec3* normal) const {
    const MeshData& data = m_Mesh->Data();
    float pick = random::Cosmetic().Range(0.0f, m_Areas.back());
    // Finds the first running total that is not below the pick. With totals 1 and 4, a pick of 0.5
    // gives triangle 0 and 2.5 gives triangle 1, so the second is chosen three times as often.
    size_t triangle = size_t(std::lower_bound(m_Areas.begin(), m_Areas.end(), pick) - m_Areas.begin());
    triangle = std::min(triangle, m_Areas.size() - 1);
    Vec3 corner[3];
    for (size_t i = 0; i < 3; ++i) {
        uint32_t vertex = data.indices[triangle * 3 + i];
        // Skinned corners come out in world space through their bones, so target is used only for
        // still meshes or when no joints were bound.
        corner[i] =
            skinned && !m_Joints.empty() ? SkinnedPoint(vertex) : Vec3(target * Vec4(data.positions[vertex], 1));
    }
    float u = random::Cosmetic().Value();
    float v = random::Cosmetic().Value();
    // u and v cover a parallelogram; folding the far half back keeps the point inside the triangle
    // and evenly spread. 0.8 and 0.6 become 0.2 and 0.4.
    if (u + v > 1) {
        u = 1 - u;
        v = 1 - v;
    }
    *position = corner[0] + (corner[1] - corner[0]) * u + (corner[2] - corner[0]) * v;
    // Triangles are clockwise seen from the front in our left-handed space.
    *normal = math::Normalized(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
}

void ParticleShapeSampler::Sample(const sParticleShape& shape, const Mat4& system, const Mat4& target, Vec3* position,
                                  Vec3* direction) const {
    Vec3 local(0);
    Vec3 way = math::kForward;
    switch (shape.m_Type) {
        case eParticleShape::POINT:
            break;
        case eParticleShape::SPHERE: {
            way = random::Cosmetic().OnUnitSphere();
            // The cube root spreads births evenly through the volume: a random value of 0.125
            // gives half the radius, and the inner half-radius ball holds an eighth of the volume.
            local = way * (shape.m_Shell ? shape.m_Radius : shape.m_Radius * std::cbrt(random::Cosmetic().Value()));
            break;
        }
        case eParticleShape::CONE: {
            Vec2 disk = random::Cosmetic().InsideUnitCircle();
            // Pushes the point out to the rim; one too close to the centre has no usable direction
            // and stays put.
            if (shape.m_Shell && glm::length(disk) > 1e-5f) disk = glm::normalize(disk);
            local = Vec3(disk * shape.m_Radius, 0);
            float spread = std::tan(shape.m_Angle * math::kDegToRad);
            // The direction leans outward with the distance from the axis: straight ahead at the
            // centre, the full angle at the rim. At 45 degrees, a point halfway out leans about
            // 27. The radius moves the birth point but not the lean.
            way = math::Normalized(Vec3(disk * spread, 1));
            break;
        }
        case eParticleShape::BOX:
            // m_Box holds full side lengths, centred on the origin; the direction stays forward.
            local = Vec3(random::Cosmetic().Range(-0.5f, 0.5f), random::Cosmetic().Range(-0.5f, 0.5f),
                         random::Cosmetic().Range(-0.5f, 0.5f)) *
                    shape.m_Box;
            break;
        case eParticleShape::MESH:
        case eParticleShape::SKINNED_MESH:
            if (m_Mesh) {
                SampleSurface(target, shape.m_Type == eParticleShape::SKINNED_MESH, position, direction);
                if (shape.m_RandomDirection > 0)
                    *direction = math::Normalized(
                        math::Lerp(*direction, random::Cosmetic().OnUnitSphere(), shape.m_RandomDirection));
                // The surface point and normal are already in world space, so the system matrix
                // below must not be applied to them.
                return;
            }
            break;
    }
    if (shape.m_RandomDirection > 0)
        way = math::Normalized(math::Lerp(way, random::Cosmetic().OnUnitSphere(), shape.m_RandomDirection));
    *position = Vec3(system * Vec4(local, 1));
    *direction = math::Normalized(Vec3(system * Vec4(way, 0)));
}

}  // namespace engine
