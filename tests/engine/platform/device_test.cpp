/*
 * Checks the device queries and the haptics switch through their free functions. What those
 * functions remember outlives a single test, so the tests clean up as they go: nullopt drops an
 * override, the network flag goes back to reachable, and the locale variables are written back.
 * Language, Region and the rest must return to the real reading once an override is gone.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/haptics.h"

namespace engine {
namespace {

TEST(Device, LocaleCodesFromTheEnvironment) {
    struct Case {
        const char* value;
        bool ok;
        const char* language;
        const char* region;
    };
    // A charset after a dot or a modifier after @ is dropped, and both _ and - separate the
    // region. EN comes back in lower case, and fil shows that a language may have three letters. C
    // and POSIX name no language, so they are refused even with a charset attached.
    const Case cases[] = {
        {"he_IL.UTF-8", true, "he", "IL"},
        {"zh-TW", true, "zh", "TW"},
        {"EN", true, "en", ""},
        {"pt_BR@euro", true, "pt", "BR"},
        {"C", false, "", ""},
        {"POSIX", false, "", ""},
        {"", false, "", ""},
        {"C.UTF-8", false, "", ""},
        {"fil_PH", true, "fil", "PH"},
    };
    for (const Case& c : cases) {
        std::string language, region;
        ASSERT_EQ(device::ParseLocale(c.value, &language, &region), c.ok) << c.value;
        if (!c.ok) continue;
        EXPECT_EQ(language, c.language) << c.value;
        EXPECT_EQ(region, c.region) << c.value;
    }
}

TEST(Device, ReadingsAndOverrides) {
    EXPECT_GT(device::MemoryMb(), 0);
    device::OverrideMemoryMb(4095);
    EXPECT_EQ(device::MemoryMb(), 4095);
    device::OverrideMemoryMb(std::nullopt);
    // The odd figure 4095 stands out from an ordinary reading, so an override that was not dropped
    // shows here.
    EXPECT_NE(device::MemoryMb(), 4095);

    EXPECT_FALSE(device::Language().empty());
    device::OverrideLanguage("zh-TW");
    EXPECT_EQ(device::Language(), "zh");
    EXPECT_EQ(device::Region(), "TW");
    // A code without a region must clear the TW left by the override before it.
    device::OverrideLanguage("he");
    EXPECT_EQ(device::Language(), "he");
    EXPECT_EQ(device::Region(), "");
    device::OverrideLanguage(std::nullopt);

    EXPECT_FALSE(device::AppVersion().empty());
    device::OverrideAppVersion("9.9");
    EXPECT_EQ(device::AppVersion(), "9.9");
    device::OverrideAppVersion(std::nullopt);

    EXPECT_EQ(device::SafeArea(), device::Insets{});
    device::OverrideSafeArea(device::Insets{0, 0, 88, 34});
    EXPECT_EQ(device::SafeArea().top, 88);
    device::OverrideSafeArea(std::nullopt);
}

TEST(Device, LanguageFallsBackToEnglish) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[4];
    bool had[4];
    for (int i = 0; i < 4; ++i) {
        const char* value = std::getenv(names[i]);
        had[i] = value != nullptr;
        // The text is copied before unsetenv, which may invalidate the pointer getenv returned.
        if (value) saved[i] = value;
        unsetenv(names[i]);
    }
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(device::Language(), "en");
    // LANGUAGE holds a colon-separated list and outranks LANG, so its first entry, de, wins. The
    // variables are read anew, since the answer was en a moment ago.
    setenv("LANGUAGE", "de:en", 1);
    EXPECT_EQ(device::Language(), "de");
    for (int i = 0; i < 4; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST(Device, NetworkReadsReachableUntilSetOtherwise) {
    EXPECT_TRUE(device::NetworkReachable());
    device::SetNetworkReachable(false);
    EXPECT_FALSE(device::NetworkReachable());
    device::SetNetworkReachable(true);
    EXPECT_TRUE(device::NetworkReachable());
}

TEST(Haptics, TheGlobalSwitchGatesEveryPattern) {
    haptics::SetEnabled(false);
    // The count is compared with its value at the start, so patterns played earlier do not matter.
    int before = haptics::PlayedCount();
    haptics::Play(haptics::Pattern::HeavyImpact);
    EXPECT_EQ(haptics::PlayedCount(), before);
    haptics::SetEnabled(true);
    haptics::Play(haptics::Pattern::Success);  // no rumble device here: played, silently
    haptics::Play(haptics::Pattern::Selection);
    EXPECT_EQ(haptics::PlayedCount(), before + 2);
    haptics::SetEnabled(false);
    haptics::Shutdown();
}

}  // namespace
}  // namespace engine
