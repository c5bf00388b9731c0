/*
 * Rebuilds one mesh per frame from a particle system's live particles and appends it to the draw
 * list as a single draw. Build sets the eye position, sorts the particles if their blend needs it,
 * then turns each into an optional trail ribbon and a quad. AddQuad and AddTrail both write to the
 * shared m_Data and send their triangles through AddTriangle, which reads m_Eye, so Build has to
 * set the eye first. Textures come from a cache shared by all instances.
 */
#include "engine/particles/particle_quads.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "engine/content/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::shared_ptr<Texture> SoftSpot() {
    constexpr int kSize = 64;
    std::vector<uint8_t> pixels(size_t(kSize * kSize * 4), 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1..1, so the spot is symmetric: x = 0 gives -0.984 and
            // x = 63 gives 0.984. Halfway out, fall is 0.5 and the alpha 128; from radius 1
            // outward, corners included, it is 0. Only alpha is written, the colour stays white.
            float dx = (float(x) + 0.5f) / kSize * 2 - 1;
            float dy = (float(y) + 0.5f) / kSize * 2 - 1;
            float fall = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Soft all the way out, with a fuller middle than a plain cone.
            pixels[size_t((y * kSize + x) * 4 + 3)] = uint8_t(std::lround(255 * fall * fall * (3 - 2 * fall)));
        }
    }
    return std::make_shared<Texture>("particle spot", kSize, kSize, std::move(pixels));
}

Vec4 Times(const Color& a, const Color& b) { return Vec4(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

}  // namespace

ParticleQuads::ParticleQuads() : m_Mesh(std::make_shared<Mesh>("particles")) {}
ParticleQuads::~ParticleQuads() = default;

std::shared_ptr<Texture> ParticleQuads::Sprite(const std::string& path) {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> cache;
    if (auto alive = cache[path].lock()) return alive;
    std::shared_ptr<Texture> made;
    if (path.empty()) {
        made = SoftSpot();
    } else if (path.ends_with(".png")) {
        made = Texture::LoadPng(content::PathOf(path));
    } else {
        made = Texture::LoadSvg(content::PathOf(path), 128, 128);
    }
    if (!made) made = SoftSpot();  // the error is logged; a round spot stands in
    cache[path] = made;
    return made;
}

void ParticleQuads::AddQuad(const Vec3& center, const Vec3& axisA, const Vec3& axisB, const Vec4& color) {
    // Taken before the corners are added, as indices count from the first of them. Each vertex
    // must go into all four arrays, or they stop lining up.
    auto base = uint32_t(m_Data.positions.size());
    const Vec3 corners[4] = {center - axisA - axisB, center + axisA - axisB, center + axisA + axisB,
                             center - axisA + axisB};
    // v is 0 on the +axisB edge and 1 on the opposite one, so axisB points toward the v = 0 side
    // of the picture.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        m_Data.positions.push_back(corners[i]);
        m_Data.normals.push_back(m_Normal);
        m_Data.colors.push_back(color);
        m_Data.uvs.push_back(uvs[i]);
    }
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

// Lit particles take their light as if lying face up; that needs the face
// toward the camera to be the front, so each triangle is wound to face it.
void ParticleQuads::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = m_Data.positions[a];
    Vec3 front = glm::cross(m_Data.positions[b] - pa, m_Data.positions[c] - pa);
    // Swapping b and c reverses the cross product, which turns the front of the triangle to the
    // eye.
    bool facing = glm::dot(front, m_Eye - pa) >= 0;
    m_Data.indices.push_back(a);
    m_Data.indices.push_back(facing ? b : c);
    m_Data.indices.push_back(facing ? c : b);
}

void ParticleQuads::AddTrail(const ParticleSystem& system, size_t index, const Mat4& toWorld, const Vec3& eye,
                             const Vec4& color) {
    const ParticleSystem::Particle& particle = system.m_Particles[index];
    auto points = size_t(system.m_TrailPoints);
    size_t count = size_t(particle.trailCount) + 1;  // the particle itself leads
    auto pointAt = [&](size_t k) {
        if (k == 0) return Vec3(toWorld * Vec4(particle.position, 1));
        // The stored points form a ring with the newest at trailHead, and k counts back from it.
        // With 8 points and the head at 2, k = 1 reads slot 2 and k = 4 reads slot (2 + 8 - 3) % 8
        // = 7. Adding points first keeps the unsigned subtraction from wrapping.
        size_t slot = (particle.trailHead + points - (k - 1)) % points;
        return Vec3(toWorld * Vec4(system.m_TrailBuffer[index * points + slot], 1));
    };
    auto base = uint32_t(m_Data.positions.size());
    Vec3 previous = pointAt(0);
    for (size_t k = 0; k < count; ++k) {
        Vec3 point = pointAt(k);
        // Both cases point from the older point to the newer one, so the side vector keeps its
        // sign and the ribbon does not cross over itself at the second point.
        Vec3 along = k == 0 ? point - pointAt(1) : previous - point;
        Vec3 side = math::Normalized(glm::cross(along, point - eye));
        // Runs from 1 at the particle to 0 at the oldest point and narrows the width as well as
        // the alpha. Build calls this only with at least one stored point, so count is 2 or more
        // and the divisor is never 0.
        float fade = 1 - float(k) / float(count - 1);
        Vec3 half = side * (system.m_TrailWidth * 0.5f * fade);
        Vec4 shade(color.x, color.y, color.z, color.w * fade);
        m_Data.positions.push_back(point - half);
        m_Data.positions.push_back(point + half);
        for (int i = 0; i < 2; ++i) {
            m_Data.normals.push_back(m_Normal);
            m_Data.colors.push_back(shade);
        }
        // The ribbon samples the middle column of the picture across its width, so a soft spot
        // gives it soft sides.
        m_Data.uvs.push_back({0.5f, 0});
        m_Data.uvs.push_back({0.5f, 1});
        if (k > 0) {
            // The pair added one step earlier; at + 2 and at + 3 are the pair just added.
            auto at = uint32_t(base + (k - 1) * 2);
            AddTriangle(at, at + 1, at + 3);
            AddTriangle(at, at + 3, at + 2);
        }
        previous = point;
    }
}

void ParticleQuads::Build(ParticleSystem& system, DrawList& list) {
    // Blend mode and sprite are read once, on the first build, and the material is kept from then
    // on.
    if (!m_Material) {
        bool additive = system.m_Blend == eParticleBlend::ADDITIVE;
        m_Material = std::make_shared<Material>("particles", additive ? Shading::Additive : Shading::Transparent);
        m_Material->SetDoubleSided(true);
        m_Material->Properties().SetTexture("_BaseMap", Sprite(system.m_Sprite));
    }
    const CameraView& camera = list.camera;
    m_Eye = camera.position;
    Vec3 right = camera.rotation * math::kRight;
    Vec3 up = camera.rotation * math::kUp;
    Vec3 forward = camera.rotation * math::kForward;
    bool local = system.m_Space == eParticleSpace::LOCAL;
    // World-space particles already hold world positions, so the identity leaves them alone.
    Mat4 toWorld = local ? system.GetTransform().LocalToWorld() : Mat4(1.0f);

    m_Data.positions.clear();
    m_Data.normals.clear();
    m_Data.colors.clear();
    m_Data.uvs.clear();
    m_Data.indices.clear();
    m_Data.submeshes.clear();
    m_Order.resize(system.m_Count);
    m_Depth.resize(system.m_Count);
    std::iota(m_Order.begin(), m_Order.end(), 0u);
    for (size_t i = 0; i < system.m_Count; ++i)
        m_Depth[i] = glm::dot(Vec3(toWorld * Vec4(system.m_Particles[i].position, 1)) - camera.position, forward);
    // Blended particles are drawn far to near; added ones need no order.
    if (system.m_Blend == eParticleBlend::ALPHA)
        std::sort(m_Order.begin(), m_Order.end(), [&](uint32_t a, uint32_t b) { return m_Depth[a] > m_Depth[b]; });

    for (uint32_t index : m_Order) {
        const ParticleSystem::Particle& particle = system.m_Particles[index];
        float life = particle.age / particle.lifetime;
        float size = particle.size * system.SizeAt(life);
        Vec4 color = Times(particle.color, system.ColorAt(life));
        Vec3 center(toWorld * Vec4(particle.position, 1));
        if (system.m_Trail && particle.trailCount > 0) AddTrail(system, index, toWorld, camera.position, color);
        // Checked after the trail, so a particle that has shrunk to nothing still shows its
        // ribbon.
        if (size <= 0) continue;
        if (system.m_Render == eParticleRender::STRETCHED) {
            // Long along the particle's own way, wide across the view of it.
            Vec3 velocity(toWorld * Vec4(particle.velocity, 0));
            float speed = glm::length(velocity);
            Vec3 axis = speed > 1e-4f ? velocity / speed : up;
            Vec3 side = glm::cross(axis, center - camera.position);
            // Looking straight along the streak makes the cross product vanish; the camera's right
            // then gives it a width.
            side = glm::length(side) > 1e-5f ? glm::normalize(side) : right;
            // With size 0.2, speed 5 and a stretch scale of 0.1, half is 0.35 and the centre moves
            // back 0.25, so the streak reaches 0.1 ahead of the particle and 0.6 behind it.
            float half = 0.5f * (size + speed * system.m_StretchScale);
            // The head sits on the particle; the streak runs back along its way.
            AddQuad(center - axis * (half - size * 0.5f), side * (size * 0.5f), axis * half, color);
        } else if (system.m_Render == eParticleRender::FLAT) {
            // Flat quads turn within the world's ground plane, whatever the camera or the system's
            // own rotation.
            float angle = particle.rotation * math::kDegToRad;
            Vec3 a = (math::kRight * std::cos(angle) + math::kForward * std::sin(angle)) * (size * 0.5f);
            Vec3 b = (math::kForward * std::cos(angle) - math::kRight * std::sin(angle)) * (size * 0.5f);
            AddQuad(center, a, b, color);
        } else {
            float angle = particle.rotation * math::kDegToRad;
            Vec3 a = (right * std::cos(angle) + up * std::sin(angle)) * (size * 0.5f);
            Vec3 b = (up * std::cos(angle) - right * std::sin(angle)) * (size * 0.5f);
            AddQuad(center, a, b, color);
        }
    }
    if (m_Data.indices.empty()) return;
    m_Mesh->SetData(m_Data);
    MeshDraw draw;
    // The draw holds plain pointers to the mesh and material owned here, so this object must
    // outlive the use of the list.
    draw.mesh = m_Mesh.get();
    draw.material = m_Material.get();
    draw.castShadows = false;
    draw.receiveShadows = false;
    list.meshes.push_back(draw);
}

}  // namespace engine
