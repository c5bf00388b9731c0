/*
 * Checks that a touch ray returns the transform of an object on the requested layer, passing over
 * a nearer object on another layer, and returns null when it meets nothing.
 */
#include "game/player/input/raycast.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"

namespace {

TEST(RaycastTest, FindsOnlyThePlayerLayerUnderTheTouch) {
    Core::ClearSlots();
    engine::World world;
    engine::CreateObject("Camera").AddComponent<engine::Camera>();
    auto wall = [](const char* name, engine::Vec3 at, int layer) -> engine::Object& {
        engine::Object& object = engine::CreateObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
        return object;
    };
    engine::Object& player = wall("Player", {0, 0, 10}, cRaycast::PLAYER);
    wall("Enemy", {0, 0, 5}, 10);  // in front, but not on the player layer
    cRaycast& raycast = engine::CreateObject("Raycast").AddComponent<cRaycast>();
    // On this screen pixel (50, 100) is the exact centre, so its ray runs straight down the z axis
    // through both boxes.
    raycast.m_ScreenSize = {100, 200};
    world.Frame(1.0f / 60);
    EXPECT_EQ(raycast.CheckRaycast({50, 100}, cRaycast::PLAYER, cRaycast::eInputType::DOWN), &player.GetTransform());
    // The corner ray spreads away from the axis and passes outside the 2 by 2 box.
    EXPECT_EQ(raycast.CheckRaycast({0, 0}, cRaycast::PLAYER, cRaycast::eInputType::UP), nullptr);
    Core::ClearSlots();
}

}  // namespace
