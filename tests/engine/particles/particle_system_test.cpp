/*
 * Checks how a particle system lives, counts, reuses its pool and is drawn. Each test builds a
 * system on an inactive object, sets it up, and activates the object, which starts it playing.
 * Time then passes through Simulate or a frame of the world, and Emit adds particles without
 * waiting for the rate. Tests of the picture gather the particles into a draw list and read the
 * mesh back, where each particle is one quad of four consecutive corners.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/particles/particle_draw_list.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

#include "common/allocation_counter.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Hands the system back on an inactive object, because activation starts it playing: the
    // caller can still set rate, duration or shape first. Nothing plays until the caller activates
    // the object.
    ParticleSystem& MakeSystem(const char* name = "Effect", Transform* parent = nullptr) {
        Object& object = CreateObject(name, parent);
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        return system;
    }
    World m_World;
};

TEST_F(ParticleSystemTest, AliveFromPlayBeforeTheFirstParticleAndThroughChildren) {
    ParticleSystem& parent = MakeSystem("Explosion");
    ParticleSystem& child = MakeSystem("Smoke", &parent.GetTransform());
    child.GetObject().SetActive(true);
    parent.GetObject().SetActive(true);  // both play on activation, before any particle
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_TRUE(parent.IsAlive());

    // With false, Stop and IsAlive concern this system alone; without an argument they take in its
    // children too. No particle has been born yet, so being stopped is enough to be dead.
    parent.Stop(false);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());  // the smoke still plays
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleSystemTest, EmitRateAndBurstsCountParticles) {
    ParticleSystem& system = MakeSystem();
    system.GetObject().SetActive(true);
    // Stopped, so that the rate adds nothing to the counts below; Emit works on a stopped system
    // all the same.
    system.Stop();
    system.Emit(5);
    EXPECT_EQ(system.ParticleCount(), 5);
    system.Emit(1000);
    EXPECT_EQ(system.ParticleCount(), system.Capacity());  // the pool does not grow
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);

    // One particle falls due in each step of 0.05 s. The long duration keeps the half second
    // inside one cycle, and no particle is old enough to die, so births and count agree.
    system.SetRate(20);
    system.SetDuration(10);
    system.Play();
    for (int i = 0; i < 10; ++i) system.Simulate(0.05f);  // half a second at 20 a second
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutAndAShotEndsByItself) {
    Object& object = CreateObject("Shot");
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    // Set while the object is inactive, so the shot starts with these values. The first 0.1 s is
    // half its duration and yields 100 * 0.1 = 10 particles.
    system.SetDuration(0.2f);
    system.SetLoop(false);
    system.SetRate(100);
    object.SetActive(true);
    system.Simulate(0.1f);
    int emitted = system.ParticleCount();
    EXPECT_EQ(emitted, 10);
    system.Stop();
    system.Simulate(0.1f);
    EXPECT_EQ(system.ParticleCount(), emitted);  // lifetime 1 s: all still there
    EXPECT_TRUE(system.IsAlive());
    // Even the youngest particle, born before the stop, is now at least 1.1 s old and past its
    // lifetime.
    system.Simulate(1.0f);
    EXPECT_FALSE(system.IsAlive());

    // Not looping: emission ends with the duration, life with the last particle.
    system.Play();
    // Longer than the 0.2 s duration, so emission is over, while the oldest particle has lived 0.3
    // s of its 1 s and keeps the system alive.
    system.Simulate(0.3f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ThePoolIsReusedWithoutAllocating) {
    if (!playtest::kAllocationsCounted) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    ParticleSystem& system = MakeSystem();
    system.SetRate(400);
    system.GetObject().SetActive(true);
    for (int i = 0; i < 50; ++i) system.Simulate(0.02f);  // warm: the pool fills and turns over
    // Taken after the warm-up, so the first filling of the pool is not counted. The loop then
    // covers 4 s and ten extra bursts of 30, which press on a pool that is already full.
    uint64_t before = playtest::AllocationCount();
    for (int i = 0; i < 200; ++i) {
        system.Simulate(0.02f);
        if (i % 20 == 0) system.Emit(30);
    }
    EXPECT_EQ(playtest::AllocationCount() - before, 0u);
    EXPECT_EQ(system.ParticleCount(), system.Capacity());
}

TEST_F(ParticleSystemTest, ReactivationStartsAPooledEffectClean) {
    ParticleSystem& system = MakeSystem();
    system.GetObject().SetActive(true);
    system.Emit(7);
    system.GetObject().SetActive(false);
    // Deactivating drops the seven particles at once, without Stop or Clear, so an effect returned
    // to a pool needs no cleaning before its next use.
    EXPECT_FALSE(system.IsAlive());
    system.GetObject().SetActive(true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, QuadsFaceTheCameraAndFollowTheirSystem) {
    ParticleSystem& system = MakeSystem();
    system.GetTransform().SetPosition(Vec3(0, 0, 20));
    system.GetObject().SetActive(true);
    system.Stop();
    system.Emit(3);
    DrawList list;
    // Turned about two axes, so that quads lined up with the world's axes instead of the camera's
    // would fail.
    list.camera.rotation = math::Euler(30, 40, 0);
    CollectParticles(m_World, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    const MeshData& data = list.meshes[0].mesh->Data();
    ASSERT_EQ(data.positions.size(), 12u);
    Vec3 forward = list.camera.rotation * math::kForward;
    for (size_t quad = 0; quad < 3; ++quad) {
        const Vec3* corner = &data.positions[quad * 4];
        // An edge at right angles to the view direction has a dot product of zero with it; three
        // such edges from one corner put the whole quad in a plane facing the camera.
        for (int i = 1; i < 4; ++i) EXPECT_NEAR(glm::dot(corner[i] - corner[0], forward), 0, 1e-4);
        // Corners 0 and 2 lie opposite each other, so their distance is the diagonal, sqrt(1 + 1)
        // for a unit square, and their midpoint is the particle's position.
        EXPECT_NEAR(glm::distance(corner[0], corner[2]), std::sqrt(2.0f), 1e-4);  // size 1
        // Born at the system's point: the middle of each quad is there.
        EXPECT_NEAR(glm::distance((corner[0] + corner[2]) * 0.5f, Vec3(0, 0, 20)), 0, 1e-4);
    }
    // A system without particles must add no draw at all, not a draw with an empty mesh.
    system.Clear();
    list.meshes.clear();
    CollectParticles(m_World, list);
    EXPECT_TRUE(list.meshes.empty());
}

TEST_F(ParticleSystemTest, TheWorldsDrawStepShowsLiveSystemsOnly) {
    ParticleSystem& system = MakeSystem();
    system.SetRate(50);
    system.GetObject().SetActive(true);
    m_World.Frame(0.1f);
    // Builds the list anew on each call, so it shows the world as it is then. Particle draws are
    // told apart by the name of their mesh, which has to stay "particles" for this count to work.
    auto particleDraws = [&] {
        size_t count = 0;
        for (const MeshDraw& draw : RenderSystem::Of(m_World).BuildList().meshes)
            if (draw.mesh && draw.mesh->Name() == "particles") ++count;
        return count;
    };
    EXPECT_EQ(particleDraws(), 0u);  // no camera, no world to see
    CreateObject("Camera").AddComponent<Camera>();
    EXPECT_EQ(particleDraws(), 1u);
    system.GetObject().SetActive(false);
    EXPECT_EQ(particleDraws(), 0u);
}

TEST_F(ParticleSystemTest, AMeshShapeEmitsFromItsSurface) {
    ParticleSystem& system = MakeSystem();
    system.SetShapeMesh(std::make_shared<Mesh>("floor", meshes::Plane(Vec2(4, 4))));
    system.GetObject().SetActive(true);
    system.Stop();
    system.Emit(50);
    DrawList list;
    list.camera.position = Vec3(0, 10, 0);
    list.camera.rotation = math::Euler(90, 0, 0);  // looking straight down
    CollectParticles(m_World, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    const MeshData& data = list.meshes[0].mesh->Data();
    for (size_t quad = 0; quad < 50; ++quad) {
        // The midpoint of the diagonal gives back the birthplace. A 4 by 4 plane around the origin
        // reaches 2 to each side, and the small excess in the limits allows for rounding.
        Vec3 middle = (data.positions[quad * 4] + data.positions[quad * 4 + 2]) * 0.5f;
        EXPECT_NEAR(middle.y, 0, 1e-4);
        EXPECT_LE(std::abs(middle.x), 2.0001f);
        EXPECT_LE(std::abs(middle.z), 2.0001f);
    }
}

TEST_F(ParticleSystemTest, ASkinnedMeshShapeFollowsItsBones) {
    // One triangle, wholly bound to the joint "Arm".
    auto model = std::make_shared<ModelAsset>();
    model->nodes.resize(2);
    model->nodes[0].name = "Body";
    model->nodes[0].mesh = 0;
    model->nodes[0].skin = 0;
    model->nodes[1].name = "Arm";
    MeshData triangle;
    triangle.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.indices = {0, 1, 2};
    // Index 0 points into the skin's joint list, not into the nodes; that list holds node 1,
    // "Arm". With the full weight on the first of the four entries, the other three have no
    // effect.
    triangle.joints.assign(3, {0, 0, 0, 0});
    triangle.weights.assign(3, Vec4(1, 0, 0, 0));
    model->meshes.push_back({std::make_shared<Mesh>("arm", triangle), {}});
    model->skins.push_back({"skin", {1}, {Mat4(1.0f)}, -1});

    Object& figure = CreateObject("Figure");
    // Bears the name of the joint's node: moving this object is what has to move the triangle.
    Object& arm = CreateObject("Arm", &figure.GetTransform());
    ParticleSystem& system = MakeSystem("Burning", &figure.GetTransform());
    system.GetObject().SetActive(true);
    system.Stop();
    system.SetShapeTarget(&figure.GetTransform());
    system.SetShapeModel(eParticleShape::SKINNED_MESH, Asset<ModelAsset>("figure", model), "Body");
    // Moved after the shape is set and before the particles are born, so emission has to read the
    // bone's pose at that moment.
    arm.GetTransform().SetPosition(Vec3(5, 0, 0));
    system.Emit(20);
    DrawList list;
    list.camera.position = Vec3(0, 0, -10);
    CollectParticles(m_World, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    const MeshData& data = list.meshes[0].mesh->Data();
    for (size_t quad = 0; quad < 20; ++quad) {
        Vec3 middle = (data.positions[quad * 4] + data.positions[quad * 4 + 2]) * 0.5f;
        // The corners move from (0,0), (1,0), (0,1) to (5,0), (6,0), (5,1), so x is at least 5 and
        // x + y at most 6. Born on the unmoved triangle, a particle would have x of 1 or less.
        EXPECT_GE(middle.x, 5 - 1e-4f);  // on the triangle where the bone took it
        EXPECT_LE(middle.x + middle.y, 6 + 1e-4f);
        EXPECT_NEAR(middle.z, 0, 1e-4);
    }
}

}  // namespace
}  // namespace engine
