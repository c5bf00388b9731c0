/*
 * Tests the two kinds of object pool and the manager that finds an enemy pool by its kind.
 * cObjectDataManager keeps a first-in, first-out queue for each listed object type and fills it in
 * StartGame, while cObjectPool holds one template's objects last-in, first-out. In both, Pop hands
 * out an inactive object that the caller switches on, and Push takes it back and switches it off.
 * The helpers build the components from JSON settings and then activate their objects.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/core_content_fixture.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/pooling/pooling_manager.h"

using Enums::eEnemyType;
using Enums::eObjectType;

namespace {

class PoolsTest : public CoreContentTest {
protected:
    // A manager with bullets (2 made ahead), grenades (none ahead) and a
    // rocket entry whose template is missing.
    cObjectDataManager& MakeObjectPool() {
        // Made returns the component and hands its object back through this pointer, so the object
        // can be switched on once the fields are filled. StartGame is left to the test, which may
        // want to capture the log first.
        engine::Object* object = nullptr;
        auto& manager = Made<cObjectDataManager>("ObjectDataManager", engine::Json::parse(R"({"m_ObjectsList": [
            {"Type": "PLAYER_BULLET", "Template": "pool/bullet", "PoolSize": 2},
            {"Type": "GRENADE", "Template": "pool/bullet", "PoolSize": 0},
            {"Type": "ENEMY_ROCKET", "PoolSize": 1}]})"),
                                                 &object);
        object->SetActive(true);
        return manager;
    }

    // With this pool no start call is needed: it is filled by the time the helper returns, so a
    // size of 2 shows as two waiting objects. Tracking decides whether PullAll can bring back
    // objects that are out.
    cObjectPool& MakeEnemyPool(int size, bool track) {
        engine::Object* object = nullptr;
        const engine::Json settings = {
            {"m_InitialPoolSize", size}, {"m_PooledObjectTemplate", "pool/soldier"}, {"m_TrackActiveObjects", track}};
        auto& pool = Made<cObjectPool>("EnemyBasic", settings, &object);
        object->SetActive(true);
        return pool;
    }
};

TEST_F(PoolsTest, ObjectQueuesAreFirstInFirstOut) {
    cObjectDataManager& manager = MakeObjectPool();
    // Opened before StartGame, because the missing template is reported while the queues are
    // filled.
    engine::log::Capture log;
    manager.StartGame();
    EXPECT_TRUE(log.Contains("Template of ENEMY_ROCKET is not assigned"));
    EXPECT_EQ(manager.m_Pool.Waiting(eObjectType::PLAYER_BULLET), 2u);
    ASSERT_NE(manager.m_Pool.Holder(eObjectType::PLAYER_BULLET), nullptr);
    EXPECT_EQ(manager.m_Pool.Holder(eObjectType::PLAYER_BULLET)->GetObject().Name(), "PLAYER_BULLET_Holder");

    engine::Object* first = manager.m_Pool.Pop(eObjectType::PLAYER_BULLET);
    engine::Object* second = manager.m_Pool.Pop(eObjectType::PLAYER_BULLET);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->ActiveSelf());
    first->SetActive(true);
    // Moves the object off the origin, so the checks after Push show that its local position is
    // really put back to zero.
    first->GetTransform().SetLocalPosition({5, 5, 5});
    // Returned in the opposite order to the pops, so getting second and then first proves the
    // order of return counts, not the order of creation.
    manager.m_Pool.Push(*second, eObjectType::PLAYER_BULLET);
    manager.m_Pool.Push(*first, eObjectType::PLAYER_BULLET);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().LocalPosition(), engine::Vec3(0));
    EXPECT_EQ(first->GetTransform().LocalScale(), engine::Vec3(1));
    EXPECT_EQ(manager.m_Pool.Pop(eObjectType::PLAYER_BULLET), second);
    EXPECT_EQ(manager.m_Pool.Pop(eObjectType::PLAYER_BULLET), first);

    // Empty: a new object under the holder, not yet in the pool.
    engine::Object* grown = manager.m_Pool.Pop(eObjectType::PLAYER_BULLET);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->GetTransform().Parent(), manager.m_Pool.Holder(eObjectType::PLAYER_BULLET));
    // Contains speaks of objects waiting in the pool. One made on demand goes straight to the
    // caller and enters the pool with its first Push.
    EXPECT_FALSE(manager.m_Pool.Contains(*grown));
}

TEST_F(PoolsTest, PushingTwiceIsRefused) {
    cObjectDataManager& manager = MakeObjectPool();
    manager.StartGame();
    engine::Object* bullet = manager.m_Pool.Pop(eObjectType::PLAYER_BULLET);
    manager.m_Pool.Push(*bullet, eObjectType::PLAYER_BULLET);
    engine::log::Capture log;
    manager.m_Pool.Push(*bullet, eObjectType::PLAYER_BULLET);
    EXPECT_TRUE(log.Contains("Object already in the pool! Bullet"));
    // Two were made, one was popped and returned, and the second return changed nothing. A count
    // of 3 would mean the same bullet could be handed to two users.
    EXPECT_EQ(manager.m_Pool.Waiting(eObjectType::PLAYER_BULLET), 2u);
}

TEST_F(PoolsTest, TypesThatCannotBePooledGiveNothing) {
    cObjectDataManager& manager = MakeObjectPool();
    manager.StartGame();
    engine::log::Capture log;
    // Not set, out of range, and a type without an entry: no first entry's
    // bullet in their place.
    for (eObjectType type : {eObjectType::NOT_SET, eObjectType::COUNT, eObjectType::TANK_EXPLOSION})
        EXPECT_EQ(manager.m_Pool.Pop(type), nullptr) << engine::EnumName(type);
    // One error for each of the three types tried above.
    EXPECT_EQ(log.Count(engine::log::Level::Error), 3u);
    // Listed, template missing.
    EXPECT_EQ(manager.m_Pool.Pop(eObjectType::ENEMY_ROCKET), nullptr);

    // Listed with none made ahead: it gets its holder when first asked for.
    EXPECT_EQ(manager.m_Pool.Holder(eObjectType::GRENADE), nullptr);
    // With a pool size of 0 StartGame makes neither objects nor a holder for this type; the first
    // Pop makes both.
    engine::Object* grenade = manager.m_Pool.Pop(eObjectType::GRENADE);
    ASSERT_NE(grenade, nullptr);
    ASSERT_NE(manager.m_Pool.Holder(eObjectType::GRENADE), nullptr);
    EXPECT_EQ(grenade->GetTransform().Parent(), manager.m_Pool.Holder(eObjectType::GRENADE));

    engine::Object& stray = engine::CreateObject("Stray");
    manager.m_Pool.Push(stray, eObjectType::NOT_SET);
    // Push turns the type down before it touches the object, so the stray stays active.
    EXPECT_TRUE(stray.ActiveSelf());
}

TEST_F(PoolsTest, UnregisteredDataFallsBackToTheFirstEntryWithAWarning) {
    cObjectDataManager& manager = MakeObjectPool();
    engine::log::Capture log;
    // Works without StartGame, as the data comes from the list and not from the queues. Unlike
    // Pop, which gives null for a type without an entry, this returns a reference and so has to
    // name some entry.
    EXPECT_EQ(manager.GetObjectData(eObjectType::FLARE).Type, eObjectType::PLAYER_BULLET);
    EXPECT_TRUE(log.Contains("Object data not found: FLARE"));
}

TEST_F(PoolsTest, EnemyPoolsAreLastInFirstOut) {
    cObjectPool& pool = MakeEnemyPool(2, true);
    EXPECT_EQ(pool.Waiting(), 2u);
    engine::Object* a = pool.Pop();
    engine::Object* b = pool.Pop();
    EXPECT_EQ(pool.Active(), 2u);
    pool.Push(*a);
    pool.Push(*b);
    EXPECT_EQ(pool.Active(), 0u);
    // b was pushed last and therefore comes out first.
    EXPECT_EQ(pool.Pop(), b);
    EXPECT_EQ(pool.Pop(), a);
    // Empty: one more is made.
    engine::Object* grown = pool.Pop();
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(grown->ActiveSelf());
    // The two made ahead are out again, and the one made on demand is tracked with them.
    EXPECT_EQ(pool.Active(), 3u);
}

TEST_F(PoolsTest, EnemiesComeBackUnderThePoolNotTheirCarrier) {
    cObjectPool& pool = MakeEnemyPool(2, true);
    // Stands for a carrier whose riders are parented to it. A returned enemy has to leave it, or
    // it would stay tied to whatever happens to the truck.
    engine::Object& truck = *engine::Instantiate("pool/truck");
    engine::Object* rider = pool.Pop();
    engine::Object* other = pool.Pop();
    rider->GetTransform().SetParent(&truck.GetTransform(), false);
    other->GetTransform().SetParent(&truck.GetTransform(), false);
    rider->SetActive(true);
    other->SetActive(true);

    pool.Push(*rider);
    EXPECT_EQ(rider->GetTransform().Parent(), &pool.GetTransform());
    // The rider is already back, so this fetches the other one, which is still active and under
    // the truck.
    pool.PullAll();
    EXPECT_EQ(other->GetTransform().Parent(), &pool.GetTransform());
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_EQ(pool.Active(), 0u);
    EXPECT_EQ(pool.Waiting(), 2u);
}

TEST_F(PoolsTest, PeekReadsTheTemplateWhileAllAreOut) {
    cObjectPool& pool = MakeEnemyPool(1, false);
    ASSERT_NE(pool.Peek(), nullptr);
    pool.Pop();
    // Peek looks at waiting objects and has none here; PeekOrTemplate then falls back to the
    // template, which is enough for reading values.
    EXPECT_EQ(pool.Peek(), nullptr);
    const engine::Object* model = pool.PeekOrTemplate();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "Soldier");
    // Without tracking, PullAll leaves the field alone.
    pool.PullAll();
    // The popped object was never recorded, so there is nothing to pull and the pool stays empty.
    EXPECT_EQ(pool.Waiting(), 0u);
}

TEST_F(PoolsTest, EnemyPoolsByKind) {
    engine::Object& object = engine::CreateObject("Pooling");
    auto& manager = object.AddComponent<cPoolingManager>();
    cObjectPool& basic = MakeEnemyPool(1, true);
    manager.EnemyBasic = &basic;
    // One pool may serve two kinds. The tank's is left unset and gives null, as does COUNT, which
    // is no kind at all.
    manager.EnemyCar = &basic;
    EXPECT_EQ(cPoolingManager::GetEnemyPool(eEnemyType::BASIC), &basic);
    EXPECT_EQ(cPoolingManager::GetEnemyPool(eEnemyType::CAR), &basic);
    EXPECT_EQ(cPoolingManager::GetEnemyPool(eEnemyType::TANK), nullptr);
    EXPECT_EQ(cPoolingManager::GetEnemyPool(eEnemyType::COUNT), nullptr);
    basic.Pop();
    manager.CleanUp();
    // CleanUp brings back the object popped above; this relies on the pool having been made with
    // tracking.
    EXPECT_EQ(basic.Active(), 0u);
}

}  // namespace
