// The gatling as the player sees it: the real template under a first-person
// camera, firing, drawn at phone size. Set HOLDFIRE_GUN_PNG to a file name to
// keep the pictures (held, then just after a shot).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/effects/gun_tint_controller.h"
#include "game/core/time_manager.h"
#include "game/player/weapons/player_weapon_gatling.h"
#include "game/ui/bullets/special_bullets_screen.h"

namespace {

class GatlingLook : public engine::testing::RenderTest {
protected:
    void SetUp() override { Open(270, 585); }

    // Points the world's render system at the fixture's own picture size, builds the draw list
    // from the current state of the scene and draws it. It advances no time, so what is seen is
    // the last frame that ran.
    engine::Bitmap DrawWorld(engine::World& world) {
        engine::RenderSystem& render = engine::RenderSystem::Of(world);
        render.SetTarget(nullptr, m_Size);
        return Draw(render.BuildList());
    }
};

// Pixels lit like a flash: near white with a warm cast.
int FlashPixels(const engine::Bitmap& image) {
    // The blue test is strict, so pure white (1, 1, 1) is not counted while (1, 0.95, 0.8) is. The
    // ground's own colour, with red at 0.85, falls short of the first limit.
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Color c = image.Pixel(x, y);
            if (c.r > 0.97f && c.g > 0.9f && c.b < c.g) ++count;
        }
    return count;
}

TEST_F(GatlingLook, HeldGunShowsItsFlashAndShells) {
    // The slots are static and outlive a test, so they are emptied before this world fills them.
    Core::ClearSlots();
    engine::World world;
    // Capturing starts before the template is loaded, so errors from loading and waking the gun
    // are counted too.
    engine::log::Capture capture;
    engine::CreateObject("Sun").AddComponent<engine::Light>().GetTransform().SetEulerAngles({50, -30, 0});
    engine::CreateObject("Sky").AddComponent<engine::Atmosphere>();
    engine::Object& ground = engine::CreateObject("Ground");
    ground.AddComponent<engine::MeshRenderer>().SetMesh(std::make_shared<engine::Mesh>(
        "ground", engine::meshes::Plane({200, 200}, engine::Color(0.85f, 0.66f, 0.36f, 1))));

    engine::Object& view = engine::CreateObject("Camera");
    view.GetTransform().SetPosition({0, 3, 0});
    view.GetTransform().SetEulerAngles({0, 0, 0});
    view.AddComponent<engine::Camera>().SetFieldOfView(55);
    // The gun hangs under the camera, which gives the first-person view without placing it by
    // hand.
    engine::Object* gunObject = engine::Instantiate("player/weapons/gatling", &view.GetTransform());
    ASSERT_NE(gunObject, nullptr);
    auto* gun = gunObject->GetComponent<cPlayerWeapon_Gatling>();
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->BulletSpawn.size(), 1u);
    ASSERT_EQ(gun->m_MuzzleFlashFX.size(), 3u);
    ASSERT_TRUE(gun->m_MuzzleFlashFX[0] && gun->m_BulletShellFX[0] && gun->m_GunSmokeFX[0]);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0u);

    // Half a second of holding without a call to Fire: the gun settles into its held look and the
    // first picture has no flash of a shot in it. WeaponUpdate is called by hand after each frame.
    for (int i = 0; i < 30; ++i) {
        world.Frame(1.0f / 60);
        gun->WeaponUpdate(true);
    }
    const engine::Bitmap held = DrawWorld(world);
    // The damage is set directly instead of being worked out by RecalculateGunStats.
    gun->m_BulletDamage = 1;
    // Three shots, 8 frames or about 0.13 s apart, come first so that the picture shows a gun in
    // the middle of firing. The aim point lies 60 units straight ahead of the muzzle.
    for (int shot = 0; shot < 3; ++shot) {
        gun->Fire(gun->BulletSpawn[0]->Position() + engine::Vec3(0, 0, 60), Enums::eObjectType::PLAYER_BULLET);
        for (int i = 0; i < 8; ++i) {
            world.Frame(1.0f / 60);
            gun->WeaponUpdate(true);
        }
    }
    gun->Fire(gun->BulletSpawn[0]->Position() + engine::Vec3(0, 0, 60), Enums::eObjectType::PLAYER_BULLET);
    // One frame is enough for the last shot's effects to appear, and the picture is taken before
    // the flash has time to fade.
    world.Frame(1.0f / 60);
    gun->WeaponUpdate(true);
    const engine::Bitmap fired = DrawWorld(world);

    // The flash lights up a patch of the screen that was not lit before.
    EXPECT_GT(FlashPixels(fired), FlashPixels(held) + 50);
    // Without the variable no file is written. Given gun.png, the shot goes to gun.png and the
    // held view to gun.png.held.png.
    if (const char* path = std::getenv("HOLDFIRE_GUN_PNG")) {
        EXPECT_TRUE(engine::WritePng(held, std::string(path) + ".held.png"));
        EXPECT_TRUE(engine::WritePng(fired, path));
    }
}

// Every gun glows in the colour of the special bullet while the finger is
// down, shows the frost or sparks of ice and electric bullets, and settles
// back to its own look after the release.
TEST_F(GatlingLook, EveryGunGlowsInTheSpecialBulletsColourWhileHeld) {
    Core::ClearSlots();
    engine::World world;
    engine::log::Capture capture;
    engine::CreateObject("TimeManager").AddComponent<cTimeManager>().StartGame();
    engine::Object& pageObject = engine::CreateObject("SpecialBullets");
    auto& page = pageObject.AddComponent<cSpecialBulletsScreen>();
    // The page is put in place by hand, so the bullet chosen on it below decides the glow.
    cSpecialBulletsScreen::Instance = &page;
    for (const char* name :
         {"gatling", "double_gatling", "triple_gatling", "alternating_barrels", "burst", "shotgun"}) {
        SCOPED_TRACE(name);
        engine::Object* gunObject = engine::Instantiate(std::string("player/weapons/") + name);
        ASSERT_NE(gunObject, nullptr);
        auto* gun = gunObject->GetComponent<cPlayerWeapon>();
        ASSERT_NE(gun, nullptr);
        ASSERT_EQ(gun->m_MachineGunEffect.size(), 1u);
        MachineGunPowerupEffectController* tint = gun->m_MachineGunEffect[0].Get();
        ASSERT_NE(tint, nullptr);
        ASSERT_NE(tint->m_FrostEffect.Get(), nullptr);

        // The bullet has to be chosen before the effect is switched on.
        page.m_SelectedBullet = Enums::eSpecialBullet::FIRE_BULLET;
        gun->SetPowerupEffect(true);
        // 150 frames are 2.5 s, long enough for the glow to arrive. The colours are compared
        // exactly, so the fade has to end on its target and not merely near it.
        for (int i = 0; i < 150; ++i) world.Frame(1.0f / 60);
        EXPECT_EQ(tint->EmissionColor(), tint->fireBullets);
        EXPECT_FALSE(tint->m_FrostEffect->ActiveSelf());
        gun->SetPowerupEffect(false);
        for (int i = 0; i < 150; ++i) world.Frame(1.0f / 60);
        EXPECT_EQ(tint->EmissionColor(), tint->baseColor);

        page.m_SelectedBullet = Enums::eSpecialBullet::ICE_BULLET;
        gun->SetPowerupEffect(true);
        // No frame runs between these calls, so the frost must switch on and off within
        // SetPowerupEffect itself, unlike the colour, which is given time.
        EXPECT_TRUE(tint->m_FrostEffect->ActiveSelf());
        EXPECT_FALSE(tint->m_ElectricEffect->ActiveSelf());
        gun->SetPowerupEffect(false);
        EXPECT_FALSE(tint->m_FrostEffect->ActiveSelf());

        // Without a special bullet the gun keeps its own colour.
        page.m_SelectedBullet = Enums::eSpecialBullet::NOT_SET;
        gun->SetPowerupEffect(true);
        for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60);
        EXPECT_FALSE(tint->IsActive());
        gun->SetPowerupEffect(false);
        // Removed before the next gun is made, so that one gun at a time is in the scene.
        engine::Destroy(*gunObject);
    }
    // The page lives in this test's world, and the static pointer must not outlast it.
    cSpecialBulletsScreen::Instance = nullptr;
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0u);
}

}  // namespace
