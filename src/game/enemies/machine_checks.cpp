// Rules on the flying kinds and the bosses that would otherwise break play
// silently: a helicopter whose approach never ends, a plane that circles or
// cannot hurt anyone, a bomber nobody can shoot down, hit points that make an
// enemy immortal, phases that never wait.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/content/checks.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/enemies/air/enemy_helicopter.h"
#include "game/enemies/air/enemy_plane.h"
#include "game/enemies/air/enemy_shooter_drone.h"
#include "game/enemies/bosses/boss_helicopter.h"
#include "game/enemies/bosses/boss_plane.h"
#include "game/enemies/bosses/boss_tank.h"
#include "game/flow/movement/move_system.h"
#include "game/flow/waves/enemy_spawn_point.h"
#include "game/player/combat/weapon.h"
#include "game/player/structures/weak_point.h"

namespace {

using engine::content::CheckReport;
using Enums::eEnemyType;

// The bounds in CheckHP are inclusive, so 1 and 9999 pass while 0 and 10000 fail.
constexpr int kMaxHP = 9999;
constexpr float kShortestWait = 0.1f;  // seconds; shorter stalls the phases
constexpr int kEngineLayer = 20;

// Reports and returns normally, as do the other helpers here, so one run lists several mistakes in
// a template and does not stop at the first.
void CheckHP(const std::string& where, const char* field, int hp, CheckReport& report) {
    if (hp < 1 || hp > kMaxHP)
        report.Fail(fmt::format("{}: {} is {}; 1 to {} (0 makes it immortal)", where, field, hp, kMaxHP));
}

// Both ends of the range must reach the floor on their own: {0.05, 3} fails although its upper end
// is long enough. Their order is not tested.
void CheckWait(const std::string& where, const char* field, const engine::Vec2& range, CheckReport& report) {
    if (range.x < kShortestWait || range.y < kShortestWait)
        report.Fail(fmt::format("{}: {} must wait at least {} s", where, field, kShortestWait));
}

// Strictly above zero at both ends, with no smaller limit: {0.01, 5} passes and {0, 5} fails.
void CheckRate(const std::string& where, const char* field, const engine::Vec2& range, CheckReport& report) {
    if (range.x <= 0 || range.y <= 0) report.Fail(fmt::format("{}: {} must be above 0 a second", where, field));
}

// A missing body counts as not floating, so it is reported with the same gravity message as a body
// that falls.
bool Floats(const engine::Rigidbody* body) { return body && !body->UsesGravity(); }

void CheckHelicopter(const std::string& where, const cEnemyHelicopter& h, CheckReport& report) {
    CheckHP(where, "m_SplitPaths_HardPathHP", h.m_SplitPaths_HardPathHP, report);
    CheckHP(where, "m_AlternateProgression_HP", h.m_AlternateProgression_HP, report);
    if (!h.m_MoveSystem) report.Fail(fmt::format("{}: m_MoveSystem is missing (air fights and base assaults)", where));
    // The values may come in either order: {5, 8} and {8, 5} pass, {5, 5} fails.
    if (h.m_ShootingHeight.x == h.m_ShootingHeight.y)
        report.Fail(fmt::format("{}: the two m_ShootingHeight values must differ", where));
    CheckRate(where, "m_GunFireRate", h.m_GunFireRate, report);
    CheckRate(where, "m_HarderDifficulty_GunFireRate", h.m_HarderDifficulty_GunFireRate, report);
}

void CheckDrone(const std::string& where, const cEnemyShooterDrone& d, CheckReport& report) {
    if (!d.m_MoveSystem) report.Fail(fmt::format("{}: m_MoveSystem is missing (air fights and base assaults)", where));
    CheckRate(where, "m_FireRate", d.m_FireRate, report);
}

void CheckPlane(const std::string& where, cEnemyPlane& p, CheckReport& report) {
    // The limit itself is refused: a height of exactly 30 fails.
    if (p.GetSpawnHeight() <= 30) report.Fail(fmt::format("{}: m_SpawnHeight must be above 30", where));
    // Each sample that fails writes its own line, so a curve resting at 0 on both ends gives two
    // reports, at 0 and at 1.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
        if (p.m_SwoopVelocityCurve.Evaluate(t) <= 0)
            report.Fail(fmt::format("{}: m_SwoopVelocityCurve must stay above 0 on [0, 1] (at {})", where, t));
    if (!Floats(p.m_Rigidbody.Get())) report.Fail(fmt::format("{}: the plane's body must not use gravity", where));
    // It aims at the ground ahead of its nose: only a blast there hurts.
    const cWeapon* gun = p.m_Weapon.Get();
    // The null test comes first so that the bullet type is never read from a missing gun; both
    // cases share one message.
    if (!gun || gun->m_BulletType != Enums::eObjectType::ENEMY_BOMB)
        report.Fail(fmt::format("{}: the plane's gun must fire ENEMY_BOMB", where));
    CheckRate(where, "m_FireRate", p.m_FireRate, report);
}

void CheckBossHelicopter(const std::string& where, const cBossHelicopter& b, CheckReport& report) {
    CheckWait(where, "m_RocketsWaitDuration", b.m_RocketsWaitDuration, report);
    CheckWait(where, "m_ShootingWaitDuration", b.m_ShootingWaitDuration, report);
    CheckRate(where, "m_GunFireRate", b.m_GunFireRate, report);
    // The same rule as for the ordinary helicopter, repeated because CheckPool matches the boss by
    // a separate class.
    if (b.m_ShootingHeight.x == b.m_ShootingHeight.y)
        report.Fail(fmt::format("{}: the two m_ShootingHeight values must differ", where));
    if (!b.m_GunnerParent) report.Fail(fmt::format("{}: m_GunnerParent is missing", where));
}

void CheckBossTank(const std::string& where, const cBossTank& b, CheckReport& report) {
    CheckRate(where, "m_TurretFireRate", b.m_TurretFireRate, report);
    CheckRate(where, "m_GunFireRate", b.m_GunFireRate, report);
    if (!b.m_GunnerParent) report.Fail(fmt::format("{}: m_GunnerParent is missing", where));
}

void CheckBossPlane(const std::string& where, const cBossPlane& b, CheckReport& report) {
    // Its bar is the engines' mean; with none it reads 0 and it cannot die.
    if (b.m_Engines.empty()) report.Fail(fmt::format("{}: a boss plane needs at least one engine", where));
    // An empty list was reported above and skips this loop. Otherwise each bad entry gets one
    // report, whether its reference is empty or its object sits on another layer.
    for (const auto& ref : b.m_Engines) {
        const cEngine* engine = ref.Get();
        if (!engine || engine->GetObject().Layer() != kEngineLayer)
            report.Fail(fmt::format("{}: every engine must be a cEngine on layer {}", where, kEngineLayer));
    }
    if (!Floats(b.m_Rigidbody.Get())) report.Fail(fmt::format("{}: the bomber's body must not use gravity", where));
    CheckRate(where, "m_FireRate", b.m_FireRate, report);
}

// Reads the values from the template's prototype, found by the pool's template name, so nothing
// has to be spawned to check them.
void CheckPool(eEnemyType kind, const cObjectPool& pool, CheckReport& report) {
    engine::Object* model = engine::TemplatePrototype(pool.Template().Name());
    cEnemy* enemy = model ? model->GetComponent<cEnemy>() : nullptr;
    // A pool whose prototype is not found, or carries no cEnemy, is passed over without a report.
    if (!enemy) return;
    const std::string where = fmt::format("enemy template {}", pool.Template().Name());
    // Applies to each enemy whatever its class; the checks below add to it.
    CheckHP(where, "m_StartHP", enemy->m_StartHP, report);
    // The component's real class picks the checks, not the pool's kind. A cast that doesn't fit
    // gives null, so an enemy of none of these classes gets only the hit point check above.
    if (auto* h = dynamic_cast<const cEnemyHelicopter*>(enemy)) CheckHelicopter(where, *h, report);
    if (auto* d = dynamic_cast<const cEnemyShooterDrone*>(enemy)) CheckDrone(where, *d, report);
    // Cast without const, unlike its neighbours, because CheckPlane takes a non-const reference.
    if (auto* p = dynamic_cast<cEnemyPlane*>(enemy)) CheckPlane(where, *p, report);
    if (auto* b = dynamic_cast<const cBossHelicopter*>(enemy)) CheckBossHelicopter(where, *b, report);
    if (auto* b = dynamic_cast<const cBossTank*>(enemy)) CheckBossTank(where, *b, report);
    if (auto* b = dynamic_cast<const cBossPlane*>(enemy)) CheckBossPlane(where, *b, report);
    (void)kind;
}

// A helicopter's approach ends only when it flies straight in depth; with a
// sideways part it flies off sideways for good.
void CheckHelicopterPoints(CheckReport& report) {
    engine::World& world = engine::World::Current();
    for (const std::string& name : engine::content::ListContent("scenes")) {
        // rfind limited to position 0 is a prefix test: "Stage_3" is examined, "Old_Stage_3" is
        // skipped.
        if (name.rfind("Stage_", 0) != 0) continue;
        engine::SceneId scene = engine::scenes::LoadNow(name);
        if (!scene) continue;
        std::vector<engine::Object*> roots;
        world.RootsOf(scene, roots);
        for (engine::Object* root : roots) {
            std::vector<cEnemySpawnPoint*> points;
            root->GetComponentsInChildren(points, true);
            for (const cEnemySpawnPoint* point : points) {
                // Admitting one of the two helicopter kinds is enough to put the point under the
                // rule, even if it admits other kinds as well.
                bool helicopter =
                    point->CanEnemySpawn(eEnemyType::HELICOPTER) || point->CanEnemySpawn(eEnemyType::BOSS_HELICOPTER);
                if (!helicopter) continue;
                const sBounds& target = point->m_TargetArea;
                // Compared with exact zero, so a width of 0.01 already fails. With both widths 0,
                // a target centre of x 0 and z -40 passes; x 2 with the same z fails, and so does
                // z 0.
                if (point->m_SpawnArea.x != 0 || target.size.x != 0 || target.center.x != 0 || target.center.z == 0)
                    report.Fail(
                        fmt::format("scene {}: {} admits helicopters but its approach is not straight in depth "
                                    "(spawn width, target width and centre x 0, target z apart)",
                                    name, point->GetObject().Name()));
            }
        }
        // Clears the stage away before the next one is loaded, so the roots of many scenes don't
        // pile up in the current world. The point lists have gone out of scope by now, so no
        // pointer into the destroyed objects is used again.
        for (engine::Object* root : roots) world.DestroyImmediate(*root);
    }
}

// The initialiser registers the check while the program's statics are set up. The bool exists only
// to make that call happen, hence maybe_unused.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("machines", [](CheckReport& report) {
    engine::Object* pools = engine::TemplatePrototype("core/pools");
    const cPoolingManager* manager = pools ? pools->GetComponentInChildren<cPoolingManager>(true) : nullptr;
    // Without a pooling manager the templates are skipped, but the scene check below still runs. A
    // kind that has no pool is skipped as well.
    if (manager)
        for (int kind = 0; kind < int(eEnemyType::COUNT); ++kind)
            if (const cObjectPool* pool = manager->Pool(eEnemyType(kind))) CheckPool(eEnemyType(kind), *pool, report);
    CheckHelicopterPoints(report);
});

}  // namespace
