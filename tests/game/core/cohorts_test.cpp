/*
 * Reads each .json file in the cohorts folder in two ways. As plain JSON, its record names are
 * compared with the kRecordName constants and its true flags are collected; through Quenlo and
 * cABManager, it must load without a logged warning or error. Quenlo is reached through static
 * calls, so it is started and shut down once per file to keep one cohort from leaking into the
 * next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "build_config.h"
#include "engine/base/file.h"
#include "engine/base/log.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/ab/remote_records.h"
#include "game/events/headshot/headshot_event_config.h"
#include "game_fixture.h"
#include "quenlo/quenlo.h"

// Every cohort file that the test runs and the README offer must be read
// whole: a misspelt record or key would silently leave its variant off.
class CohortFilesTest : public GameFixture {
protected:
    // The loop has normally shut Quenlo down already, so this call has to be harmless when nothing
    // is running. It matters when an exception, such as a JSON parse error, ends the test early.
    void TearDown() override {
        quenlo::Quenlo::Shutdown();
        GameFixture::TearDown();
    }
};

TEST_F(CohortFilesTest, EveryFileIsReadWithoutComplaintAndTurnsSomethingOn) {
    const std::set<std::string> records = {
        std::string(RemoteData::ABConfig::kRecordName), std::string(RemoteData::MetaConfig::kRecordName),
        std::string(RemoteData::DroneRemoteConfig::kRecordName), std::string(RemoteData::AdsConfig::kRecordName),
        std::string(RemoteData::HeadshotEventConfig::kRecordName)};
    std::filesystem::path folder = std::filesystem::path(HOLDFIRE_SOURCE_CONTENT) / "cohorts";
    int files = 0;
    std::set<std::string> flagsSeen;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        auto text = engine::file::Read(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        nlohmann::json json = nlohmann::json::parse(*text);
        for (const auto& [name, record] : json.items()) {
            EXPECT_TRUE(records.count(name)) << entry.path() << ": " << name;
            // Only a boolean true counts as switched on, and it is stored as record and key, for
            // example MetaConfig.grindyMeta.
            for (const auto& [key, value] : record.items())
                if (value.is_boolean() && value.get<bool>()) flagsSeen.insert(name + "." + key);
        }

        // Capturing starts before Initialise so that complaints about the file itself are counted
        // too.
        engine::log::Capture log;
        quenlo::Quenlo::Initialise({m_Temp.Path(), entry.path().string(), false});
        StartSaves();
        auto& ab = engine::CreateObject("AB").AddComponent<cABManager>();
        ab.InitialiseData();
        // The returned records are dropped; the calls are made for what they may log.
        quenlo::Quenlo::GetItemOrDefault<RemoteData::MetaConfig>();
        quenlo::Quenlo::GetItemOrDefault<RemoteData::DroneRemoteConfig>();
        quenlo::Quenlo::GetItemOrDefault<RemoteData::HeadshotEventConfig>();
        EXPECT_EQ(log.Count(engine::log::Level::Warning) + log.Count(engine::log::Level::Error), 0u) << entry.path();
        quenlo::Quenlo::Shutdown();
    }
    // Without this, an empty folder would pass the loop with nothing checked.
    EXPECT_GT(files, 20);
    // Each remote switch is on in at least one file.
    for (const char* flag :
         {"ABConfig.harderDifficulty", "ABConfig.splitPaths", "ABConfig.dioramaFast", "MetaConfig.grindyMeta",
          "DroneRemoteConfig.isEnabled", "HeadshotEventConfig.isEventEnabled"})
        EXPECT_TRUE(flagsSeen.count(flag)) << flag;
}
