/*
 * Runs one particle effect from emission to drawing. Each late frame Simulate advances the clock,
 * spawns what the rate and the bursts call for, then moves the particles and records their trails;
 * Collect hands the living ones to ParticleQuads. Live particles fill the first m_Count slots of a
 * pool sized by Allocate, and each owns the row of the trail buffer with its own index. Births
 * append at the end and deaths move the last particle into the gap, so order and indices do not
 * last from frame to frame.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_draw_list.h"
#include "engine/particles/particle_quads.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem)

void sParticleBurst::Describe(Fields<sParticleBurst>& fields) {
    fields.Add("m_Time", &sParticleBurst::m_Time);
    fields.Add("m_Count", &sParticleBurst::m_Count);
    fields.Add("m_Cycles", &sParticleBurst::m_Cycles);
    fields.Add("m_Interval", &sParticleBurst::m_Interval);
}

void sParticleColorKey::Describe(Fields<sParticleColorKey>& fields) {
    fields.Add("m_Time", &sParticleColorKey::m_Time);
    fields.Add("m_Color", &sParticleColorKey::m_Color);
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using P = ParticleSystem;
    fields.Add("m_Duration", &P::m_Duration);
    fields.Add("m_Loop", &P::m_Loop);
    fields.Add("m_PlayOnAwake", &P::m_PlayOnAwake);
    fields.Add("m_StartDelay", &P::m_StartDelay);
    fields.Add("m_Lifetime", &P::m_Lifetime);
    fields.Add("m_Speed", &P::m_Speed);
    fields.Add("m_Size", &P::m_Size);
    fields.Add("m_Rotation", &P::m_Rotation);
    fields.Add("m_Spin", &P::m_Spin);
    fields.Add("m_Color", &P::m_Color);
    fields.Add("m_ColorB", &P::m_ColorB);
    fields.Add("m_SizeOverLifetime", &P::m_SizeOverLifetime);
    fields.Add("m_ColorOverLifetime", &P::m_ColorOverLifetime);
    fields.Add("m_SpeedOverLifetime", &P::m_SpeedOverLifetime);
    fields.Add("m_VelocityOverLifetime", &P::m_VelocityOverLifetime);
    fields.Add("m_Gravity", &P::m_Gravity);
    fields.Add("m_Drag", &P::m_Drag);
    fields.Add("m_Rate", &P::m_Rate);
    fields.Add("m_Bursts", &P::m_Bursts);
    fields.Add("m_MaxParticles", &P::m_MaxParticles);
    fields.Add("m_Shape", &P::m_Shape);
    fields.Add("m_ShapeTarget", &P::m_ShapeTarget);
    fields.Add("m_Space", &P::m_Space);
    fields.Add("m_Render", &P::m_Render);
    fields.Add("m_StretchScale", &P::m_StretchScale);
    fields.Add("m_Blend", &P::m_Blend);
    fields.Add("m_Sprite", &P::m_Sprite);
    fields.Add("m_Trail", &P::m_Trail);
    fields.Add("m_TrailPoints", &P::m_TrailPoints);
    fields.Add("m_TrailInterval", &P::m_TrailInterval);
    fields.Add("m_TrailWidth", &P::m_TrailWidth);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Allocate() {
    // The limits are written back to the fields, so the pool size and the trail row length used
    // elsewhere agree with what was allocated.
    m_MaxParticles = std::clamp(m_MaxParticles, 1, 100000);
    m_TrailPoints = std::clamp(m_TrailPoints, 2, 64);
    m_Particles.resize(size_t(m_MaxParticles));
    m_TrailBuffer.resize(m_Trail ? size_t(m_MaxParticles) * size_t(m_TrailPoints) : 0);
    // After the pool shrinks, the particles beyond its new end are gone.
    m_Count = std::min(m_Count, m_Particles.size());
}

void ParticleSystem::OnCreate() {
    Allocate();
    // Bones are looked up below the shape target when one is set, otherwise below this object.
    Transform* target = m_ShapeTarget ? m_ShapeTarget.Get() : &GetTransform();
    m_Sampler.Bind(m_Shape, *target, GetObject().Name());
}

void ParticleSystem::OnActivate() {
    ParticleDrawList::Of(World::Current()).Add(*this);
    // Starts this system alone; a child system goes by its own m_PlayOnAwake when it is activated.
    if (m_PlayOnAwake) Play(false);
}

void ParticleSystem::OnDeactivate() {
    // Asks for the list without creating it, unlike ParticleDrawList::Of, since there is nothing
    // to leave if none exists.
    if (ParticleDrawList* draws = World::Current().Service<ParticleDrawList>()) draws->Remove(*this);
    // A pooled effect comes back clean.
    m_Playing = false;
    m_Count = 0;
}

void ParticleSystem::OnLateFrame() { Simulate(Time::Delta()); }

void ParticleSystem::SetShapeMesh(std::shared_ptr<const Mesh> mesh) { m_Sampler.SetMesh(std::move(mesh)); }

void ParticleSystem::SetShapeModel(eParticleShape type, Asset<ModelAsset> model, std::string meshNode) {
    m_Shape.m_Type = type;
    m_Shape.m_Model = std::move(model);
    m_Shape.m_Mesh = std::move(meshNode);
    Transform* target = m_ShapeTarget ? m_ShapeTarget.Get() : &GetTransform();
    // The sampler keeps the mesh and bones it found earlier, so a changed shape has to be bound
    // again to take effect.
    m_Sampler.Bind(m_Shape, *target, GetObject().Name());
}

// act is a plain function pointer, so the lambdas passed in cannot capture anything and work only
// on the system they are given.
void ParticleSystem::ForEachSystem(bool withChildren, void (*act)(ParticleSystem&)) {
    if (!withChildren) {
        act(*this);
        return;
    }
    GetObject().VisitTree([act](const Object& object) {
        for (const auto& component : object.Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) act(*system);
    });
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A system that is already playing keeps its clock; Stop has to come first for a restart.
        // Particles still alive from the last run are kept.
        if (system.m_Playing) return;
        system.m_Playing = true;
        system.m_Time = 0;
        system.m_Emitted = 0;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    // Ends emission only: Simulate goes on moving and ageing the living particles until they die.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_Playing = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    // Removes the living particles but leaves the clock and emission running.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_Count = 0; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (m_Playing || m_Count > 0) return true;
    if (!withChildren) return false;
    bool alive = false;
    GetObject().VisitTree([&](const Object& object) {
        // This object's tree includes the object itself, whose own state was checked above.
        if (alive || &object == &GetObject()) return;
        for (const auto& component : object.Components()) {
            auto* system = dynamic_cast<const ParticleSystem*>(component.get());
            if (system && (system->m_Playing || system->m_Count > 0)) alive = true;
        }
    });
    return alive;
}

void ParticleSystem::Emit(int count) {
    // Lets code emit before the first simulated frame, or after m_MaxParticles was changed.
    // Emission by hand does not need the system to be playing.
    if (m_Particles.size() != size_t(std::max(m_MaxParticles, 1))) Allocate();
    Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // Births beyond the free room in the pool are dropped, not saved for later: with 95 of 100
    // slots taken, a burst of 20 gives 5.
    count = std::min(count, int(m_Particles.size() - m_Count));
    if (count <= 0) return;
    const Mat4& system = GetTransform().LocalToWorld();
    Transform* target = m_ShapeTarget ? m_ShapeTarget.Get() : &GetTransform();
    const Mat4& targetMatrix = target ? target->LocalToWorld() : system;
    Mat4 toLocal = m_Space == eParticleSpace::LOCAL ? glm::inverse(system) : Mat4(1.0f);
    for (int n = 0; n < count; ++n) {
        Particle& particle = m_Particles[m_Count++];
        Vec3 position;
        Vec3 direction;
        m_Sampler.Sample(m_Shape, system, targetMatrix, &position, &direction);
        // The sampler answers in world space, so local particles are taken back into the system's
        // space. Normalizing again removes the system's scale from the direction, which leaves the
        // speed range in local units.
        if (m_Space == eParticleSpace::LOCAL) {
            position = Vec3(toLocal * Vec4(position, 1));
            direction = math::Normalized(Vec3(toLocal * Vec4(direction, 0)));
        }
        particle.position = position;
        particle.velocity = direction * random::Cosmetic().Range(m_Speed.x, m_Speed.y);
        particle.age = 0;
        // The small floor keeps age / lifetime a valid division for the curves.
        particle.lifetime = std::max(random::Cosmetic().Range(m_Lifetime.x, m_Lifetime.y), 1e-3f);
        particle.size = random::Cosmetic().Range(m_Size.x, m_Size.y);
        particle.rotation = random::Cosmetic().Range(m_Rotation.x, m_Rotation.y);
        particle.spin = random::Cosmetic().Range(m_Spin.x, m_Spin.y);
        particle.color = Lerp(m_Color, m_ColorB, random::Cosmetic().Value());
        // Slots are reused, so the trail of the particle that died here must not show up on the
        // new one.
        particle.trailHead = 0;
        particle.trailCount = 0;
    }
}

// The last living particle moves into the gap, along with its trail row. With five alive, killing
// 1 moves 4 into slot 1 and leaves four. A caller walking the pool must look at the same index
// again.
void ParticleSystem::Kill(size_t index) {
    size_t last = m_Count - 1;
    if (index != last) {
        m_Particles[index] = m_Particles[last];
        if (m_Trail) {
            auto points = std::ptrdiff_t(m_TrailPoints);
            std::copy_n(m_TrailBuffer.begin() + std::ptrdiff_t(last) * points, points,
                        m_TrailBuffer.begin() + std::ptrdiff_t(index) * points);
        }
    }
    --m_Count;
}

void ParticleSystem::Simulate(float seconds) {
    if (m_Particles.empty()) Allocate();
    if (m_Playing) {
        float before = m_Time - m_StartDelay;
        m_Time += seconds;
        float after = m_Time - m_StartDelay;
        float duration = std::max(m_Duration, 1e-3f);
        if (after >= 0) {
            // Time spent in the start delay emits nothing. With a delay of 1, a step from 0.95 to
            // 1.05 counts as 0 to 0.05, and a burst at time 0 fires in it.
            before = std::max(before, 0.0f);
            // A system that does not loop emits only up to its duration: with 5 seconds, a step
            // from 4.9 to 5.2 counts as 0.1.
            float span = m_Loop ? after - before : std::min(after, duration) - std::min(before, duration);
            m_Emitted += m_Rate * span;
            int rated = int(m_Emitted);
            // The fraction is carried over, so the rate holds at any frame length. At rate 50 and
            // steps of 0.05 s each step adds 2.5: first 2 are born, then 3.
            m_Emitted -= float(rated);
            Spawn(rated);
            // A burst fires when the clock passes it: [before, after).
            for (const sParticleBurst& burst : m_Bursts) {
                for (int cycle = 0; cycle < std::max(burst.m_Cycles, 1); ++cycle) {
                    float at = burst.m_Time + float(cycle) * burst.m_Interval;
                    // Repeats that reach the end of the lap are dropped. With duration 2, first
                    // time 1 and interval 0.5, four cycles fire only at 1 and 1.5.
                    if (at >= duration) break;
                    // first and last are the laps whose burst time falls in this step. With
                    // duration 5 and a burst at 1, a step from 5.9 to 6.1 gives lap 1 for both, so
                    // it fires at 6.
                    int first = m_Loop ? int(std::ceil((before - at) / duration)) : 0;
                    int last = m_Loop ? int(std::ceil((after - at) / duration)) - 1 : 0;
                    // One call fires a cycle for at most four laps, which bounds the work when a
                    // long step covers many short laps.
                    for (int k = std::max(first, 0); k <= last && k < first + 4; ++k) {
                        float when = at + float(k) * duration;
                        if (when >= before && when < after) Spawn(burst.m_Count);
                    }
                }
            }
            if (!m_Loop && after >= duration) m_Playing = false;
        }
    }
    Move(seconds);
    RecordTrails(seconds);
}

// Reads a curve of (time, value) keys, which must be sorted by time. Between keys it blends
// linearly, outside them it holds the end value, and no keys means a factor of 1. Keys (0, 1) and
// (1, 0) give 0.75 at life 0.25.
static float KeyValue(const std::vector<Vec2>& keys, float life) {
    if (keys.empty()) return 1;
    if (life <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (life <= keys[i].x) {
            float span = keys[i].x - keys[i - 1].x;
            // Two keys at the same time make a step, and the later one's value is taken instead of
            // dividing by zero.
            float t = span > 0 ? (life - keys[i - 1].x) / span : 1;
            return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * t;
        }
    }
    return keys.back().y;
}

float ParticleSystem::SizeAt(float life) const { return KeyValue(m_SizeOverLifetime, life); }

Color ParticleSystem::ColorAt(float life) const {
    const auto& keys = m_ColorOverLifetime;
    // White leaves the birth colour unchanged, because Build multiplies the two.
    if (keys.empty()) return Color(1, 1, 1, 1);
    if (life <= keys.front().m_Time) return keys.front().m_Color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (life <= keys[i].m_Time) {
            float span = keys[i].m_Time - keys[i - 1].m_Time;
            return Lerp(keys[i - 1].m_Color, keys[i].m_Color, span > 0 ? (life - keys[i - 1].m_Time) / span : 1);
        }
    }
    return keys.back().m_Color;
}

void ParticleSystem::Move(float seconds) {
    if (seconds <= 0 || m_Count == 0) return;
    Vec3 down(0, -1, 0);
    // Turns world down into the system's space, so that local particles still fall downward when
    // the object is tilted.
    if (m_Space == eParticleSpace::LOCAL) down = math::Inverse(GetTransform().Rotation()) * down;
    Vec3 gravity = down * (m_Gravity * seconds);
    // Drag takes a share of the velocity: 2 over 0.1 s keeps 0.8. The floor at 0 stops strong drag
    // or a long step from reversing the motion.
    float keep = std::max(0.0f, 1 - m_Drag * seconds);
    for (size_t i = 0; i < m_Count;) {
        Particle& particle = m_Particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            Kill(i);
            // No increment here, since Kill has put another particle into this slot that still
            // needs its move.
            continue;
        }
        particle.velocity = (particle.velocity + gravity) * keep;
        float speed = KeyValue(m_SpeedOverLifetime, particle.age / particle.lifetime);
        // The speed curve scales the movement, not the stored velocity, so its factor does not
        // build up from frame to frame.
        particle.position += (particle.velocity * speed + m_VelocityOverLifetime) * seconds;
        particle.rotation += particle.spin * seconds;
        ++i;
    }
}

void ParticleSystem::RecordTrails(float seconds) {
    if (!m_Trail || m_TrailBuffer.empty()) return;
    m_TrailClock += seconds;
    if (m_TrailClock < m_TrailInterval) return;
    // One clock serves all the system's particles, and a call records at most one point each,
    // however long the step was.
    m_TrailClock = 0;
    auto points = uint16_t(m_TrailPoints);
    for (size_t i = 0; i < m_Count; ++i) {
        Particle& particle = m_Particles[i];
        // The head advances before the write, so it marks the newest point, where AddTrail starts
        // reading. Once the ring is full, each new point replaces the oldest and the count stays
        // at m_TrailPoints.
        particle.trailHead = uint16_t((particle.trailHead + 1) % points);
        m_TrailBuffer[i * points + particle.trailHead] = particle.position;
        particle.trailCount = std::min<uint16_t>(uint16_t(particle.trailCount + 1), points);
    }
}

void ParticleSystem::Collect(DrawList& list) {
    if (m_Count == 0) return;
    // The mesh builder is made on the first draw with living particles and then kept, so its
    // buffers and material are reused.
    if (!m_Quads) m_Quads = std::make_unique<ParticleQuads>();
    m_Quads->Build(*this, list);
}

}  // namespace engine
