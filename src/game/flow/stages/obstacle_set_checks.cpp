// Rules on the obstacle sets a stage may place. A set that names no template
// is silently skipped, a piece off the ground floats or sinks, and a collider
// across the run from one stage to the next leaves the player walking into
// it or round it with the camera inside the cover.
#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/flow/stages/stage.h"
#include "game/player/structures/obstacle.h"

namespace {

using engine::content::CheckReport;
constexpr int kObstacleLayer = 15;
constexpr float kOnGround = 0.05f;     // units of height a piece may stand off the ground
constexpr float kRunHalfWidth = 2.0f;  // half the width the player needs to run past
constexpr float kRunStep = 0.5f;       // units between the points tested along the run

// A point of the set's template, in the stage's frame once the set is made
// under the holder.
engine::Vec3 InStage(const engine::Object& set, const engine::Transform& holder, const engine::Object& stage,
                     const engine::Vec3& world) {
    const engine::Vec3 inSet = set.GetTransform().InverseTransformPoint(world);
    return stage.GetTransform().InverseTransformPoint(holder.TransformPoint(inSet));
}

struct Run {
    engine::Vec3 from, to;
};

// From where the player stands to where it stands on the next stage, which
// joins at this one's end attach as this one joins at its start.
bool RunOf(const cStage& stage, const engine::Object& object, Run& run) {
    const engine::Transform* target = stage.m_PlayerTarget.Get();
    const engine::Transform* start = stage.m_StartAttach.Get();
    const engine::Transform* end = stage.m_EndAttach.Get();
    if (!target || !start || !end) return false;
    const engine::Transform& root = object.GetTransform();
    run.from = root.InverseTransformPoint(target->Position());
    run.to = root.InverseTransformPoint(end->Position()) + run.from - root.InverseTransformPoint(start->Position());
    return true;
}

// Whether the run passes within kRunHalfWidth of the box, seen from above.
bool CrossesRun(const Run& run, const engine::Vec3& low, const engine::Vec3& high) {
    const engine::Vec3 along = run.to - run.from;
    const int steps = std::max(1, int(glm::length(along) / kRunStep));
    for (int i = 0; i <= steps; i++) {
        const engine::Vec3 point = run.from + along * (float(i) / float(steps));
        const float dx = std::max({low.x - point.x, 0.0f, point.x - high.x});
        const float dz = std::max({low.z - point.z, 0.0f, point.z - high.z});
        if (dx * dx + dz * dz < kRunHalfWidth * kRunHalfWidth) return true;
    }
    return false;
}

void CheckSet(const std::string& where, const engine::Object& object, const cStage& stage,
              const engine::TemplateRef& ref, CheckReport& report) {
    const engine::Object* set = ref ? engine::TemplatePrototype(ref.Name()) : nullptr;
    if (!set) {
        report.Fail(fmt::format("{}: the obstacle set \"{}\" is no template", where, ref.Name()));
        return;
    }
    const engine::Transform* holder = stage.m_ObstacleSetHolder.Get();
    if (!holder) {
        report.Fail(fmt::format("{}: obstacle sets without m_ObstacleSetHolder", where));
        return;
    }
    Run run{};
    const bool runs = RunOf(stage, object, run);
    set->VisitTree([&](const engine::Object& piece) {
        if (piece.GetComponent<cObstacle>()) {
            const float height = InStage(*set, *holder, object, piece.GetTransform().Position()).y;
            if (std::abs(height) > kOnGround)
                report.Fail(
                    fmt::format("{}: {} of {} stands {:.2f} off the ground", where, piece.Name(), ref.Name(), height));
        }
        const auto* box = piece.GetComponent<engine::BoxCollider>();
        if (!runs || !box || piece.Layer() != kObstacleLayer) return;
        engine::Vec3 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; corner++) {
            const engine::Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                    (corner & 4) ? 0.5f : -0.5f);
            const engine::Vec3 local = box->Center() + sign * box->Size();
            const engine::Vec3 point = InStage(*set, *holder, object, piece.GetTransform().TransformPoint(local));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        if (CrossesRun(run, low, high))
            report.Fail(
                fmt::format("{}: {} of {} stands on the run to the next stage", where, piece.Name(), ref.Name()));
    });
}

[[maybe_unused]] const bool kObstacleSetRule = engine::content::AddCheck("obstacle sets", [](CheckReport& report) {
    engine::content::ForEachAuthoredObject([&](const std::string& where, const engine::Object& object) {
        const cStage* stage = object.GetComponent<cStage>();
        if (!stage || where != "scenes/" + object.Name()) return;
        for (const auto* sets : {&stage->m_ObstacleSets, &stage->m_ObstacleSets_DestructibleAB})
            for (const engine::TemplateRef& set : *sets) CheckSet(where, object, *stage, set, report);
    });
});

}  // namespace
