// The save files: their format against openssl, failed writes, damaged and
// unreadable files, and what a first start may write.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "build_config.h"
#include "engine/base/log.h"
#include "engine/platform/cipher.h"
#include "game/core/save/encryption.h"
#include "game_fixture.h"

namespace {

// Gives two digits per byte, so "A" becomes "41". The loop variable is unsigned because a byte
// from 0x80 up would otherwise turn into a negative number and not print as two digits.
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char c : bytes) hex += fmt::format("{:02x}", c);
    return hex;
}

// Runs a shell command and gives its standard output.
std::string Run(const std::string& command) {
    // Stays empty when the command cannot be started, which then shows as a parse error in the
    // caller.
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    ::pclose(pipe);
    return out;
}

// The direction is "-d" or "-e". The options describe the save format: AES-256 in ECB mode, which
// takes no initialization vector, written as base64 on a single line. -K wants the key in
// hexadecimal.
std::string OpensslCipher(const std::string& direction, const std::string& in) {
    return Run(fmt::format("openssl enc {} -aes-256-ecb -K {} -a -A -in '{}'", direction, Hex(HOLDFIRE_SAVE_KEY), in));
}

}  // namespace

// The fixture gives every test its own folder, and each StartSaves call plays the part of one
// launch of the game on the files in it.
class SaveFilesTest : public GameFixture {};

TEST_F(SaveFilesTest, OpensslReadsBothFilesAndTheGameReadsOpensslsFile) {
    auto& saves = StartSaves();
    saves.AddCurrency(Enums::eCurrency::CASH, 1234);
    saves.PurchaseSaveData().SetDroneUnlockAdWatched(true);
    saves.SaveGame();

    // The ordered type keeps the keys as they stand in the file. The plain json type sorts them,
    // and the check of the first key would then say nothing about the order written.
    auto save = nlohmann::ordered_json::parse(OpensslCipher("-d", File("savedata.sav")));
    EXPECT_EQ(save["m_CurrencyCoins"], 1234);
    // Counts all saved keys, so adding or removing a saved field has to be matched here.
    EXPECT_EQ(save.size(), 86u);
    EXPECT_EQ(save.begin().key(), "m_TimeStamp");  // keys in declaration order
    // Compared as parsed values, so spacing in the file does not matter.
    EXPECT_EQ(nlohmann::json::parse(OpensslCipher("-d", File("shop.sav"))),
              nlohmann::json::parse(R"({"m_DroneUnlockAdWatched":true})"));

    // A file made by openssl alone, from JSON that lacks most keys.
    std::string plain = File("plain.json");
    ASSERT_TRUE(engine::file::WriteSafely(plain, R"({"m_CurrencyGold":77,"m_Level":12,"someLaterKey":1})"));
    // Replaces the game's own file, so the start below can read nothing but what openssl wrote.
    // The unknown key in it must be ignored.
    ASSERT_TRUE(engine::file::WriteSafely(File("savedata.sav"), OpensslCipher("-e", plain)));
    auto& again = StartSaves();
    EXPECT_EQ(again.GetCurrency(Enums::eCurrency::GOLD), 77);
    EXPECT_EQ(again.GetMissionIndex(), 12);
    EXPECT_EQ(again.SaveData().m_DifficultyLevel, -1);  // absent keys keep their defaults
    EXPECT_FLOAT_EQ(again.SaveData().m_SplitPathsChance, 1);
}

TEST_F(SaveFilesTest, EveryFailedStepOfASaveLeavesTheWholeOldOrNewState) {
    // Writes both files once, so every case below has an old state to fall back on.
    StartSaves().SaveGame();
    for (engine::file::Step failing :
         {engine::file::Step::Open, engine::file::Step::Write, engine::file::Step::Sync, engine::file::Step::Rename}) {
        for (const char* file : {"savedata.sav", "shop.sav"}) {
            auto& saves = StartSaves();
            int before = saves.GetCurrency(Enums::eCurrency::CASH);
            saves.AddCurrency(Enums::eCurrency::CASH, 10);
            // Returning false makes the step fail. The name is compared as a prefix, so a file
            // whose name merely begins with the save's name is caught as well.
            engine::file::SetFaultHook([&](engine::file::Step step, const std::string& path) {
                return !(step == failing && engine::file::FileName(path).rfind(file, 0) == 0);
            });
            saves.SaveGame();
            // Taken away before the next start, which should meet the files as they were left and
            // no further faults.
            engine::file::SetFaultHook(nullptr);

            // The next start finds one of the two whole states, and no damage.
            engine::log::Capture capture;
            auto& next = StartSaves();
            int cash = next.GetCurrency(Enums::eCurrency::CASH);
            EXPECT_TRUE(cash == before || cash == before + 10) << int(failing) << file;
            // A fault in shop.sav does not hold back savedata.sav, so the 10 is kept. From 0, the
            // first pair of cases gives 0 and then 10, and the next step starts from that 10.
            EXPECT_EQ(cash, std::string(file) == "savedata.sav" ? before : before + 10);
            EXPECT_EQ(capture.Count(engine::log::Level::Error), 0u);
            EXPECT_FALSE(engine::file::Exists(File("savedata.sav.damaged")));
        }
    }
}

TEST_F(SaveFilesTest, DamagedFilesAreKeptAsideAndTheGameStarts) {
    // progressKept marks files whose good fields survive. That holds for the one case that is a
    // readable object with a single field of the wrong type.
    struct Case {
        const char* name;
        std::string contents;
        bool progressKept;
    };
    // Valid contents, used to cut the truncated case from; half of the encrypted text no longer
    // yields the whole JSON.
    std::string good = SaveData::cEncryption::EncryptString(R"({"m_Level":7,"m_CurrencyCoins":5})");
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), false},
        {"garbled", "!!not base64 at all!!", false},
        {"wrong key", engine::cipher::EncryptToBase64(R"({"m_Level":7})", "0123456789abcdef0123456789abcdef").value(),
         false},
        {"not json", SaveData::cEncryption::EncryptString("{\"m_Level\":7,"), false},
        {"not an object", SaveData::cEncryption::EncryptString("[1,2]"), false},
        {"wrong type", SaveData::cEncryption::EncryptString(R"({"m_Level":7,"m_CurrencyCoins":"lots"})"), true},
        {"empty", "", false},
    };
    StartSaves();  // past the first start
    for (const Case& c : cases) {
        // Removes the copy kept by the previous case, so the one found below must come from this
        // case.
        engine::file::Remove(File("savedata.sav.damaged"));
        ASSERT_TRUE(engine::file::WriteSafely(File("savedata.sav"), c.contents));
        engine::log::Capture capture;
        auto& saves = StartSaves();
        EXPECT_GE(capture.Count(engine::log::Level::Error), 1u) << c.name;
        EXPECT_TRUE(capture.Contains("savedata.sav")) << c.name;
        // The copy must match the damaged file exactly, not a decrypted or repaired form of it.
        EXPECT_EQ(engine::file::Read(File("savedata.sav.damaged")), c.contents) << c.name;
        EXPECT_EQ(saves.GetMissionIndex(), c.progressKept ? 7 : 0) << c.name;
        // Holds for the wrong type too: the level 7 is kept, but "lots" is no number and the coins
        // stay at their default.
        EXPECT_EQ(saves.GetCurrency(Enums::eCurrency::CASH), 0) << c.name;
        // The game goes on and saves normally.
        saves.SaveGame();
        EXPECT_EQ(StartSaves().GetMissionIndex(), c.progressKept ? 7 : 0) << c.name;
    }
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    StartSaves();
    // A folder where the file should be: it exists, and reading it fails.
    engine::file::Remove(File("savedata.sav"));
    std::filesystem::create_directory(File("savedata.sav"));
    // Serves as the marker: as long as it is there, the save has neither removed nor replaced the
    // folder.
    std::filesystem::create_directory(File("savedata.sav/inside"));
    engine::log::Capture capture;
    auto& saves = StartSaves();
    EXPECT_TRUE(capture.Contains("cannot be read"));
    saves.AddCurrency(Enums::eCurrency::CASH, 5);
    saves.SaveGame();
    EXPECT_TRUE(std::filesystem::is_directory(File("savedata.sav/inside")));
    EXPECT_TRUE(engine::file::Exists(File("shop.sav")));  // the other file saves as usual
    // Clears the way for the second half, which needs an ordinary file under this name.
    std::filesystem::remove_all(File("savedata.sav"));

    // A file without read permission (root reads it anyway).
    if (::geteuid() == 0) return;
    StartSaves().SaveGame();
    std::string before = *engine::file::Read(File("savedata.sav"));
    // Replacing a file by renaming needs rights on the folder, not on the file, so these
    // permissions alone would not stop a save. The manager itself has to hold back after the
    // failed read.
    std::filesystem::permissions(File("savedata.sav"), std::filesystem::perms::none);
    auto& locked = StartSaves();
    locked.AddCurrency(Enums::eCurrency::CASH, 5);
    locked.SaveGame();
    // Given back before the comparison, as the test could not read the file either.
    std::filesystem::permissions(File("savedata.sav"), std::filesystem::perms::owner_all);
    EXPECT_EQ(engine::file::Read(File("savedata.sav")), before);
}

TEST_F(SaveFilesTest, LostPreferencesNeverWipeAGoodSave) {
    auto& first = StartSaves();
    EXPECT_TRUE(first.SaveData().m_UseValidatedABs);
    EXPECT_TRUE(first.IsFirstRun());
    first.SaveData().m_Level = 20;
    // A first start sets this to true, as checked above. Storing false makes it visible if a later
    // start wrongly applies the first-run values to a loaded save.
    first.SaveData().m_UseValidatedABs = false;
    first.SaveGame();

    engine::file::Remove(File("preferences.json"));
    // With the preferences gone, the next start looks like a first one although the save files are
    // there.
    ReopenPreferences();
    auto& next = StartSaves();
    EXPECT_EQ(next.GetMissionIndex(), 20);
    EXPECT_FALSE(next.SaveData().m_UseValidatedABs);

    // Only a missing file is written fresh.
    engine::file::Remove(File("shop.sav"));
    // Lost again, so this start also looks like a first one, now with one of the two save files
    // missing.
    engine::file::Remove(File("preferences.json"));
    ReopenPreferences();
    StartSaves();
    EXPECT_TRUE(engine::file::Exists(File("shop.sav")));
}

TEST_F(SaveFilesTest, GarbledPreferencesAreKeptAsideAndTheGameStarts) {
    // Cut off inside a key, so the text cannot be parsed as JSON.
    ASSERT_TRUE(engine::file::WriteSafely(File("preferences.json"), "{\"_versionNumber\": 1.5, \"_sess"));
    engine::log::Capture capture;
    // The preferences are read here, after the capture has been opened, so the error about them is
    // counted.
    ReopenPreferences();
    auto& saves = StartSaves();
    EXPECT_GE(capture.Count(engine::log::Level::Error), 1u);
    EXPECT_TRUE(engine::file::Exists(File("preferences.json.damaged")));
    EXPECT_EQ(saves.GetMissionIndex(), 0);
    // No test code has called SaveGame, so the first start itself has written this file.
    EXPECT_TRUE(engine::file::Exists(File("savedata.sav")));
}
