// Step cost of a busy scene: 60 dynamic bodies tumbling on a floor while 100
// sphere casts a step fly through them, as a level's bullets would. Prints
// its figures; the time is not asserted, since it depends on the machine.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

#include "engine/physics/physics_fixture.h"

namespace {
std::atomic<long> g_Allocations{0};
std::atomic<bool> g_Counting{false};
}  // namespace

// Every allocation of the program, the solver's included, goes through
// malloc; this one counts them while the timed steps run. The sanitizers
// bring their own malloc, so under them nothing is counted.
#ifndef __SANITIZE_ADDRESS__
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) {
    if (g_Counting.load(std::memory_order_relaxed)) g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace engine::testing {
namespace {

class PhysicsBenchmark : public PhysicsTest {};

TEST_F(PhysicsBenchmark, SixtyBodiesAndAHundredSphereCastsAStep) {
    AddGround(11);
    std::vector<BodyId> bodies;
    for (int i = 0; i < 60; ++i) {
        Vec3 at{float(i % 8) * 1.5f - 6, 1 + float(i / 8) * 1.2f, float(i % 5) * 0.7f};
        BodyId body = bodies.emplace_back(world.CreateBody(BodyAt(at)));
        world.CreateCollider(body, i % 2 ? Sphere(0.4f, Vec3(0), 10) : Box({0.8f, 0.8f, 0.8f}, Vec3(0), 10));
    }
    RaycastHit hit;
    RaycastHit many[16];
    int hits = 0;
    using Clock = std::chrono::steady_clock;
    double castSeconds = 0, stepSeconds = 0;
    auto step = [&](int index) {
        auto start = Clock::now();
        for (int c = 0; c < 100; ++c) {
            float angle = float(c + index) * 0.37f;
            Vec3 from{std::sin(angle) * 15, 1.5f, std::cos(angle) * 15};
            Vec3 toward = Vec3(0, 1, 0) - from;  // through the middle of the pile
            if (c % 10 == 0) {
                hits += world.SphereCastAll(from, 0.15f, toward, 30, kAllLayers, many);
            } else {
                hits += world.SphereCast(from, 0.15f, toward, 30, kAllLayers, &hit);
            }
        }
        auto middle = Clock::now();
        world.Step();
        castSeconds += std::chrono::duration<double>(middle - start).count();
        stepSeconds += std::chrono::duration<double>(Clock::now() - middle).count();
    };
    for (int i = 0; i < 200; ++i) step(i);  // warm, and let the pile settle

    // Batches, because the machine is shared: the best batch is the figure
    // least disturbed by others, the mean the one to compare over time.
    constexpr int kBatches = 10, kSteps = 100;
    double best = 1e9, total = 0, casts = 0, steps = 0;
    g_Allocations = 0;
    g_Counting = true;
    for (int b = 0; b < kBatches; ++b) {
        castSeconds = stepSeconds = 0;
        for (int i = 0; i < kSteps; ++i) step(b * kSteps + i);
        best = std::min(best, castSeconds + stepSeconds);
        total += castSeconds + stepSeconds;
        casts += castSeconds;
        steps += stepSeconds;
    }
    g_Counting = false;
    int sleeping = 0;
    for (BodyId body : bodies) sleeping += world.IsSleeping(body) ? 1 : 0;
    double perStep = 1000.0 / kSteps;
    std::printf(
        "[ figures  ] a step of 60 bodies (%d asleep) and 100 sphere casts: %.3f ms mean, %.3f ms best batch;\n"
        "[ figures  ] of the mean %.3f ms casts, %.3f ms solver step; %.2f allocations a step; %d hits\n",
        sleeping, total * perStep / kBatches, best * perStep, casts * perStep / kBatches, steps * perStep / kBatches,
        double(g_Allocations) / (kBatches * kSteps), hits);
    EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace engine::testing

#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::testing {
namespace {

// The same load through the scene: objects with bodies and colliders, the
// frame's physics step, poses written back, and casts that sync first.
TEST(PhysicsSceneBenchmark, SixtyBodiesAndAHundredSphereCastsAFrame) {
    World world;
    Object& ground = world.CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    for (int i = 0; i < 60; ++i) {
        Object& crate = world.CreateObject("Crate");
        crate.GetTransform().SetPosition({float(i % 8) * 1.5f - 6, 1 + float(i / 8) * 1.2f, float(i % 5) * 0.7f});
        crate.AddComponent<Rigidbody>();
        if (i % 2) {
            crate.AddComponent<SphereCollider>().SetRadius(0.4f);
        } else {
            crate.AddComponent<BoxCollider>().SetSize(Vec3(0.8f));
        }
    }
    PhysicsScene& physics = PhysicsScene::Of(world);
    SceneHit hit;
    int hits = 0;
    auto frame = [&](int index) {
        world.Frame(Time::kFixedStep);
        for (int c = 0; c < 100; ++c) {
            float angle = float(c + index) * 0.37f;
            Vec3 from{std::sin(angle) * 15, 1.5f, std::cos(angle) * 15};
            hits += physics.SphereCast(from, 0.15f, Vec3(0, 1, 0) - from, 30, kAllLayers, &hit) ? 1 : 0;
        }
    };
    for (int i = 0; i < 200; ++i) frame(i);
    constexpr int kFrames = 500;
    g_Allocations = 0;
    g_Counting = true;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) frame(i);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_Counting = false;
    std::printf("[ figures  ] through the scene: %.3f ms a frame with one step, %.2f allocations a frame, %d hits\n",
                seconds * 1000 / kFrames, double(g_Allocations) / kFrames, hits);
    EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace engine::testing
