/*
 * Tests text lookup for device languages, explicit codes and tables with gaps. Start picks a
 * content folder and a device language and then disposes the shared Localization state, so the
 * first query after it loads the table again under both. Log captures tell a quiet fallback to
 * English or to the key from one that is reported. TearDown undoes the override and the loaded
 * table, because both are global and would otherwise reach the next test.
 */
#include "game/core/localization/localization.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/platform/device.h"
#include "support/content_root.h"

namespace {

class LocalizationTest : public testing::Test {
protected:
    void TearDown() override {
        engine::device::OverrideLanguage(std::nullopt);
        m_Content.reset();
        Localization::Dispose();
    }
    // A fresh start with this table and this device language.
    void Start(const char* fixture, const char* deviceLanguage) {
        m_Content.reset();
        m_Content.emplace(fixture);
        engine::device::OverrideLanguage(std::string(deviceLanguage));
        // Comes last, so nothing loaded under the earlier folder or language is left to answer the
        // next query.
        Localization::Dispose();
    }
    std::optional<ScopedContentRoot> m_Content;
};

TEST_F(LocalizationTest, TextsOfTheDeviceLanguage) {
    Start("game_core", "fr_FR");
    engine::log::Capture log;
    EXPECT_EQ(Localization::LanguageCode(), "FR");  // the column's code, upper-cased
    EXPECT_EQ(Localization::GetTranslation("Play"), "JOUER");
    // An explicit code wins over the device's French, and the next line shows that it may be given
    // in lower case.
    EXPECT_EQ(Localization::GetTranslation("ExtraAmmo", "EN"), "Extra\nAmmo");
    EXPECT_EQ(Localization::GetTranslation("Play", "he"), "שחק");
    EXPECT_EQ(log.Count(engine::log::Level::Error), 0u);
    EXPECT_FALSE(Localization::IsRightToLeftLanguage());
}

TEST_F(LocalizationTest, OnlyHebrewIsRightToLeft) {
    const std::pair<const char*, bool> cases[] = {{"he_IL", true}, {"ar_EG", false}, {"en_US", false}};
    for (auto [language, rightToLeft] : cases) {
        // The language is settled when the table loads, so each case needs its own start.
        Start("game_core", language);
        EXPECT_EQ(Localization::IsRightToLeftLanguage(), rightToLeft) << language;
    }
}

TEST_F(LocalizationTest, UnknownLanguagesFallBackToEnglish) {
    Start("game_core", "nl_NL");  // not translated: English, quietly
    {
        engine::log::Capture log;
        EXPECT_EQ(Localization::GetTranslation("Play"), "PLAY");
        EXPECT_EQ(log.Count(engine::log::Level::Error), 0u);
    }
    // Both languages end at the same English text; what differs is the log, which stays free of
    // errors for Dutch and names the missing column for German.
    Start("game_core", "de_DE");  // translated, but not in this table
    engine::log::Capture log;
    EXPECT_EQ(Localization::GetTranslation("Play"), "PLAY");
    EXPECT_TRUE(log.Contains("DE is not defined in the localization registry"));
    // An explicit code without a column reads English too.
    EXPECT_EQ(Localization::GetTranslation("Play", "KO"), "PLAY");
}

TEST_F(LocalizationTest, AMissingKeyIsLoggedAndShownAsItself) {
    Start("game_core", "en_US");
    engine::log::Capture log;
    EXPECT_EQ(Localization::GetTranslation("NoSuchKey", "", false), "NoSuchKey");
    EXPECT_TRUE(log.Contains("Key: <color=cyan>NoSuchKey</color> doesn't exist."));
    EXPECT_FALSE(Localization::KeyExist("NoSuchKey"));
    EXPECT_TRUE(Localization::KeyExist("Play"));
}

TEST_F(LocalizationTest, ShortRowsAndNoEnglishColumnFallBackToTheKey) {
    // Opened before the start, so that it also holds what is logged while the table loads.
    engine::log::Capture log;
    Start("loc_broken", "de_DE");  // the index is past the end: the last sheet
    EXPECT_TRUE(Localization::IsValid());
    EXPECT_EQ(Localization::GetTranslation("Quit"), "BEENDEN");
    EXPECT_EQ(Localization::GetTranslation("Play"), "Play");  // short row, no English
    // The short row's single text belongs to the first column, French, so this lookup succeeds
    // where the German one found nothing.
    EXPECT_EQ(Localization::GetTranslation("Play", "FR"), "JOUER");
    EXPECT_TRUE(log.Contains("row \"Play\" has 1 texts for 2 languages"));
    EXPECT_TRUE(log.Contains("has no \"EN\" column"));
}

TEST_F(LocalizationTest, NoTableMeansEveryKeyIsMissing) {
    engine::log::Capture log;
    Start("content", "en_US");  // a content folder without LocData
    EXPECT_FALSE(Localization::IsValid());
    EXPECT_TRUE(log.Contains("No valid Localization dataset could be load."));
    EXPECT_EQ(Localization::GetTranslation("Play"), "Play");
}

TEST_F(LocalizationTest, LongestStringModeAndRoughLength) {
    EXPECT_EQ(Localization::RoughLength("Will"), 7);
    EXPECT_EQ(Localization::RoughLength("é"), 2);
    Start("game_core", "en_US");
    Localization::SetLongestStringMode(true);
    EXPECT_EQ(Localization::GetTranslation("Width"), "WWWW");
}

TEST_F(LocalizationTest, SetLanguageTellsTheListeners) {
    Start("game_core", "en_US");
    int told = 0;
    const int id = Localization::AddLanguageChangedListener([&] { ++told; });
    Localization::SetLanguage("ar");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Localization::GetTranslation("Play"), "العب");
    Localization::SetForcedLanguage("HE");
    EXPECT_EQ(Localization::LanguageCode(), "HE");
    Localization::RemoveLanguageChangedListener(id);
    Localization::TranslateAll();
    // Still 1: neither the forced language nor TranslateAll after the removal has called the
    // listener.
    EXPECT_EQ(told, 1);
}

}  // namespace
