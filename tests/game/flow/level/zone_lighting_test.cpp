/*
 * Applies zone lighting files from the test content to a sun and an atmosphere, then checks the
 * environment those two produce. ApplyZoneLighting reads the day or night settings of a zone,
 * writes them to both components and returns the sun's values, or nothing if the settings cannot
 * be read. The last test lays a level manager's lighting record over an applied zone. Results are
 * read back through Seen(), so the checks cover what a renderer would receive and not just the
 * fields that were set.
 */
#include "game/flow/level/zone_lighting.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "game/flow/level/level_manager.h"
#include "support/content_root.h"

namespace {

using eZone = Enums::eZone;

void ExpectColor(const engine::Color& seen, const char* hex) {
    engine::Color wanted;
    // A failed ASSERT leaves only this helper; the calling test carries on with its next check.
    ASSERT_TRUE(engine::Color::FromHex(hex, &wanted));
    EXPECT_NEAR(seen.r, wanted.r, 1e-3f) << hex;
    EXPECT_NEAR(seen.g, wanted.g, 1e-3f) << hex;
    EXPECT_NEAR(seen.b, wanted.b, 1e-3f) << hex;
}

// A sun and an air as the main scene has them, and the zone files of the
// test content (sand: day and night; snow: faulty fields; urban: broken JSON).
class ZoneLightingTest : public testing::Test {
protected:
    void SetUp() override {
        m_Sun = &engine::CreateObject("Sun").AddComponent<engine::Light>();
        m_Air = &engine::CreateObject("Sky").AddComponent<engine::Atmosphere>();
    }

    // Starts from a fresh environment each time, so two snapshots can be compared without one
    // carrying values into the other.
    engine::Environment Seen() const {
        engine::Environment environment;
        m_Sun->Apply(environment);
        m_Air->Apply(environment);
        return environment;
    }

    engine::World m_World;
    // Built before SetUp runs, so zone files are already looked up in the test content when a test
    // starts.
    ScopedContentRoot m_Content{"game_flow"};
    engine::Light* m_Sun = nullptr;
    engine::Atmosphere* m_Air = nullptr;
};

TEST_F(ZoneLightingTest, DayAndNightSettingsReachTheSunAndTheAir) {
    struct Case {
        bool night;
        const char* sun;
        float intensity;
        const char* horizon;
        float fogEnd;
        engine::Vec3 angles;
    };
    for (const Case& c : {Case{false, "#FFE0A0", 0.9f, "#E0C090", 500, {50, 30, 0}},
                          Case{true, "#A0B0FF", 0.5f, "#203050", 300, {30, -40, 0}}}) {
        // One capture per case, so an error in the day settings is not counted against the night
        // ones.
        engine::log::Capture capture;
        std::optional<sZoneSun> read = ApplyZoneLighting(eZone::SAND, c.night, m_Sun, m_Air);
        ASSERT_TRUE(read) << c.night;
        EXPECT_EQ(capture.Count(engine::log::Level::Error), 0u);
        ExpectColor(read->Color, c.sun);
        EXPECT_FLOAT_EQ(read->Intensity, c.intensity);
        engine::Environment seen = Seen();
        ExpectColor(seen.sunColor, c.sun);
        ExpectColor(seen.skyHorizon, c.horizon);
        // The file's horizon colour serves for the fog as well, so distant fog blends into the
        // sky.
        ExpectColor(seen.fogColor, c.horizon);
        EXPECT_FLOAT_EQ(seen.fogEnd, c.fogEnd);
        engine::Vec3 forward = engine::math::Euler(c.angles) * engine::math::kForward;
        // The dot product of two unit vectors is 1 only when they point the same way; this
        // tolerance allows a little under one degree.
        EXPECT_NEAR(glm::dot(seen.sunDirection, forward), 1.0f, 1e-4f) << c.night;
    }
}

TEST_F(ZoneLightingTest, MissingOrBrokenSettingsAreReportedAndLeaveWhatTheyCannotSet) {
    // Taken before any file is applied, as the reference for both the failed reads and the sun
    // angle that must survive.
    engine::Environment before = Seen();
    {
        // This capture ends with its block, so the field names looked for further down must come
        // from the SNOW day read alone.
        engine::log::Capture capture;
        EXPECT_FALSE(ApplyZoneLighting(eZone::JUNGLE, false, m_Sun, m_Air));  // no file
        EXPECT_TRUE(capture.Contains("models/zones/jungle.json"));
        EXPECT_FALSE(ApplyZoneLighting(eZone::URBAN, false, m_Sun, m_Air));  // not JSON
        EXPECT_FALSE(ApplyZoneLighting(eZone::SNOW, true, m_Sun, m_Air));    // no night
        EXPECT_GE(capture.Count(engine::log::Level::Error), 2u);
    }
    EXPECT_EQ(Seen().fogEnd, before.fogEnd);
    // Faulty fields are named; the sound ones still apply and the sun keeps its angle.
    engine::log::Capture capture;
    std::optional<sZoneSun> read = ApplyZoneLighting(eZone::SNOW, false, m_Sun, m_Air);
    // One bad field does not fail the whole read: a result still comes back, with the good values
    // in it.
    ASSERT_TRUE(read);
    EXPECT_TRUE(capture.Contains("m_Haze"));
    EXPECT_TRUE(capture.Contains("rotation"));
    EXPECT_FLOAT_EQ(Seen().fogEnd, 450);
    EXPECT_FLOAT_EQ(read->Intensity, 0.8f);
    EXPECT_NEAR(glm::dot(Seen().sunDirection, before.sunDirection), 1.0f, 1e-5f);
}

TEST_F(ZoneLightingTest, TheDayOrNightRecordGradesTheZonesLight) {
    auto& levels = engine::CreateObject("LevelManager").AddComponent<cLevelManager>();
    // The manager grades whatever these two references point to, so they must be the same sun and
    // air the zone was applied to.
    levels.m_MainLightSource = m_Sun;
    levels.m_SkyBox = m_Air;
    ASSERT_TRUE(ApplyZoneLighting(eZone::SAND, false, m_Sun, m_Air));
    // The snapshot has to come between the zone and the record, because the record's effect is
    // measured relative to it.
    engine::Environment zone = Seen();
    cLevelManager::sLightingSettings record;
    record.AmbientIntensity = 0.5f;
    record.BackgroundTint = engine::Color(0, 0, 1);
    record.BackgroundBlend = 0.25f;
    record.MainLightColor = engine::Color(1, 1, 1);
    record.MainLightIntensity = 1;
    levels.ApplyLightingSetting(record);
    engine::Environment graded = Seen();
    EXPECT_NEAR(graded.ambientSky.r, zone.ambientSky.r * 0.5f, 1e-4f);
    EXPECT_NEAR(graded.ambientGround.g, zone.ambientGround.g * 0.5f, 1e-4f);
    // Sky and fog move toward the tint together: the fog still matches the horizon.
    EXPECT_NEAR(graded.skyHorizon.r, zone.skyHorizon.r * 0.75f, 1e-4f);
    EXPECT_NEAR(graded.skyHorizon.b, zone.skyHorizon.b * 0.75f + 0.25f, 1e-4f);
    EXPECT_EQ(graded.fogColor, graded.skyHorizon);
}

}  // namespace
