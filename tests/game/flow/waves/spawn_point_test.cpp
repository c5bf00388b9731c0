/*
 * Checks where a spawn point places enemies and their targets, and which kinds it lets in.
 * Positions come either from random draws inside areas around the point or from an even formation
 * over the same depth.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/flow/waves/enemy_spawn_point.h"

using Enums::eEnemyType;

namespace {

class SpawnPointTest : public testing::Test {
protected:
    cEnemySpawnPoint& MakePoint(engine::Vec3 position) {
        engine::Object& object = engine::CreateObject("Point");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<cEnemySpawnPoint>();
    }
    engine::World m_World;
};

TEST_F(SpawnPointTest, DefaultAreasBoundEveryDraw) {
    const cEnemySpawnPoint& point = MakePoint({10, 2, 40});
    // Each getter call draws anew, so the lower and upper bounds test separate values. Around (10,
    // 2, 40) the spawn area reaches 5 in x and 2 in z, the target area 6 and 5.
    for (int i = 0; i < 200; ++i) {
        EXPECT_GE(point.GetSpawnX(), 5);
        EXPECT_LE(point.GetSpawnX(), 15);
        EXPECT_GE(point.GetSpawnZ(), 38);
        EXPECT_LE(point.GetSpawnZ(), 42);
        EXPECT_GE(point.GetTargetX(), 4);
        EXPECT_LE(point.GetTargetX(), 16);
        EXPECT_GE(point.GetTargetZ(), 35);
        EXPECT_LE(point.GetTargetZ(), 45);
    }
    EXPECT_FLOAT_EQ(point.GetSpawnY(), 2);
    EXPECT_FLOAT_EQ(point.GetTargetY(), 2.25f);
}

TEST_F(SpawnPointTest, FormationSpreadsEvenlyOverTheDepth) {
    const cEnemySpawnPoint& point = MakePoint({0, 0, 0});
    struct Case {
        int index, total;
        float spawnZ, targetZ;
    };
    // Three enemies take the back, middle and front of the depth. One alone stands in the middle,
    // where spacing by total - 1 would divide by zero, and an index past the end, 5 of 3, takes
    // the last place.
    for (const Case& c : {Case{0, 3, -2, -5}, Case{1, 3, 0, 0}, Case{2, 3, 2, 5}, Case{0, 1, 0, 0}, Case{5, 3, 2, 5}}) {
        EXPECT_FLOAT_EQ(point.GetSpawnZFormation(c.index, c.total), c.spawnZ) << c.index << "/" << c.total;
        EXPECT_FLOAT_EQ(point.GetTargetZFormation(c.index, c.total), c.targetZ) << c.index << "/" << c.total;
    }
}

TEST_F(SpawnPointTest, AdmitsOnlyListedKinds) {
    cEnemySpawnPoint& point = MakePoint({0, 0, 0});
    // A new point has an empty list, which admits nobody rather than everybody.
    EXPECT_FALSE(point.CanEnemySpawn(eEnemyType::BASIC));
    point.m_EnemiesTypes = {eEnemyType::BASIC, eEnemyType::FAST};
    EXPECT_TRUE(point.CanEnemySpawn(eEnemyType::FAST));
    EXPECT_FALSE(point.CanEnemySpawn(eEnemyType::TANK));
}

}  // namespace
