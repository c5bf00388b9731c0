#include "game/player/helpers/helpers_manager.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/physics_world.h"
#include "game/player/combat/combat_world.h"
#include "game/player/combat/weapon.h"
#include "game/player/helpers/crew_member.h"
#include "game/player/helpers/drone_helper.h"
#include "game/player/helpers/helper_unit.h"

namespace {

using Enums::eEnemyType;

// An enemy of any kind that lives until told otherwise.
class Target : public cEnemy {
    ENGINE_COMPONENT(Target)
public:
    static void Describe(engine::Fields<Target>& fields) { fields.Extends<cEnemy>(); }
    bool IsAlive() override { return alive && GetObject().ActiveInHierarchy(); }
    bool alive = true;
};
ENGINE_REGISTER_COMPONENT(Target)

// Reaches the drone's choice of target, which only its state machine asks for.
class DroneProbe : public cDroneHelper {
    ENGINE_COMPONENT(DroneProbe)
public:
    static void Describe(engine::Fields<DroneProbe>& fields) { fields.Extends<cDroneHelper>(); }
    IFiringTarget* Choose(cHelpersManager& manager) {
        m_HelpersManager = &manager;
        return GetFiringTarget();
    }
};
ENGINE_REGISTER_COMPONENT(DroneProbe)

// A unit that counts its attacks, to watch the shared state machine.
class CountingUnit : public cHelperUnit {
    ENGINE_COMPONENT(CountingUnit)
public:
    static void Describe(engine::Fields<CountingUnit>& fields) { fields.Extends<cHelperUnit>(); }
    IFiringTarget* GetFiringTarget() override { return target; }
    void AttackFiringTarget() override {
        readyToShot = false;
        attackTimes.push_back(clock);
    }
    void OnLateFrame() override { clock += engine::Time::Delta(); }
    IFiringTarget* target = nullptr;
    float clock = 0;
    std::vector<float> attackTimes;
};
ENGINE_REGISTER_COMPONENT(CountingUnit)

class HelpersTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        m_Manager = &engine::CreateObject("Helpers").AddComponent<cHelpersManager>();
    }
    Target& MakeTarget(eEnemyType type, const engine::Vec3& at = {0, 0, 30}) {
        engine::Object& object = engine::CreateObject("Target");
        object.GetTransform().SetPosition(at);
        Target& target = object.AddComponent<Target>();
        target.m_EnemyType = type;
        target.SetID(++m_NextId);
        m_Manager->RegisterEnemy(target);
        return target;
    }
    cHelpersManager* m_Manager = nullptr;
    int m_NextId = 100;
};

TEST_F(HelpersTest, EnemiesAreSortedByKindAndRemovedByTheirSpawnId) {
    Target& soldier = MakeTarget(eEnemyType::BASIC);
    Target& tank = MakeTarget(eEnemyType::TANK);
    Target& drone = MakeTarget(eEnemyType::SHOOTER_DRONE);
    MakeTarget(eEnemyType::HELICOPTER);
    EXPECT_EQ(m_Manager->GroundEnemies().size(), 2u);  // soldier, tank
    EXPECT_EQ(m_Manager->AirEnemies().size(), 2u);     // drone, helicopter
    EXPECT_EQ(m_Manager->SoldierEnemies().size(), 1u);
    EXPECT_EQ(m_Manager->VehicleEnemies().size(), 2u);  // tank, drone
    EXPECT_EQ(m_Manager->DroneEnemies().size(), 1u);
    // Reused from its pool, an enemy carries a new id: the old entry stays.
    soldier.SetID(999);
    m_Manager->RemoveEnemy(soldier);
    EXPECT_EQ(m_Manager->SoldierEnemies().size(), 1u);
    soldier.SetID(101);
    m_Manager->RemoveEnemy(soldier);
    m_Manager->RemoveEnemy(tank);
    m_Manager->RemoveEnemy(drone);
    EXPECT_EQ(m_Manager->GroundEnemies().size(), 0u);
    EXPECT_EQ(m_Manager->SoldierEnemies().size(), 0u);
    EXPECT_EQ(m_Manager->VehicleEnemies().size(), 0u);
    EXPECT_EQ(m_Manager->DroneEnemies().size(), 0u);
    EXPECT_EQ(m_Manager->TryGetRandomSoldierTarget(), nullptr);
    m_Manager->Deactivate(false);  // a death keeps the lists
    EXPECT_EQ(m_Manager->AirEnemies().size(), 1u);
    m_Manager->Deactivate(true);
    EXPECT_EQ(m_Manager->AirEnemies().size(), 0u);
}

// After a revive the lists still hold enemies that went back to their
// pools; one such drone must not keep the allied drone off the soldiers.
TEST_F(HelpersTest, TheDroneTakesASoldierWhenNoListedDroneIsAlive) {
    engine::Object& object = engine::CreateObject("Drone");
    object.SetActive(false);  // never woken: its choice alone is under test
    DroneProbe& probe = object.AddComponent<DroneProbe>();
    EXPECT_EQ(probe.Choose(*m_Manager), nullptr);
    Target& soldier = MakeTarget(eEnemyType::BASIC);
    Target& drone = MakeTarget(eEnemyType::SHOOTER_DRONE);
    EXPECT_EQ(probe.Choose(*m_Manager), &drone);
    drone.alive = false;
    EXPECT_EQ(probe.Choose(*m_Manager), &soldier);
}

// A grenadier hidden between its throw and the release event would wait
// for that event for the rest of the level.
TEST_F(HelpersTest, AGrenadierHiddenInMidThrowAttacksAgainLater) {
    SetGameState(cGameManager::eState::GAMEPLAY);
    MakeTarget(eEnemyType::BASIC, {0, 0, 20});
    engine::Object& crew = engine::CreateObject("Grenadier");
    crew.SetActive(false);
    engine::Object& start = engine::CreateObject("Start");
    engine::Object& end = engine::CreateObject("End");
    end.GetTransform().SetPosition({2, 0, 0});
    cHelper& helper = crew.AddComponent<cHelper>();
    helper.m_Type = Enums::eIncrementalUpgrade::HELPER_EXPLOSIVE;
    helper.m_Animator = crew.AddComponent<engine::Animator>();
    helper.m_HelpersManager = *m_Manager;
    helper.m_MetaStartPoint = start.GetTransform();
    helper.m_MetaTargetPoint = end.GetTransform();
    crew.SetActive(true);
    Run(0.8f, 0.1f);  // the walk in
    EXPECT_FALSE(helper.TakingPosition());
    EXPECT_FLOAT_EQ(crew.GetTransform().Position().x, 2);
    Run(6.5f, 0.1f);  // a target, then 6 s to the throw
    ASSERT_TRUE(helper.WaitingForResult());
    crew.SetActive(false);
    crew.SetActive(true);
    EXPECT_FALSE(helper.WaitingForResult());
    Run(6.2f, 0.1f);
    EXPECT_TRUE(helper.WaitingForResult());  // it throws again
}

TEST_F(HelpersTest, AUnitsCooldownCarriesItsOvershoot) {
    Target& target = MakeTarget(eEnemyType::BASIC);
    engine::Object& object = engine::CreateObject("Unit");
    object.SetActive(false);
    CountingUnit& unit = object.AddComponent<CountingUnit>();
    unit.m_Cooldown = 2.5f;
    unit.target = &target;
    engine::Object& point = engine::CreateObject("Point");
    object.SetActive(true);
    unit.SetupHelper(*m_Manager, &point.GetTransform(), {point.GetTransform()});
    Run(1.5f, 0.3f);  // spawn, a 0.8 s move in three frames, a look, then a target
    ASSERT_EQ(unit.CurState(), Enums::eUnitState::READY_TO_ATTACK);
    Run(6, 0.3f);
    ASSERT_GE(unit.attackTimes.size(), 2u);
    // The first attack overshoots 2.5 s by 0.2 s, so the second comes after 2.3 s: eight frames.
    EXPECT_NEAR(unit.attackTimes[1] - unit.attackTimes[0], 2.4f, 1e-3f);
}

// A 30-degree throw from the hand must come down where it was aimed.
TEST(GrenadeThrow, LandsOnTheAimedPointAndGivesUpWhenItCannotReach) {
    engine::World world;  // its physics gives the gravity
    const float g = 3.5f * 9.81f;
    for (const engine::Vec3 landing : {engine::Vec3(0, 0, 20), engine::Vec3(-12, 0, 9), engine::Vec3(5, 1, -15)}) {
        const engine::Vec3 hand{1, 1.5f, 2};
        const engine::Vec3 v = helpers::GrenadeThrowForce(hand, landing);
        const engine::Vec3 flat(landing.x - hand.x, 0, landing.z - hand.z);
        const float t = glm::length(flat) / glm::length(engine::Vec3(v.x, 0, v.z));
        const engine::Vec3 at = hand + v * t + engine::Vec3(0, -0.5f * g * t * t, 0);
        EXPECT_NEAR(glm::length(at - landing), 0, 0.01f) << landing.x << " " << landing.z;
    }
    EXPECT_EQ(helpers::GrenadeThrowForce({0, 0, 0}, {0, 30, 10}), engine::Vec3(0, 0, 0));
}

}  // namespace
