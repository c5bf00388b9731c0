// Rules on the authored loops, car-chase roads and base floors. A loop with
// no waypoints, or two in one place, leaves a flier heading nowhere; a road
// with too few pieces shows its end, or lets what spawns beyond its first
// piece fall through; a floor without a set can never fall.
#include "engine/base/format.h"
#include "engine/content/checks.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/flow/obstacles/enemy_base.h"
#include "game/flow/obstacles/obstacle_generator.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/paths/path_way_point.h"
#include "game/flow/stages/stage.h"
#include "game/flow/terrain/scrolling_terrain.h"
#include "game/flow/waves/enemy_spawn_point.h"

namespace {

using engine::content::CheckReport;
constexpr float kSamePlace = 0.01f;  // units
constexpr size_t kFewestRoadPieces = 4;

void CheckPath(const std::string& where, const engine::Object& object, CheckReport& report) {
    const cPath* path = object.GetComponent<cPath>();
    if (!path) return;
    const auto& points = path->PathPoints();
    if (points.empty()) {
        report.Fail(fmt::format("{}: {}: the path has no waypoints", where, object.Name()));
        return;
    }
    for (size_t i = 0; i < points.size(); i++) {
        const cPathWayPoint* here = points[i].Get();
        const cPathWayPoint* next = points[(i + 1) % points.size()].Get();
        if (!here || !next) {
            report.Fail(fmt::format("{}: {}: waypoint {} is missing", where, object.Name(), i));
            return;
        }
        if (points.size() > 1 &&
            engine::math::Distance(here->GetTransform().Position(), next->GetTransform().Position()) < kSamePlace)
            report.Fail(fmt::format("{}: {}: waypoints {} and {} stand in one place", where, object.Name(), i,
                                    (i + 1) % points.size()));
    }
}

void CheckRoad(const std::string& where, const engine::Object& object, CheckReport& report) {
    const cScrollingTerrain* road = object.GetComponent<cScrollingTerrain>();
    if (!road) return;
    if (road->distance <= 0)
        report.Fail(fmt::format("{}: {}: the road's piece length must be above 0", where, object.Name()));
    if (road->_TerrainObjects.size() < kFewestRoadPieces)
        report.Fail(fmt::format("{}: {}: a road needs {} pieces or more to hide its end", where, object.Name(),
                                kFewestRoadPieces));
    // The pieces chain backwards from the first and roll away from the
    // player, so nothing lies beyond the first piece's far end until the
    // road has rolled there: an enemy spawned further up falls through.
    const engine::Transform* front = road->_TerrainObjects.empty() ? nullptr : road->_TerrainObjects.front().Get();
    const cStage* stage = object.GetComponentInParent<cStage>();
    if (!front || !stage) return;
    const float end = front->Position().z + road->distance;
    // Fliers come in high and need no ground under them.
    constexpr float kOnTheGround = 1;
    auto check = [&](const cEnemySpawnPoint* point) {
        if (!point || point->GetTransform().Position().y > kOnTheGround) return;
        if (point->GetTransform().Position().z > end)
            report.Fail(fmt::format("{}: {}: spawn point {} lies beyond the road's first piece (z {} > {})", where,
                                    object.Name(), point->GetObject().Name(), point->GetTransform().Position().z, end));
    };
    for (const cStage::sSpawnPointGroup& group : stage->m_SpawnPointGroups)
        for (const auto& point : group.EnemySpawnPoints) check(point.Get());
    check(stage->m_vehicleSpawnPoint.Get());
}

void CheckBase(const std::string& where, const engine::Object& object, CheckReport& report) {
    const cEnemyBase* base = object.GetComponent<cEnemyBase>();
    if (!base) return;
    if (base->m_ObstaclesSteps.empty() || !base->m_HelicopterPath)
        report.Fail(
            fmt::format("{}: {}: an enemy base needs its floors and its helicopter path", where, object.Name()));
    for (const auto& floor : base->m_ObstaclesSteps)
        if (!floor) report.Fail(fmt::format("{}: {}: a floor of the base is missing", where, object.Name()));
}

void Visit(const std::string& where, const engine::Object& object, CheckReport& report) {
    CheckPath(where, object, report);
    CheckRoad(where, object, report);
    CheckBase(where, object, report);
}

[[maybe_unused]] const bool kFlightRule = engine::content::AddCheck("paths, roads and bases", [](CheckReport& report) {
    engine::content::ForEachAuthoredObject(
        [&](const std::string& where, const engine::Object& object) { Visit(where, object, report); });
});

}  // namespace
