#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/effects/auto_destruct_particle_system.h"
#include "game/core/effects/disable_object.h"
#include "game/core/effects/enable_random.h"
#include "game/core/pooling/object_data_manager.h"

namespace {

class SceneComponentsTest : public testing::Test {
protected:
    void SetUp() override {
        Core::ClearSlots();
        m_Root = engine::content::Root();
        engine::content::SetRoot(std::string(HOLDFIRE_TEST_FIXTURES) + "/game_core");
    }
    void TearDown() override {
        Core::ClearSlots();
        engine::content::SetRoot(m_Root);
    }
    template <typename T>
    T& Made(const char* name, const engine::Json& fields, engine::Object** made = nullptr) {
        engine::Object& object = engine::CreateObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        engine::ReadContext context;
        EXPECT_TRUE(engine::ReadFields(engine::FieldTableOf<T>(), fields, &component, context));
        if (made) *made = &object;
        return component;
    }
    std::string m_Root;
    engine::World m_World;
};

TEST_F(SceneComponentsTest, EnableRandomShowsExactlyOne) {
    engine::random::Seed(4);
    std::set<std::string> shown;
    for (int round = 0; round < 20; ++round) {
        engine::Object* variants = engine::Instantiate("variants");
        ASSERT_NE(variants, nullptr);
        int active = 0;
        for (engine::Transform* child : variants->GetTransform().Children())
            if (child->GetObject().ActiveSelf()) {
                ++active;
                shown.insert(child->GetObject().Name());
            }
        EXPECT_EQ(active, 1);
    }
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(SceneComponentsTest, DisableObjectAfterItsTime) {
    engine::Object* object = nullptr;
    Made<cDisableObject>("Flash", {{"m_DisableTimeRange", {2, 2}}}, &object);
    object->SetActive(true);
    for (int i = 0; i < 19; ++i) m_World.Frame(0.1f);
    EXPECT_TRUE(object->ActiveSelf());
    m_World.Frame(0.15f);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SceneComponentsTest, AFinishedEffectGoesBackToItsOwnQueue) {
    engine::Object* managerObject = nullptr;
    auto& manager = Made<cObjectDataManager>("Pool", engine::Json::parse(R"({"m_ObjectsList": [
            {"Type": "ENEMY_DEATH_FX", "Template": "pool/effect", "PoolSize": 1}]})"),
                                             &managerObject);
    managerObject->SetActive(true);
    manager.StartGame();
    engine::Object* effect = manager.m_Pool.Pop(Enums::eObjectType::ENEMY_DEATH_FX);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(manager.m_Pool.Waiting(Enums::eObjectType::ENEMY_DEATH_FX), 0u);
    effect->SetActive(true);
    m_World.Frame(0.1f);  // no particles left: back at the first frame
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(manager.m_Pool.Waiting(Enums::eObjectType::ENEMY_DEATH_FX), 1u);
}

}  // namespace
