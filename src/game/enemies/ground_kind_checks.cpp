// Rules on the templates of the ground kinds that would otherwise break
// play quietly: an enemy that reports to the wrong pool or whose bar or
// shots count as the player's, hit points that make it immortal, harder
// twins left at zero, a runner with a second collider, a soldier that has no
// gun for a ranged target, rates that never fire, a truck too fast for its
// riders.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"
#include "game/enemies/soldiers/enemy_fast.h"
#include "game/enemies/soldiers/enemy_paratrooper.h"
#include "game/enemies/soldiers/enemy_rocket_launcher.h"
#include "game/enemies/soldiers/enemy_shooter.h"
#include "game/enemies/vehicles/enemy_hummer.h"
#include "game/enemies/vehicles/enemy_tank.h"
#include "game/enemies/vehicles/enemy_troop_truck.h"
#include "game/player/combat/hp.h"
#include "game/player/combat/weapon.h"

class cGroundKindChecks {
    static constexpr int kEnemyLayer = 10;
    static constexpr int kParachuteLayer = 13;
    static constexpr int kEngineLayer = 20;

public:
    cGroundKindChecks(std::string name, engine::content::CheckReport& report)
        : m_Name(std::move(name)), m_Report(report) {}

    void Enemy(const engine::Object& root, const cEnemy& enemy, Enums::eEnemyType pool) {
        if (enemy.m_EnemyType != pool)
            Fail(fmt::format("is a {} in the {} pool", engine::EnumName(enemy.m_EnemyType), engine::EnumName(pool)));
        const cHP* hp = enemy.m_HP.Get();
        if (!hp || hp->m_Enemy.Get() != &enemy) Fail("needs m_HP whose m_Enemy points back at it");
        HitPoints("m_StartHP", enemy.m_StartHP);
        std::vector<cWeapon*> weapons;
        root.GetComponentsInChildren(weapons, true);
        for (const cWeapon* weapon : weapons)
            if (weapon->GetObject().GetComponentInParent<cEnemy>() == &enemy && weapon->m_Enemy.Get() != &enemy)
                Fail(fmt::format("weapon {} must name the enemy in m_Enemy", weapon->GetObject().Name()));
        BodyColliders(root);
    }

    // A collider carried by the enemy's own body is what shots and blasts
    // find; on any layer but the enemy's (or a canopy's or an engine's) they
    // pass through.
    void BodyColliders(const engine::Object& root) {
        const auto* body = root.GetComponent<engine::Rigidbody>();
        if (!body) return;
        std::vector<engine::Collider*> colliders;
        root.GetComponentsInChildren(colliders, true);
        for (const engine::Collider* collider : colliders) {
            const engine::Object& object = collider->GetObject();
            if (collider->IsTrigger() || object.GetComponentInParent<engine::Rigidbody>() != body) continue;
            int layer = object.Layer();
            if (layer != kEnemyLayer && layer != kParachuteLayer && layer != kEngineLayer)
                Fail(fmt::format("collider {} rides its body on layer {}: shots would pass through it; use {}",
                                 object.Name(), layer, kEnemyLayer));
        }
    }

    void FootSoldier(const cFootSoldier& soldier) {
        Curve("m_SpeedCurve", soldier.m_SpeedCurve);
        Curve("m_HarderDifficulty_SpeedCurve", soldier.m_HarderDifficulty_SpeedCurve);
        if (soldier.m_TargetDamageCooldownDuration < 0.1f) Fail("m_TargetDamageCooldownDuration must be 0.1 s or more");
    }

    void Kind(const engine::Object& root, const cEnemy& enemy) {
        if (const auto* fast = dynamic_cast<const cEnemyFast*>(&enemy)) {
            std::vector<engine::Collider*> colliders;
            root.GetComponents(colliders);
            if (colliders.size() != 1) Fail("a runner or road vehicle needs exactly one collider on its root");
            FootSoldier(*fast);
            return;
        }
        if (const auto* soldier = dynamic_cast<const cFootSoldier*>(&enemy)) {
            // Attack volumes never ask for melee: every soldier fires at them.
            if (!soldier->m_Weapon) Fail("needs m_Weapon for ranged attack targets");
            FootSoldier(*soldier);
        }
        if (const auto* shooter = dynamic_cast<const cEnemyShooter*>(&enemy)) {
            Rate("m_FireRate", shooter->m_FireRate);
            Curve("m_AttackAccuracyCurve", shooter->m_AttackAccuracyCurve);
            for (int layer : shooter->m_AttackingLOSBlockingLayers)
                if (layer == 9 || layer == 10)
                    Fail("m_AttackingLOSBlockingLayers must leave out the player and enemies");
        }
        if (const auto* rocket = dynamic_cast<const cEnemyRocketLauncher*>(&enemy)) {
            Rate("m_FireRate", rocket->m_FireRate);
            Rate("m_HarderDifficulty_FireRate", rocket->m_HarderDifficulty_FireRate);
            HitPoints("m_SplitPaths_HardPathHP", rocket->m_SplitPaths_HardPathHP);
        }
        if (const auto* vehicle = dynamic_cast<const cGroundVehicle*>(&enemy))
            Curve("m_SpeedCurve", vehicle->m_SpeedCurve);
        if (const auto* tank = dynamic_cast<const cEnemyTank*>(&enemy)) {
            Rate("m_FireRate", tank->m_FireRate);
            Rate("m_ConvoyFireRate", tank->m_ConvoyFireRate);
            Rate("m_HarderDifficulty_FireRate", tank->m_HarderDifficulty_FireRate);
            Rate("m_HarderDifficulty_ConvoyFireRate", tank->m_HarderDifficulty_ConvoyFireRate);
            Curve("m_HarderDifficulty_SpeedCurve", tank->m_HarderDifficulty_SpeedCurve);
            HitPoints("m_SplitPaths_HardPathHP", tank->m_SplitPaths_HardPathHP);
            HitPoints("m_AlternateProgression_HP", tank->m_AlternateProgression_HP);
            if (tank->m_TargetDamageCooldownDuration < 0.1f)
                Fail("m_TargetDamageCooldownDuration must be 0.1 s or more");
            RidesClear(root, tank->m_SpawnHeight);
        }
        if (const auto* truck = dynamic_cast<const cEnemyTroopTruck*>(&enemy)) {
            HitPoints("m_SplitPaths_HardPathHP", truck->m_SplitPaths_HardPathHP);
            float fastest = 0;
            for (int level = 0; level <= 10; ++level)
                fastest = std::max(fastest, truck->m_SpeedCurve.Evaluate(float(level)));
            if (fastest >= 25) Fail("drives at 25 or more: its riders would be left behind");
            for (const auto& seat : truck->m_ShooterHolders)
                if (!seat || seat->LocalScale() != engine::Vec3(1)) Fail("every seat must be there, at scale 1");
        }
    }

private:
    // A tank holds its spawn height and cannot climb: a hull that touches the
    // ground catches on the first patch of grass or kerb a little proud of
    // it and stands there for good, so a convoy never finishes passing.
    void RidesClear(const engine::Object& root, float spawnHeight) {
        constexpr float kClearance = 0.1f;
        float lowest = 0;
        if (const auto* capsule = root.GetComponent<engine::CapsuleCollider>())
            lowest = capsule->Center().y - capsule->Radius();
        else if (const auto* box = root.GetComponent<engine::BoxCollider>())
            lowest = box->Center().y - box->Size().y / 2;
        else
            return;
        if (spawnHeight + lowest < kClearance - 1e-3f)
            Fail(fmt::format("its collider reaches {:.2f} above the ground; it must clear it by {} (m_SpawnHeight)",
                             spawnHeight + lowest, kClearance));
    }

    void Fail(const std::string& what) { m_Report.Fail(fmt::format("{}: {}", m_Name, what)); }
    // 0 makes an enemy immortal; the bars and tallies assume four digits.
    void HitPoints(const char* field, int hp) {
        if (hp < 1 || hp > 9999) Fail(fmt::format("{} is {}; 1 to 9999", field, hp));
    }
    void Rate(const char* field, const engine::Vec2& rate) {
        if (rate.x <= 0 || rate.y <= 0) Fail(fmt::format("{} must be above 0 at both ends", field));
    }
    void Curve(const char* field, const engine::Curve& curve) {
        if (curve.Empty()) Fail(fmt::format("{} is empty", field));
    }

    std::string m_Name;
    engine::content::CheckReport& m_Report;
};

namespace {

[[maybe_unused]] const bool kRule = engine::content::AddCheck("ground kinds", [](engine::content::CheckReport& report) {
    engine::Object* pools = engine::TemplatePrototype("core/pools");
    const cPoolingManager* manager = pools ? pools->GetComponentInChildren<cPoolingManager>(true) : nullptr;
    if (!manager) return;  // the pool rules report it
    for (int kind = 0; kind < int(Enums::eEnemyType::COUNT); ++kind) {
        const cObjectPool* pool = manager->Pool(Enums::eEnemyType(kind));
        if (!pool || !pool->Template()) continue;
        const engine::Object* root = engine::TemplatePrototype(pool->Template().Name());
        const cEnemy* enemy = root ? root->GetComponent<cEnemy>() : nullptr;
        cGroundKindChecks checks(pool->Template().Name(), report);
        if (!enemy) {
            report.Fail(
                fmt::format("{}: an enemy pool's template needs a cEnemy on its root", pool->Template().Name()));
            continue;
        }
        checks.Enemy(*root, *enemy, Enums::eEnemyType(kind));
        checks.Kind(*root, *enemy);
    }
});

}  // namespace
