/*
 * Checks that preferences keep their values and types across a save, and that bad files or failed
 * writes lose as little as possible. Open loads a file, the setters change only the store in
 * memory, and Flush writes it out. Tests therefore read results back through a second Preferences
 * object, which can know only what reached the disk. Errors are counted through log::Capture.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

TEST(Preferences, RoundTripThroughTheFile) {
    testing::TempFolder temp;
    std::string path = temp.File("preferences.json");
    {
        Preferences prefs;
        prefs.Open(path);
        // The file does not exist yet, so the store opens empty.
        EXPECT_FALSE(prefs.HasKey("_versionNumber"));
        prefs.SetFloat("_versionNumber", 1.5f);
        // 0.1 has no exact binary form and 3.0 may look like an integer in text. Both must come
        // back as the same float.
        prefs.SetFloat("_tenth", 0.1f);
        prefs.SetFloat("_whole", 3.0f);
        prefs.SetInt("_sessionsOverall", 7);
        // The lowest int, written as a subtraction because 2147483648 on its own does not fit an
        // int.
        prefs.SetInt("_negative", -2147483647 - 1);
        prefs.SetString("_firstRunDate", "12/29/2026 05:23:24");
        prefs.SetString("_playerName", "Zoë \"ace\" 射手");
        prefs.SetInt("_gone", 1);
        prefs.DeleteKey("_gone");
        ASSERT_TRUE(prefs.Flush());
    }
    log::Capture capture;
    Preferences prefs;
    prefs.Open(path);
    EXPECT_EQ(prefs.GetFloat("_versionNumber"), 1.5f);
    EXPECT_EQ(prefs.GetFloat("_tenth"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("_whole"), 3.0f);
    EXPECT_EQ(prefs.GetInt("_sessionsOverall"), 7);
    EXPECT_EQ(prefs.GetInt("_negative"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetString("_firstRunDate"), "12/29/2026 05:23:24");
    EXPECT_EQ(prefs.GetString("_playerName"), "Zoë \"ace\" 射手");
    EXPECT_FALSE(prefs.HasKey("_gone"));
    EXPECT_EQ(capture.Count(log::Level::Error), 0u);
}

TEST(Preferences, DefaultsTypesAndDeletion) {
    Preferences prefs;
    EXPECT_EQ(prefs.GetInt("_hapticsEnabled"), 0);
    EXPECT_EQ(prefs.GetFloat("_versionNumber", 1.0f), 1.0f);
    prefs.SetInt("AudioEnabled", 1);
    EXPECT_EQ(prefs.GetFloat("AudioEnabled", -1.0f), -1.0f);  // another type reads as the default
    EXPECT_EQ(prefs.GetString("AudioEnabled", "none"), "none");
    // Setting a key again replaces its type as well as its value, so the integer read now falls
    // back to 5.
    prefs.SetString("AudioEnabled", "yes");
    EXPECT_EQ(prefs.GetInt("AudioEnabled", 5), 5);
    EXPECT_TRUE(prefs.HasKey("AudioEnabled"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("AudioEnabled"));
    log::Capture capture;
    EXPECT_FALSE(prefs.Flush()) << "no file opened";
    EXPECT_EQ(capture.Count(log::Level::Error), 1u);
}

TEST(Preferences, DamagedFilesAreKeptAsideAndTheStoreStarts) {
    struct Case {
        const char* name;
        const char* text;
        bool keepsGoodValues;
    };
    // The first three cannot be read as an object, so nothing is kept, not even the 3 in the
    // truncated one. The last parses, so its good integer stays while the boolean, the array and a
    // number too large for an int are dropped.
    const Case cases[] = {
        {"truncated", "{\"_sessionsOverall\": 3, \"_version", false},
        {"garbage", "\x01\x02 not json", false},
        {"not an object", "[1, 2, 3]", false},
        {"wrong types", "{\"_sessionsOverall\": 3, \"AudioEnabled\": true, \"x\": [1], \"big\": 99999999999}", true},
    };
    for (const Case& c : cases) {
        testing::TempFolder temp;
        std::string path = temp.File("preferences.json");
        ASSERT_TRUE(file::WriteSafely(path, c.text));
        log::Capture capture;
        Preferences prefs;
        prefs.Open(path);
        EXPECT_GE(capture.Count(log::Level::Error), 1u) << c.name;
        EXPECT_TRUE(capture.Contains(path)) << c.name;
        // The damaged text is moved aside unchanged, so the original path is free for the next
        // Flush.
        EXPECT_EQ(file::Read(path + ".damaged"), c.text) << c.name;
        EXPECT_FALSE(file::Exists(path)) << c.name;
        EXPECT_EQ(prefs.GetInt("_sessionsOverall"), c.keepsGoodValues ? 3 : 0) << c.name;
        EXPECT_FALSE(prefs.HasKey("AudioEnabled")) << c.name;
        // The store must still work after the damage: a new value is saved and read back from a
        // fresh file.
        prefs.SetInt("AudioEnabled", 1);
        EXPECT_TRUE(prefs.Flush()) << c.name;
        Preferences again;
        again.Open(path);
        EXPECT_EQ(again.GetInt("AudioEnabled"), 1) << c.name;
    }
}

TEST(Preferences, FailedFlushKeepsTheOldFile) {
    testing::TempFolder temp;
    std::string path = temp.File("preferences.json");
    Preferences prefs;
    prefs.Open(path);
    prefs.SetInt("_sessionsOverall", 1);
    ASSERT_TRUE(prefs.Flush());
    prefs.SetInt("_sessionsOverall", 2);
    for (file::Step failing : {file::Step::Open, file::Step::Write, file::Step::Sync, file::Step::Rename}) {
        // The hook answers false for the one step that is to fail, so each round breaks the write
        // at a different point.
        file::SetFaultHook([failing](file::Step step, const std::string&) { return step != failing; });
        log::Capture capture;
        EXPECT_FALSE(prefs.Flush());
        // Cleared before rereading, so that the check itself runs without faults.
        file::SetFaultHook(nullptr);
        Preferences reread;
        reread.Open(path);
        // The file still holds the 1 from the successful Flush, not the 2 that could not be
        // written.
        EXPECT_EQ(reread.GetInt("_sessionsOverall"), 1);
        EXPECT_EQ(capture.Count(log::Level::Error), 1u);
    }
}

}  // namespace
}  // namespace engine
