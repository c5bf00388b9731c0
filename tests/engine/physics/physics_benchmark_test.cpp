// Step cost of a busy scene: 60 dynamic bodies tumbling on a floor while 100
// sphere casts a step fly through them, as a level's bullets would. Prints
// its figures; the time is not asserted, since it depends on the machine.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/physics/physics_fixture.h"

// Every allocation of the program, the solver's included, goes through
// malloc; this one counts them while the timed steps run.
extern "C" void* __libc_malloc(size_t size);
namespace {
std::atomic<long> g_Allocations{0};
std::atomic<bool> g_Counting{false};
}  // namespace
extern "C" void* malloc(size_t size) {
    if (g_Counting.load(std::memory_order_relaxed)) g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace engine::testing {
namespace {

class PhysicsBenchmark : public PhysicsTest {};

TEST_F(PhysicsBenchmark, SixtyBodiesAndAHundredSphereCastsAStep) {
    AddGround(11);
    for (int i = 0; i < 60; ++i) {
        Vec3 at{float(i % 8) * 1.5f - 6, 1 + float(i / 8) * 1.2f, float(i % 5) * 0.7f};
        BodyId body = world.CreateBody(BodyAt(at));
        world.CreateCollider(body, i % 2 ? Sphere(0.4f, Vec3(0), 10) : Box({0.8f, 0.8f, 0.8f}, Vec3(0), 10));
    }
    RaycastHit hit;
    RaycastHit many[16];
    int hits = 0;
    const char* only = std::getenv("PHYSICS_BENCH_ONLY");
    int casts = only && only[0] == 's' ? 0 : 100;
    auto step = [&](int index) {
        for (int c = 0; c < casts; ++c) {
            float angle = float(c + index) * 0.37f;
            Vec3 from{std::sin(angle) * 15, 1.5f, std::cos(angle) * 15};
            Vec3 toward = Vec3(0, 1, 0) - from;
            if (c % 10 == 0) {
                hits += world.SphereCastAll(from, 0.15f, toward, 30, kAllLayers, many);
            } else {
                hits += world.SphereCast(from, 0.15f, toward, 30, kAllLayers, &hit);
            }
        }
        if (!(only && only[0] == 'c')) world.Step();
    };
    for (int i = 0; i < 200; ++i) step(i);  // warm, and let the pile settle

    constexpr int kSteps = 500;
    g_Allocations = 0;
    g_Counting = true;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) step(i);
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_Counting = false;

    std::printf("[ figures  ] %.3f ms a step (60 bodies, 100 sphere casts), %.2f allocations a step, %d hits\n",
                seconds * 1000 / kSteps, double(g_Allocations) / kSteps, hits);
    EXPECT_GT(hits, 0);
}

}  // namespace
}  // namespace engine::testing
