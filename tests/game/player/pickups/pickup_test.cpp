/*
 * Checks the life of a pickup from Spawn through hits or a timeout to its despawn, along with the
 * canopy it may hang from and the label that shows its value. Each pickup is wired by hand in
 * MakePickup and then started with Spawn. Time passes only when a test runs frames, so limits are
 * checked just before and just after they fall due.
 */
#include "game/player/pickups/pickup.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/level/level.h"
#include "game/flow/stages/stage.h"
#include "game/player/combat/combat_world.h"
#include "game/player/pickups/parachute.h"
#include "game/player/pickups/pickup_label.h"

namespace {

// Adds pickup building to the shared combat world. m_Parachute points to the last canopy made and
// stays null in tests that ask for none.
class PickupTest : public CombatWorld {
protected:
    // A pickup with its model and collider, and optionally a canopy.
    cPickup& MakePickup(bool withParachute) {
        engine::Object& root = engine::CreateObject("Pickup");
        // The root is inactive while its parts are wired, so no component starts with its
        // references unset. It is handed back that way, and the tests rely on Spawn to bring it to
        // life.
        root.SetActive(false);
        root.SetLayer(12);
        engine::Object& mesh = engine::CreateObject("Mesh", &root.GetTransform());
        cPickup& pickup = root.AddComponent<cPickup>();
        pickup.m_MeshHolder = mesh.GetTransform();
        pickup.m_Rigidbody = root.AddComponent<engine::Rigidbody>();
        pickup.m_Collider = root.AddComponent<engine::SphereCollider>();
        if (withParachute) {
            engine::Object& chute = engine::CreateObject("Parachute", &root.GetTransform());
            engine::Object& canopy = engine::CreateObject("Canopy", &chute.GetTransform());
            m_Parachute = &chute.AddComponent<cParachute>();
            // The canopy shares the pickup's own rigidbody, so both act on the same falling load.
            m_Parachute->m_ParentRigidbody = pickup.m_Rigidbody;
            m_Parachute->m_MeshHolder = canopy.GetTransform();
            pickup.m_Parachute = *m_Parachute;
        }
        return pickup;
    }
    cParachute* m_Parachute = nullptr;
};

TEST_F(PickupTest, FourHitsCollectAndItLeavesTwoSecondsLater) {
    cPickup& pickup = MakePickup(false);
    pickup.Spawn({0, 1, 20}, false);
    for (int hit = 1; hit <= 3; ++hit) pickup.Collect(false);
    EXPECT_FALSE(pickup.Collected());
    // The model grows with hits that do not yet collect: after three of the four it stands at 1.5
    // times its size.
    EXPECT_FLOAT_EQ(pickup.MeshHolderScale(), 1.5f);
    pickup.Collect(false);
    EXPECT_TRUE(pickup.Collected());
    // The collider goes off at once although the pickup stays for two more seconds, so it cannot
    // be hit again while it leaves.
    EXPECT_FALSE(pickup.m_Collider->Enabled());
    // 1.9 s and then 2.1 s lie on either side of the two second limit, which leaves room for
    // rounding in the 0.1 s steps.
    Run(1.9f, 0.1f);
    EXPECT_TRUE(pickup.Spawned());
    Run(0.2f, 0.1f);
    EXPECT_FALSE(pickup.Spawned());
    EXPECT_FALSE(pickup.GetObject().ActiveSelf());
}

TEST_F(PickupTest, LeftAloneItLeavesAfterTenSeconds) {
    cPickup& pickup = MakePickup(false);
    pickup.Spawn({0, 1, 20}, false);
    Run(9.8f, 0.1f);
    EXPECT_TRUE(pickup.Spawned());
    Run(0.3f, 0.1f);
    EXPECT_FALSE(pickup.Spawned());
    pickup.Despawn();  // a second despawn does nothing
    EXPECT_FALSE(pickup.Spawned());
}

// The lane follows the stage: on a split path the stage stands 35 aside.
TEST_F(PickupTest, OutsideConvoysItLandsWithinTheCurrentStagesLane) {
    engine::Object& levelObject = engine::CreateObject("Level");
    // The level stays inactive; the test sets its current stage and the Core slot itself, and both
    // must be in place before Spawn looks up the lane.
    levelObject.SetActive(false);
    cLevel& level = levelObject.AddComponent<cLevel>();
    engine::Object& stageObject = engine::CreateObject("Stage");
    stageObject.GetTransform().SetPosition({35, 0, 100});
    level.m_CurrentStage = stageObject.AddComponent<cStage>();
    Core::Level = level;
    struct Case {
        float x;
        bool convoy;
        float landed;
        float scale;
        int value;
    };
    // The lane reaches 10 to either side of the stage at 35: 60 is pulled in to 45, 0 is pushed
    // out to 25, and 38 is already inside. In a convoy 60 is kept, and both scale and value are
    // doubled.
    for (const Case& c :
         {Case{60, false, 45, 1, 1}, Case{0, false, 25, 1, 1}, Case{38, false, 38, 1, 1}, Case{60, true, 60, 2, 2}}) {
        cPickup& pickup = MakePickup(false);
        pickup.Spawn({c.x, 0, 110}, c.convoy);
        EXPECT_FLOAT_EQ(pickup.GetTransform().Position().x, c.landed) << c.x;
        EXPECT_FLOAT_EQ(pickup.GetTransform().LocalScale().x, c.scale);
        EXPECT_EQ(pickup.PickupValue(), c.value);
    }
}

TEST_F(PickupTest, ACanopyOpensLowDownAndCanOnlyBeShotOffWhenFullyOpen) {
    cPickup& pickup = MakePickup(true);
    pickup.m_PickupType = Enums::eObjectType::PICKUP_HP;
    pickup.Spawn({0, 30, 20}, false);  // dropped from 30 + 50
    EXPECT_GT(pickup.GetTransform().Position().y, 79.0f);
    m_Parachute->Hit(true);
    EXPECT_FALSE(m_Parachute->IsHit());  // shut while the load is above 50
    pickup.GetTransform().SetPosition({0, 45, 20});
    m_World.Frame(0.1f);
    // One 0.1 s frame opens it halfway, so a full opening takes 0.2 s.
    EXPECT_NEAR(m_Parachute->CanopyScale(), 0.5f, 1e-4f);
    m_Parachute->Hit(true);
    EXPECT_FALSE(m_Parachute->IsHit());  // half open
    // Put back at 45 so that the fall during the last frame has no part in the result.
    pickup.GetTransform().SetPosition({0, 45, 20});
    m_World.Frame(0.1f);
    EXPECT_FLOAT_EQ(m_Parachute->CanopyScale(), 1);
    m_Parachute->Hit(true);
    EXPECT_TRUE(m_Parachute->IsHit());
    EXPECT_FALSE(m_Parachute->m_MeshHolder->GetObject().ActiveSelf());
}

// The "+N" stands over its pickup while it can be shot, floats up and fades
// once collected, and is free again for the next pickup when its own leaves.
TEST_F(PickupTest, TheValueLabelFollowsFadesAndIsFreedWithItsPickup) {
    engine::Object& holder = engine::CreateObject("Markers");
    holder.AddComponent<engine::RectTransform>().SetSizeDelta({1080, 1920});
    engine::Object& object = engine::CreateObject("Label", &holder.GetTransform());
    object.SetActive(false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    auto& text = object.AddComponent<engine::Text>();
    auto& label = object.AddComponent<cPickupLabel>();
    label.m_Text = text;
    label.m_Rect = rect;
    // Activated only once its text and rect are set, as the label works through both.
    object.SetActive(true);

    cPickup& pickup = MakePickup(false);
    pickup.Spawn({0, 1, 20}, false);
    label.Show(pickup, "+15");
    Run(0.1f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(label.Free());
    EXPECT_EQ(text.GetText(), "+15");
    const float standing = rect.AnchoredPosition().y;
    Run(0.2f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, standing);

    for (int hit = 0; hit < 4; ++hit) pickup.Collect(false);
    // The label is told separately: the hits above collect the pickup, and this call starts the
    // float and fade.
    label.Collected();
    Run(0.4f);
    EXPECT_GT(rect.AnchoredPosition().y, standing + 20);

    // With the 0.4 s above this makes 2.4 s since collection, past the two seconds a collected
    // pickup stays.
    Run(2);  // the collected pickup leaves
    EXPECT_FALSE(pickup.Spawned());
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(label.Free());
}

}  // namespace
