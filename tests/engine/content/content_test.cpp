/*
 * Loads templates and a scene from a test content folder, checks the objects, field values and
 * references that come out, then writes a struct to JSON and reads it back. What the types
 * declared first list in Describe can be set from content; what they record in OnCreate shows
 * whether and when creation ran. The fixture sets up the content folder and a world for each test,
 * and a scene needs frames of that world to load and unload.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "support/content_root.h"

namespace engine {
namespace {

// SWEEP is 4, not the 1 its place in the list would give, so a loader that mixed up place and
// value fails the checks for SWEEP below.
ENGINE_ENUM(eAimMode, HOLD, SWEEP = 4, TRACK)

struct sLevel {
    int m_Damage = 1;
    static void Describe(Fields<sLevel>& fields) { fields.Add("m_Damage", &sLevel::m_Damage); }
};

class cTurretSettings : public DataAsset {
    ENGINE_DATA_ASSET(cTurretSettings)
public:
    float m_Range = 10;
    std::vector<sLevel> m_Levels;
    static void Describe(Fields<cTurretSettings>& fields) {
        fields.Add("m_Range", &cTurretSettings::m_Range);
        fields.Add("m_Levels", &cTurretSettings::m_Levels);
    }
};
ENGINE_REGISTER_DATA_ASSET(cTurretSettings)

class cMarker : public Component {
    ENGINE_COMPONENT(cMarker)
public:
    // Counts the OnCreate calls, so 0 shows that the component was never created, though it exists
    // on its object.
    int m_Created = 0;

private:
    void OnCreate() override { ++m_Created; }
};
ENGINE_REGISTER_COMPONENT(cMarker)

class cAimer : public Component {
    ENGINE_COMPONENT(cAimer)
public:
    Ref<Transform> m_Target;
    Ref<cMarker> m_Marker;
    float m_Speed = 1;
    eAimMode m_Mode = eAimMode::HOLD;
    std::vector<float> m_Sweep;
    DataRef<cTurretSettings> m_Settings;
    // Left out of Describe because content does not set it: OnCreate stores here whether m_Target
    // was already bound at that moment.
    bool m_SawTargetOnCreate = false;

    static void Describe(Fields<cAimer>& fields) {
        fields.Add("m_Target", &cAimer::m_Target);
        fields.Add("m_Marker", &cAimer::m_Marker);
        fields.Add("m_Speed", &cAimer::m_Speed);
        fields.Add("m_Mode", &cAimer::m_Mode);
        fields.Add("m_Sweep", &cAimer::m_Sweep);
        fields.Add("m_Settings", &cAimer::m_Settings);
    }

private:
    void OnCreate() override { m_SawTargetOnCreate = bool(m_Target); }
};
ENGINE_REGISTER_COMPONENT(cAimer)

class ContentTest : public testing::Test {
protected:
    // Must stay above m_World: members are built in this order and destroyed in reverse, so the
    // content folder is in place for the world's whole life.
    ScopedContentRoot m_Content{"content"};
    World m_World;
};

TEST_F(ContentTest, TemplateFieldsEnumsAndReferencesLoad) {
    Object* turret = Instantiate("turret");
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->Layer(), 25);
    auto* aimer = turret->GetComponent<cAimer>();
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(aimer->m_Speed, 90);
    EXPECT_EQ(aimer->m_Mode, eAimMode::SWEEP);
    EXPECT_EQ(aimer->m_Sweep, (std::vector<float>{0, 45, 90}));
    // The reference points into this copy, not the prototype, already at creation.
    ASSERT_TRUE(aimer->m_Target);
    EXPECT_EQ(&aimer->m_Target->GetObject(), &turret->GetTransform().Find("Barrel/Muzzle")->GetObject());
    EXPECT_TRUE(aimer->m_SawTargetOnCreate);
    EXPECT_NEAR(aimer->m_Target->Position().z, 2, 1e-5);
}

TEST_F(ContentTest, ExtendsOverridesFieldsAndNestsTemplates) {
    Object* heavy = Instantiate("heavy_turret");
    ASSERT_NE(heavy, nullptr);
    auto* aimer = heavy->GetComponent<cAimer>();
    // Three values compete here: 1 from the class, 90 from the turret template and 30 from the
    // override, which must win.
    EXPECT_EQ(aimer->m_Speed, 30);
    EXPECT_EQ(aimer->m_Mode, eAimMode::SWEEP);  // kept from the base
    ASSERT_TRUE(aimer->m_Settings);
    EXPECT_FLOAT_EQ(aimer->m_Settings->m_Range, 40.5f);
    ASSERT_EQ(aimer->m_Settings->m_Levels.size(), 2u);
    EXPECT_EQ(aimer->m_Settings->m_Levels[1].m_Damage, 5);
    Transform* shield = heavy->GetTransform().Find("Barrel/Shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->GetObject().ActiveSelf());
    // A component under an inactive child is not created.
    EXPECT_EQ(shield->GetObject().GetComponent<cMarker>()->m_Created, 0);
}

TEST_F(ContentTest, CopiesAreIndependentAndPrototypesNeverCreated) {
    Object* first = Instantiate("turret");
    Object* second = Instantiate("turret");
    first->GetComponent<cAimer>()->m_Speed = 5;
    EXPECT_EQ(second->GetComponent<cAimer>()->m_Speed, 90);
    Object* prototype = TemplatePrototype("turret");
    EXPECT_FALSE(prototype->ActiveInHierarchy());
    // The prototype is inactive, so OnCreate has not run on its components, although two copies
    // were made from it.
    EXPECT_EQ(prototype->GetTransform().Find("Barrel/Muzzle")->GetObject().GetComponent<cMarker>()->m_Created, 0);
    // A copy of a live object remaps its internal references too.
    Object& copy = Instantiate(*first);
    EXPECT_EQ(copy.GetComponent<cAimer>()->m_Speed, 5);
    EXPECT_TRUE(copy.GetComponent<cAimer>()->m_Target->IsChildOf(copy.GetTransform()));
}

TEST_F(ContentTest, BadContentNamesFileObjectAndFieldAndYieldsNothing) {
    log::Capture capture;
    // One template with three mistakes: each is logged, so loading does not stop at the first, and
    // the result is null rather than a half-built object.
    EXPECT_EQ(Instantiate("broken"), nullptr);
    EXPECT_TRUE(capture.Contains("templates/broken.json: Object: cAimer: m_Speed: expected a number"));
    EXPECT_TRUE(capture.Contains("has no field \"m_Nope\""));
    EXPECT_TRUE(capture.Contains("dangling reference \"./Missing\""));
    EXPECT_EQ(Instantiate("no_such_template"), nullptr);
    EXPECT_TRUE(capture.Contains("No template \"no_such_template\""));
}

TEST_F(ContentTest, SceneLoadsOnALaterFrameWithCrossObjectReferences) {
    SceneId loaded = 0;
    scenes::LoadAsync("Yard", [&](SceneId scene) { loaded = scene; });
    // 0 means no scene yet. The callback does not run inside LoadAsync, so code right after the
    // call cannot count on the scene.
    EXPECT_EQ(loaded, 0u);
    m_World.Frame(0.016f);
    ASSERT_NE(loaded, 0u);
    Object* watcher = m_World.FindObject("Watcher");
    ASSERT_NE(watcher, nullptr);
    Object* guard = m_World.FindObject("/Guard");
    ASSERT_NE(guard, nullptr);
    EXPECT_NEAR(guard->GetTransform().Position().x, 5, 1e-5);
    EXPECT_EQ(&watcher->GetComponent<cAimer>()->m_Target->GetObject(),
              &guard->GetTransform().Find("Barrel")->GetObject());

    bool unloaded = false;
    scenes::UnloadAsync(loaded, [&](SceneId) { unloaded = true; });
    // Loading had to be done after one frame; unloading is given up to three.
    for (int i = 0; i < 3; ++i) m_World.Frame(0.016f);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(m_World.FindObject("Watcher"), nullptr);
}

TEST_F(ContentTest, SaveStyleRoundTripThroughTheSameDeclaration) {
    cTurretSettings settings;
    settings.m_Range = 12.25f;
    settings.m_Levels = {{7}, {9}};
    Json written;
    WriteStruct(settings, written);
    // Starts with range 10 and no levels, so the 12.25 and the two levels checked below can only
    // have come from the JSON.
    cTurretSettings read;
    ReadContext context;
    context.origin = "round trip";
    ASSERT_TRUE(ReadStruct(written, read, context));
    EXPECT_EQ(read.m_Range, 12.25f);
    ASSERT_EQ(read.m_Levels.size(), 2u);
    EXPECT_EQ(read.m_Levels[0].m_Damage, 7);
}

}  // namespace
}  // namespace engine
