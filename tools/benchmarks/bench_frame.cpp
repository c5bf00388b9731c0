// bench_frame: one frame of a busy scene, without GL: 60 animated, skinned
// soldiers on rigid bodies, 100 sphere casts a physics step, about 2,000
// live particles, a page of more than 100 interface elements and 5,000
// pooled, inactive objects. Reports the time and the heap allocations of a
// frame once warm. Run: build/release/bench_frame
#include <benchmark/benchmark.h>

#include "common/allocation_counter.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

// Sweeps 100 spheres across the crowd every physics step, as bullets do.
class cCaster : public engine::Component {
    ENGINE_COMPONENT(cCaster)
public:
    int m_Hits = 0;

private:
    void OnStep() override {
        auto& physics = engine::PhysicsScene::Of(engine::World::Current());
        engine::SceneHit hit;
        for (int i = 0; i < 100; ++i) {
            engine::Vec3 origin(float(i % 10) * 2.0f - 10.0f, 1.5f, -20.0f);
            if (physics.SphereCast(origin, 0.1f, {0, 0, 1}, 60.0f, engine::kAllLayers, &hit)) ++m_Hits;
        }
    }
};

struct Scene {
    engine::World world;
    Scene() {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        engine::Object& floor = engine::CreateObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        for (int i = 0; i < 60; ++i)
            engine::Instantiate("bench/soldier", {float(i % 10) * 2.0f - 10.0f, 0, float(i / 10) * 3.0f}, {1, 0, 0, 0});
        for (int i = 0; i < 5; ++i) engine::Instantiate("bench/sparks", {float(i) * 4.0f, 2, 10}, {1, 0, 0, 0});
        engine::Instantiate("fixture/page");
        engine::Object& pool = engine::CreateObject("Pool");
        pool.SetActive(false);
        for (int i = 0; i < 5000; ++i) engine::Instantiate("bench/crate", &pool.GetTransform());
        engine::CreateObject("Caster").AddComponent<cCaster>();
        for (int i = 0; i < 120; ++i) world.Frame(1.0f / 60.0f);  // warm: pools filled, particles alive
    }
};

void Frame(benchmark::State& state) {
    static Scene scene;
    uint64_t allocations = 0;
    for (auto _ : state) {
        uint64_t before = playtest::AllocationCount();
        scene.world.Frame(1.0f / 60.0f);
        allocations += playtest::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["objects"] = double(scene.world.ObjectCount());
}
BENCHMARK(Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
