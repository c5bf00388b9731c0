/*
 * Builds effect components one at a time, steps a world by fixed times and checks the state they
 * end up in. Several come from Made, which leaves their object inactive, so a test can set
 * references and flags before switching it on. The gun tint and the timer are stepped by a
 * cTimeManager, so their tests call Hub first; the others do without one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/canvas/canvas.h"
#include "engine/content/templates.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/core.h"
#include "game/core/core_content_fixture.h"
#include "game/core/effects/burned_grass.h"
#include "game/core/effects/camera_shake.h"
#include "game/core/effects/decal.h"
#include "game/core/effects/dissolve_shader_data.h"
#include "game/core/effects/gun_tint_controller.h"
#include "game/core/effects/pulses.h"
#include "game/core/effects/quad_maker.h"
#include "game/core/pooling/object_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/core/time_manager.h"
#include "game/core/timer.h"

namespace {

class EffectComponentsTest : public CoreContentTest {
protected:
    // StartGame is called by hand because nothing else in these tests starts the hub.
    cTimeManager& Hub() {
        auto& hub = engine::CreateObject("TimeManager").AddComponent<cTimeManager>();
        hub.StartGame();
        return hub;
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) m_World.Frame(seconds);
    }
};

TEST_F(EffectComponentsTest, DecalPlacesItsPooledObjectAndBurnsGrassOnlyForFire) {
    engine::Object* poolObject = nullptr;
    auto& pool = Made<cObjectDataManager>("Pool", engine::Json::parse(R"({"m_ObjectsList": [
            {"Type": "IMPACT_GROUND_FX", "Template": "pool/effect", "PoolSize": 2}]})"),
                                          &poolObject);
    poolObject->SetActive(true);
    pool.StartGame();
    engine::Object* grassObject = nullptr;
    auto& grass = Made<cBurnedGrass>("Grass", engine::Json::object(), &grassObject);
    // Switched off before its object becomes active, so that Enabled later tells whether a decal
    // set the grass alight.
    grass.SetEnabled(false);
    grassObject->SetActive(true);
    engine::Object* surface = nullptr;
    auto& decal = Made<cDecal>("Ground", {{"m_DecalType", "IMPACT_GROUND_FX"}, {"m_DecalScale", {2, 2, 2}}}, &surface);
    // The grass is made in this test, so the reference is set in code, and before the surface goes
    // active.
    decal.m_FireEffect = engine::Ref<cBurnedGrass>(&grass);
    surface->SetActive(true);

    // The pool holds two objects. This plain bullet takes one and leaves the grass alone; the fire
    // bullet below takes the other and lights it.
    decal.Play(engine::Vec3(1, 0, 3), engine::Quat(1, 0, 0, 0), Enums::eObjectType::PLAYER_BULLET);
    EXPECT_EQ(pool.m_Pool.Waiting(Enums::eObjectType::IMPACT_GROUND_FX), 1u);
    EXPECT_FALSE(grass.Enabled());
    decal.Play(engine::Vec3(0), engine::Quat(1, 0, 0, 0), Enums::eObjectType::PLAYER_BULLET_FIRE);
    EXPECT_TRUE(grass.IsBurning());
    EXPECT_EQ(pool.m_Pool.Waiting(Enums::eObjectType::IMPACT_GROUND_FX), 0u);

    // Switched off in the settings: nothing at all.
    auto& settings = engine::CreateObject("Settings").AddComponent<cSettings>();
    settings.m_DecalsEnabled = false;
    Core::Settings = engine::Ref<cSettings>(&settings);
    // Puts the burn time and the enabled flag back, so that grass staying off can be put down to
    // the setting and not to the earlier burn. The pool is empty by now, which leaves the grass as
    // the only sign of whether Play did anything.
    grass.m_Timer = 3;
    grass.SetEnabled(false);
    decal.Play(engine::Vec3(0), engine::Quat(1, 0, 0, 0), Enums::eObjectType::PLAYER_BULLET_FIRE);
    EXPECT_FALSE(grass.Enabled());
}

TEST_F(EffectComponentsTest, GrassBurnsOnceForThreeSecondsFromTheFirstHit) {
    engine::Object* object = nullptr;
    auto& grass = Made<cBurnedGrass>("Grass", engine::Json::object(), &object);
    grass.SetEnabled(false);
    object->SetActive(true);
    grass.Burn();
    Frames(10, 0.1f);
    grass.Burn();  // a second hit within the burn changes nothing
    // This makes 2.9 s since the first hit, and two more frames make 3.1 s, when the fire is out.
    // Had the second hit at 1 s restarted the burn, it would have lasted until 4 s.
    Frames(19, 0.1f);
    EXPECT_TRUE(grass.IsBurning());
    Frames(2, 0.1f);
    EXPECT_FALSE(grass.Enabled());
    grass.Burn();  // burned for good
    EXPECT_FALSE(grass.Enabled());
}

TEST_F(EffectComponentsTest, GunTintBlendsInHoldsAndFallsBackFromHalfway) {
    Hub();
    engine::Object* gun = nullptr;
    // The blend curve is a straight line from 0 to 1 and the tint is pure red, so the red channel
    // reads directly as blend progress: 1 s of 2 gives 0.5.
    auto& tint = Made<MachineGunPowerupEffectController>(
        "Gun", {{"fireBullets", "#FF0000"}, {"blendCurve", {{0, 0, 1, 1}, {1, 1, 1, 1}}}}, &gun);
    gun->SetActive(true);
    tint.SetPowerupEffect(true, Enums::eSpecialBullet::FIRE_BULLET);
    Frames(10, 0.1f);  // 1 s of 2: halfway
    EXPECT_NEAR(tint.EmissionColor().r, 0.5f, 0.06f);
    // At 2.5 s the 2 s blend is over, and the tint holds its full colour until it is released.
    Frames(15, 0.1f);
    EXPECT_NEAR(tint.EmissionColor().r, 1.0f, 1e-4f);
    tint.SetPowerupEffect(false, Enums::eSpecialBullet::FIRE_BULLET);
    // A very short frame shows where the fall begins: 0.99 s of 2 gives 0.495, not a value near 1.
    m_World.Frame(0.01f);
    EXPECT_NEAR(tint.EmissionColor().r, 0.5f, 0.02f);  // released: restarts at 1 s of 2
    // With the short frame this makes 1.11 s, more than the 1 s left from halfway.
    Frames(11, 0.1f);
    EXPECT_EQ(tint.EmissionColor(), tint.baseColor);
    const engine::Color settled = tint.EmissionColor();
    // The new base colour is a probe: a tint that was still being stepped would turn blue.
    tint.baseColor = engine::Color(0, 0, 1, 1);
    Frames(3, 0.1f);
    EXPECT_EQ(tint.EmissionColor(), settled) << "left the hub once back at the base colour";
}

TEST_F(EffectComponentsTest, GunTintIgnoresBulletsWithoutAColourAndShowsItsEffectsOnlyWhileFiring) {
    Hub();
    engine::Object* gun = nullptr;
    auto& tint = Made<MachineGunPowerupEffectController>("Gun", engine::Json::object(), &gun);
    engine::Object& frost = engine::CreateObject("Frost");
    tint.m_FrostEffect = engine::Ref<engine::Object>(&frost);
    frost.SetActive(false);
    gun->SetActive(true);
    // FAST_BULLET has no tint colour, so the whole request is ignored: the controller stays
    // inactive, the emission stays black and the frost stays hidden.
    tint.SetPowerupEffect(true, Enums::eSpecialBullet::FAST_BULLET);
    Frames(5, 0.1f);
    EXPECT_FALSE(tint.IsActive());
    EXPECT_EQ(tint.EmissionColor(), engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(frost.ActiveSelf());
    // The frost object follows the call itself; no frame is stepped before either check.
    tint.SetPowerupEffect(true, Enums::eSpecialBullet::ICE_BULLET);
    EXPECT_TRUE(frost.ActiveSelf());
    tint.SetPowerupEffect(false, Enums::eSpecialBullet::ICE_BULLET);
    EXPECT_FALSE(frost.ActiveSelf());
}

TEST_F(EffectComponentsTest, DissolveSpansEveryMeshAndClampsItsProgress) {
    engine::Object& building = engine::CreateObject("Building");
    // Kept inactive until both parts and their meshes exist, because the dissolve takes its height
    // range from them.
    building.SetActive(false);
    for (float height : {0.0f, 3.0f}) {
        engine::Object& part = engine::CreateObject("Part", &building.GetTransform());
        part.GetTransform().SetLocalPosition(engine::Vec3(0, height, 0));
        auto& renderer = part.AddComponent<engine::MeshRenderer>();
        engine::MeshData box;
        // The mesh is 1 high, so parts at heights 0 and 3 span 0 to 4 together.
        box.positions = {{-1, 0, -1}, {1, 1, -1}, {0, 0, 1}};
        box.indices = {0, 1, 2};
        renderer.SetMesh(std::make_shared<engine::Mesh>("Box", std::move(box)));
    }
    auto& dissolve = building.AddComponent<DissolveShaderData>();
    building.SetActive(true);
    EXPECT_FLOAT_EQ(dissolve.minHeight, 0);
    EXPECT_FLOAT_EQ(dissolve.maxHeight, 4);
    // A quarter of the height of 4 gives an offset of 1. Values outside 0 to 1 are clamped, as the
    // next two calls show.
    dissolve.SetProgress(0.25f);
    EXPECT_FLOAT_EQ(dissolve.GetProgressLocalOffset(), 1);
    dissolve.SetProgress(1.7f);
    EXPECT_FLOAT_EQ(dissolve.Progress(), 1);
    dissolve.SetProgress(-0.2f);
    EXPECT_FLOAT_EQ(dissolve.Progress(), 0);
    auto* renderer = building.GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(renderer->Overrides().GetFloat("_MaxElevation"), nullptr);
    EXPECT_FLOAT_EQ(*renderer->Overrides().GetFloat("_MaxElevation"), 4);
    // Each mesh measures the building's heights from its own place in it.
    std::vector<engine::MeshRenderer*> parts;
    building.GetComponentsInChildren(parts, true);
    ASSERT_EQ(parts.size(), 2u);
    ASSERT_NE(parts[1]->Overrides().GetVector("_BasePosition"), nullptr);
    // The second part sits at height 3, so the building's base at 0 lies 3 below that part's own
    // origin.
    EXPECT_FLOAT_EQ(parts[1]->Overrides().GetVector("_BasePosition")->y, -3);
}

TEST_F(EffectComponentsTest, CanvasFlashPulsesFromFullToNoneAndBack) {
    engine::Object* object = nullptr;
    auto& flash = Made<cCanvasFlash>("Flash", engine::Json::object(), &object);
    auto& group = object->AddComponent<engine::CanvasGroup>();
    flash.m_CanvasGroup = engine::Ref<engine::CanvasGroup>(&group);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(group.m_Alpha, 1);
    // A full pulse takes 1 s: alpha falls from 1 to 0 in the first 0.5 s and is back at 1 after
    // the second.
    Frames(5, 0.1f);
    EXPECT_NEAR(group.m_Alpha, 0, 1e-3f);
    Frames(5, 0.1f);
    EXPECT_NEAR(group.m_Alpha, 1, 1e-3f);
    object->SetActive(false);
    EXPECT_FLOAT_EQ(group.m_Alpha, 1);
}

TEST_F(EffectComponentsTest, CameraShakePresetsKeepTheirValuesAndUnknownOnesTheCurrent) {
    auto& shake = engine::CreateObject("Shake").AddComponent<cBasicCameraShake>();
    EXPECT_EQ(cBasicCameraShake::instance.Get(), &shake);
    shake.TriggerCameraShake(cBasicCameraShake::eType::TARGET_HIT);
    EXPECT_FLOAT_EQ(shake.ShakeFrequency, 10);
    EXPECT_FLOAT_EQ(shake.ShakeAmplitude, 0.7f);
    EXPECT_FLOAT_EQ(shake.ShakeElapsedTime, 0.2f);
    // No preset has the value 9, so frequency stays at the 10 set by TARGET_HIT, and the component
    // stays enabled.
    shake.TriggerCameraShake(cBasicCameraShake::eType(9));
    EXPECT_FLOAT_EQ(shake.ShakeFrequency, 10);
    EXPECT_TRUE(shake.Enabled());
}

TEST_F(EffectComponentsTest, TimerCallsBackOnceAndLeavesTheHub) {
    Hub();
    int finished = 0;
    {
        cTimer timer;
        timer.SetTimeRemaining(1);
        timer.ActivateTimer([&] { ++finished; });
        // Three frames of 0.25 s are 0.75 of the 1 s set. Three more reach 1.5 s, yet the callback
        // runs once and progress stops at 1.
        Frames(3, 0.25f);
        EXPECT_TRUE(timer.IsActive());
        EXPECT_FLOAT_EQ(timer.GetPorgress(), 0.75f);
        Frames(3, 0.25f);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(timer.IsActive());
        EXPECT_FLOAT_EQ(timer.GetPorgress(), 1);
        // Started again only so that the timer goes out of scope while it is registered; its
        // callback must not run after that.
        timer.SetTimeRemaining(5);
        timer.ActivateTimer([&] { ++finished; });
    }
    Frames(3, 0.25f);  // a timer gone while registered is never stepped again
    EXPECT_EQ(finished, 1);
    // With no time set there is no total to divide by, and progress reads 0.
    cTimer unset;
    EXPECT_FLOAT_EQ(unset.GetPorgress(), 0);
}

TEST_F(EffectComponentsTest, QuadLiesFlatWithItsSize) {
    auto& maker = engine::CreateObject("Quad").AddComponent<cQuadMaker>();
    maker.width = 2;
    maker.height = 4;
    const auto mesh = maker.CreateQuad();
    EXPECT_EQ(mesh->Name(), "CustomQuad");
    // The quad is centred on its origin in the XZ plane, so its last corner lies at half the width
    // and half the height: 1 and 2.
    EXPECT_EQ(mesh->Data().positions[3], engine::Vec3(1, 0, 2));
    EXPECT_EQ(mesh->TriangleCount(), 2u);
}

}  // namespace
