/*
 * Checks small components that switch scene objects on or off by themselves: a random choice among
 * children, a timed switch-off, and a finished particle effect that returns to its pool. Each test
 * makes its objects from the test content or from JSON and then looks at their active state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/core_content_fixture.h"
#include "game/core/effects/auto_destruct_particle_system.h"
#include "game/core/effects/disable_object.h"
#include "game/core/effects/enable_random.h"
#include "game/core/pooling/object_data_manager.h"

namespace {

using SceneComponentsTest = CoreContentTest;

TEST_F(SceneComponentsTest, EnableRandomShowsExactlyOne) {
    // A fixed seed makes the 20 rounds repeatable, so the later check that all three variants
    // turned up cannot fail by chance from run to run.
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
    // Equal ends of the range fix the time at 2 s. Nineteen frames reach 1.9 s, and the longer
    // last frame passes the limit at 2.05 s.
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
    // This takes the only pooled instance, so a count of 1 at the end means that the effect itself
    // came back.
    engine::Object* effect = manager.m_Pool.Pop(Enums::eObjectType::ENEMY_DEATH_FX);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(manager.m_Pool.Waiting(Enums::eObjectType::ENEMY_DEATH_FX), 0u);
    effect->SetActive(true);
    m_World.Frame(0.1f);  // no particles left: back at the first frame
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(manager.m_Pool.Waiting(Enums::eObjectType::ENEMY_DEATH_FX), 1u);
}

}  // namespace
