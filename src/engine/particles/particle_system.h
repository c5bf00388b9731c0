// A particle effect on an object: it emits (at a rate, in bursts, or on
// Emit), moves and fades its particles on the CPU in a fixed pool, and is
// drawn as camera-facing quads (round or a sprite, added or blended, upright
// or stretched along their motion, with optional trails). It plays from its
// activation when m_PlayOnAwake is set and counts as alive from Play until
// it and every system below it have no particle left to show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/enum_info.h"
#include "engine/particles/particle_shape.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Material;
class Texture;
struct DrawList;
struct CameraView;

ENGINE_ENUM(eParticleSpace, LOCAL, WORLD)
// FLAT lies on the ground (world x and z), for scorch marks and ripples.
ENGINE_ENUM(eParticleRender, BILLBOARD, STRETCHED, FLAT)
ENGINE_ENUM(eParticleBlend, ADDITIVE, ALPHA)

struct sParticleBurst {
    float m_Time = 0;  // seconds into the cycle
    int m_Count = 10;
    int m_Cycles = 1;
    float m_Interval = 0.05f;
    static void Describe(Fields<sParticleBurst>& fields);
};

struct sParticleColorKey {
    float m_Time = 0;  // 0..1 of the particle's life
    Color m_Color{1, 1, 1, 1};
    static void Describe(Fields<sParticleColorKey>& fields);
};

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    ParticleSystem();
    ~ParticleSystem() override;
    static void Describe(Fields<ParticleSystem>& fields);

    // withChildren: the systems below this object too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);   // no more emission; live particles run out
    void Clear(bool withChildren = true);  // every particle (and trail) gone at once
    void Emit(int count);
    bool IsPlaying() const { return m_Playing; }
    // True while playing (also before the first particle) or while any
    // particle is left, here or below.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return int(m_Count); }
    int Capacity() const { return m_MaxParticles; }

    float Rate() const { return m_Rate; }
    void SetRate(float perSecond) { m_Rate = perSecond; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    const Vec2& StartSize() const { return m_Size; }
    void SetStartSize(float size) { m_Size = Vec2(size); }
    void SetStartSize(const Vec2& range) { m_Size = range; }
    // The mesh whose surface emits, for the MESH shape (placed by m_ShapeTarget).
    void SetShapeMesh(std::shared_ptr<const Mesh> mesh);
    // A mesh node of a model as the shape (MESH or SKINNED_MESH); a skinned
    // one follows the bones named as its joints below m_ShapeTarget.
    void SetShapeModel(eParticleShape type, Asset<ModelAsset> model, std::string meshNode);
    // Where a mesh shape sits and its bones are looked for; null: this object.
    // Takes effect at the next SetShapeModel or creation.
    void SetShapeTarget(Transform* target) { m_ShapeTarget = target; }

    // Simulation of one step; the frame calls it with scaled time.
    void Simulate(float seconds);
    // Appends this system's quads to the draw list, facing its camera.
    void Collect(DrawList& list);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;  // degrees
        float spin = 0;      // degrees a second
        Color color;
        uint16_t trailHead = 0;
        uint16_t trailCount = 0;
    };

    void Allocate();
    void Spawn(int count);
    void Kill(size_t index);
    void Move(float seconds);
    void RecordTrails(float seconds);
    void ForEachSystem(bool withChildren, void (*act)(ParticleSystem&));
    Color ColorAt(float life) const;
    float SizeAt(float life) const;
    friend class ParticleQuads;

    // Authored.
    float m_Duration = 5;
    bool m_Loop = true;
    bool m_PlayOnAwake = true;
    float m_StartDelay = 0;
    Vec2 m_Lifetime{1, 1};  // min, max, seconds
    Vec2 m_Speed{5, 5};     // units a second
    Vec2 m_Size{1, 1};
    Vec2 m_Rotation{0, 0};  // degrees
    Vec2 m_Spin{0, 0};      // degrees a second
    Color m_Color{1, 1, 1, 1};
    Color m_ColorB{1, 1, 1, 1};                          // each particle starts somewhere between the two
    std::vector<Vec2> m_SizeOverLifetime;                // (life 0..1, multiplier)
    std::vector<sParticleColorKey> m_ColorOverLifetime;  // multiplies, alpha too
    std::vector<Vec2> m_SpeedOverLifetime;               // (life 0..1, multiplier)
    Vec3 m_VelocityOverLifetime{0};                      // added, units a second, in the simulation space
    float m_Gravity = 0;                                 // units a second squared, downward
    float m_Drag = 0;                                    // per second
    float m_Rate = 10;                                   // particles a second
    std::vector<sParticleBurst> m_Bursts;
    int m_MaxParticles = 100;
    sParticleShape m_Shape;
    Ref<Transform> m_ShapeTarget;  // where a mesh shape sits; null: this object
    eParticleSpace m_Space = eParticleSpace::LOCAL;
    eParticleRender m_Render = eParticleRender::BILLBOARD;
    float m_StretchScale = 0.05f;  // stretched: extra length per unit of speed
    eParticleBlend m_Blend = eParticleBlend::ADDITIVE;
    std::string m_Sprite;  // a picture under content; "": a soft round spot
    bool m_Trail = false;
    int m_TrailPoints = 8;
    float m_TrailInterval = 0.03f;  // seconds between points
    float m_TrailWidth = 0.3f;

    // Run time.
    std::vector<Particle> m_Particles;  // the pool; the first m_Count live
    std::vector<Vec3> m_TrailBuffer;    // m_TrailPoints per pool slot
    size_t m_Count = 0;
    bool m_Playing = false;
    float m_Time = 0;     // since Play, delay included
    float m_Emitted = 0;  // rate accumulator
    float m_TrailClock = 0;
    ParticleShapeSampler m_Sampler;
    std::unique_ptr<class ParticleQuads> m_Quads;
    int32_t m_DrawSlot = -1;
    friend class ParticleDrawList;
};

}  // namespace engine
