/*
 * Drives the player's helicopter and car through simulated frames and compares positions, speeds
 * and visibility with values worked out by hand. The fixture supplies a level that holds nothing
 * but its data, reached through Core::Level, and puts the game in GAMEPLAY. Tests that depend on
 * the level type set it before they make a carrier, since the helicopter adapts to it when it
 * starts. After that, control passes through the frame loop, with changes of game state and direct
 * calls such as Revive, Respawn and OnPathCreated between runs.
 */
#include <cmath>
#include <set>

#include "engine/base/math.h"
#include "game/flow/level/level.h"
#include "game/flow/level/level_data.h"
#include "game/flow/paths/helicopter_path.h"
#include "game/flow/paths/path_way_point.h"
#include "game/player/carriers/player_helicopter.h"
#include "game/player/carriers/player_vehicle.h"
#include "game/player/secondary/secondary_world.h"

namespace {

using Enums::eLevelType;

class CarriersTest : public SecondaryWorld {
protected:
    void SetUp() override {
        SecondaryWorld::SetUp();
        SetGameState(cGameManager::eState::GAMEPLAY);
        engine::Object& object = engine::CreateObject("Level");
        // Left inactive so that the level does not start up; the carriers only need its type,
        // through Core::Level.
        object.SetActive(false);
        m_Level = &object.AddComponent<cLevel>();
        m_Level->m_LevelData = std::make_shared<cLevelData>();
        Core::Level = m_Level;
    }
    void SetLevelType(eLevelType type) { m_Level->m_LevelData->m_LevelType = type; }

    cPlayerHelicopter& MakeHelicopter(const engine::Vec3& at) {
        engine::Object& object = engine::CreateObject("Helicopter");
        object.GetTransform().SetPosition(at);
        auto& helicopter = object.AddComponent<cPlayerHelicopter>();
        // Stand for the template's values. Level types with speeds of their own must replace them,
        // and the others must leave them as they are.
        helicopter.m_Speed = 10;
        helicopter.m_TransitionSpeed = 20;
        engine::Object& frame = engine::CreateObject("Frame", &object.GetTransform());
        helicopter.m_RotatingPart = &frame.GetTransform();
        return helicopter;
    }

    cPlayerVehicle& MakeCar() {
        engine::Object& object = engine::CreateObject("Car");
        return object.AddComponent<cPlayerVehicle>();
    }

    cLevel* m_Level = nullptr;
};

TEST_F(CarriersTest, TheHelicopterFliesOnlyInItsLevelsAtTheirSpeeds) {
    struct Case {
        eLevelType type;
        bool active;
        float speed, transition, aim;
    };
    const Case cases[] = {
        {eLevelType::HELICOPTER, true, 10, 20, 2},  // the template's own values
        {eLevelType::AIR_FIGHT, true, 3, 3, 20},   {eLevelType::BASE_ASSAULT, true, 7, 14, 0.5f},
        {eLevelType::NORMAL, false, 10, 20, 2},    {eLevelType::CAR_CHASE, false, 10, 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        SetLevelType(c.type);
        cPlayerHelicopter& helicopter = MakeHelicopter({0, 30, 0});
        // One frame is enough for the helicopter to start and take its level's settings, or to
        // switch itself off.
        m_World.Frame(0.02f);
        EXPECT_EQ(helicopter.GetObject().ActiveSelf(), c.active);
        EXPECT_FLOAT_EQ(helicopter.m_Speed, c.speed);
        EXPECT_FLOAT_EQ(helicopter.m_TransitionSpeed, c.transition);
        EXPECT_FLOAT_EQ(helicopter.m_AimSpeed, c.aim);
        // Destroyed, with a frame to let that take effect, so the next case does not share the
        // world with this helicopter.
        engine::Destroy(helicopter.GetObject());
        m_World.Frame(0.02f);
    }
}

TEST_F(CarriersTest, WithoutAPathTheHelicopterFliesStraightAheadDuringPlayOnly) {
    SetLevelType(eLevelType::HELICOPTER);
    cPlayerHelicopter& helicopter = MakeHelicopter({0, 30, 0});
    Run(1.0f);
    EXPECT_NEAR(helicopter.GetTransform().Position().z, 10, 0.25f);
    EXPECT_FLOAT_EQ(helicopter.GetTransform().Position().x, 0);

    // Without this the helicopter would keep flying: the position is taken after the change of
    // state and must hold for a whole second.
    SetGameState(cGameManager::eState::DEAD);
    const float z = helicopter.GetTransform().Position().z;
    Run(1.0f);
    EXPECT_FLOAT_EQ(helicopter.GetTransform().Position().z, z);

    // A revive sets it 200 back, in HELICOPTER levels only.
    helicopter.Revive();
    EXPECT_FLOAT_EQ(helicopter.GetTransform().Position().z, z - 200);
    SetLevelType(eLevelType::AIR_FIGHT);
    helicopter.Revive();
    EXPECT_FLOAT_EQ(helicopter.GetTransform().Position().z, z - 200);
}

TEST_F(CarriersTest, FarFromItsWaypointTheHelicopterTakesTheTransitionSpeed) {
    cPlayerHelicopter& helicopter = MakeHelicopter({0, 30, 0});
    // SpeedAt takes a squared distance. The speed moves in a straight line over that square, from
    // 10 at 0 to 20 at 2000, so 1000 gives 15, and anything farther stays at 20.
    const float far = std::sqrt(2000.0f);
    EXPECT_FLOAT_EQ(helicopter.SpeedAt(0), 10);
    EXPECT_FLOAT_EQ(helicopter.SpeedAt(1000), 15);
    EXPECT_FLOAT_EQ(helicopter.SpeedAt(far * far), 20);
    EXPECT_FLOAT_EQ(helicopter.SpeedAt(1e6f), 20);
}

TEST_F(CarriersTest, AdoptingAPathPutsTheHelicopterBesideItsNearestWaypointFacingTheCentre) {
    SetLevelType(eLevelType::HELICOPTER);
    cPlayerHelicopter& helicopter = MakeHelicopter({0, 30, 0});
    engine::Object& pathObject = engine::CreateObject("Path");
    pathObject.SetActive(false);
    // The path's own position serves as the loop's centre, 100 ahead of the helicopter.
    pathObject.GetTransform().SetPosition({0, 30, 100});
    auto& path = pathObject.AddComponent<cHelicopterPath>();
    std::vector<engine::Ref<cPathWayPoint>> points;
    // From the start at z 0 the first point is 50 away, the second about 112 and the third 150, so
    // waypoint 0 is the nearest.
    for (const engine::Vec3& at : {engine::Vec3(0, 30, 50), engine::Vec3(50, 30, 100), engine::Vec3(0, 30, 150)}) {
        engine::Object& point = engine::CreateObject("Point");
        point.GetTransform().SetPosition(at);
        points.emplace_back(&point.AddComponent<cPathWayPoint>());
    }
    path.SetPathPoints(points);

    helicopter.OnPathCreated(&path);
    EXPECT_EQ(helicopter.GetPath(), &path);
    // 80 to the right of waypoint 0, turned toward the loop's centre.
    const engine::Vec3 at = helicopter.GetTransform().Position();
    EXPECT_NEAR(at.x, 80, 1e-3f);
    EXPECT_NEAR(at.z, 50, 1e-3f);
    const engine::Vec3 ahead = helicopter.GetTransform().Forward();
    // From (80, 50) to the centre at (0, 100) is (-80, 50), of length 94.3, which gives -0.848 and
    // 0.530.
    EXPECT_NEAR(ahead.x, -0.848f, 1e-3f);
    EXPECT_NEAR(ahead.z, 0.530f, 1e-3f);
}

TEST_F(CarriersTest, TheCarDriftsAThirdOfTheGapASecondAndDrawsANewLaneEveryFiveSeconds) {
    cPlayerVehicle& car = MakeCar();
    car.CanMove();
    Run(1.1f);  // the start delay
    car.nextPosition = 6;
    // Puts the next draw far beyond this loop, so that the target set by hand stays in force.
    car.timeTillTurn = 100;
    float x = car.GetTransform().Position().x;
    for (int step = 0; step < 50; ++step) {
        m_World.Frame(0.02f);
        // The same step as the car's: a frame closes 0.02 / 3 of the remaining gap, so the drift
        // slows as it nears the lane and does not reach it. After 50 frames about 72 percent of
        // the gap is left.
        x += (6 - x) * (0.02f / 3);
        EXPECT_NEAR(car.GetTransform().Position().x, x, 1e-4f);
    }
    EXPECT_LT(car.GetTransform().Position().x, 6);

    std::set<float> lanes;
    for (int draw = 0; draw < 400; ++draw) {
        // Shorter than one frame, so each frame forces a draw. The timer must then restart at the
        // full 5, without subtracting the overshoot.
        car.timeTillTurn = 0.001f;
        m_World.Frame(0.02f);
        EXPECT_FLOAT_EQ(car.timeTillTurn, 5);
        lanes.insert(car.nextPosition);
    }
    // Lanes are whole numbers from -10 to 9, with 10 itself excluded. That makes 20 values, and
    // 400 draws make it all but certain that both ends turn up.
    EXPECT_EQ(*lanes.begin(), -10);
    EXPECT_EQ(*lanes.rbegin(), 9);
    for (float lane : lanes) EXPECT_EQ(lane, std::floor(lane));
}

TEST_F(CarriersTest, TheCarBlowsUpOnDeathAndItsBlastReturnsFiveRealSecondsLater) {
    cPlayerVehicle& car = MakeCar();
    Run(1.1f);
    SetGameState(cGameManager::eState::DEAD);
    // The death is noticed in the next frame, not at the change of state.
    m_World.Frame(0.02f);
    EXPECT_FALSE(car.GetObject().ActiveSelf());
    ASSERT_EQ(Active(Enums::eObjectType::TANK_EXPLOSION).size(), 1u);
    engine::Object& blast = *Active(Enums::eObjectType::TANK_EXPLOSION)[0];
    EXPECT_EQ(blast.GetTransform().LocalScale(), engine::Vec3(10));

    // Frozen play and a revive in between change nothing for the blast.
    engine::Time::SetScale(0);
    Run(2.0f);
    car.Respawn();
    EXPECT_TRUE(car.GetObject().ActiveSelf());
    // Cleared by the respawn, so that a later death can play its explosion again.
    EXPECT_FALSE(car.playedDeathAnimation);
    EXPECT_TRUE(blast.ActiveSelf());
    // 2 + 3.1 seconds pass the five-second mark.
    Run(3.1f);
    EXPECT_FALSE(blast.ActiveSelf());
    // The enlarged scale has to be undone when the blast goes back, or the next user of the object
    // would get it ten times too large.
    EXPECT_EQ(blast.GetTransform().LocalScale(), engine::Vec3(1));
}

}  // namespace
