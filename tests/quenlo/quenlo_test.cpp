/*
 * Tests the quenlo layer through its static interface, with files in a temporary folder in place
 * of real remote data. Each test writes a remote.json, starts the layer on that folder, and then
 * checks records, consent, analytics or debug pages. The layer and the preferences are shared by
 * the whole process, so the fixture shuts the one down and empties the other after each test. A
 * test may call Start several times, and each start has to replace what the one before it read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/temp_folder.h"
#include "quenlo/analytics.h"
#include "quenlo/debug_screen.h"
#include "quenlo/quenlo.h"

namespace {

// A record as the remote file holds it: kRecordName is the key of its object, and Describe ties
// each JSON field to a member. The member initialisers, false and 3, are the defaults the cases
// below fall back on.
struct sTestRecord {
    static constexpr std::string_view kRecordName = "TestConfig";
    bool isOn = false;
    int limit = 3;
    static void Describe(engine::Fields<sTestRecord>& fields) {
        fields.Add("isOn", &sTestRecord::isOn);
        fields.Add("limit", &sTestRecord::limit);
    }
};

class QuenloTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Preferences::Shared().DeleteAll();
        engine::Preferences::Shared().Open(m_Temp.File("preferences.json"));
    }
    void TearDown() override {
        quenlo::Quenlo::Shutdown();
        engine::Preferences::Shared().DeleteAll();
    }
    // The file must be in place before Initialise, which is given only the folder.
    void Start(const std::string& remote, bool debug = false) {
        engine::file::WriteSafely(m_Temp.File("remote.json"), remote);
        quenlo::Quenlo::Initialise({m_Temp.Path(), "", debug});
    }
    engine::testing::TempFolder m_Temp;
};

TEST_F(QuenloTest, RemoteRecordsKeepTheirDefaultsWhereTheFileIsWrong) {
    struct Case {
        const char* remote;
        bool isOn;
        int limit;
        const char* logged;  // empty when nothing is wrong
    };
    // Fallback works field by field: with "yes" for a bool, isOn keeps false while limit still
    // takes 9. A record that is absent is no error, but a misspelt field is reported and the right
    // one keeps its default. Text that does not parse, or is not an object, leaves the whole
    // record at its defaults.
    const Case cases[] = {
        {R"({"TestConfig": {"isOn": true, "limit": 9}})", true, 9, ""},
        {R"({"Other": {}})", false, 3, ""},
        {R"({"TestConfig": {"isOn": true, "limti": 9}})", true, 3, "has no field \"limti\""},
        {R"({"TestConfig": {"isOn": "yes", "limit": 9}})", false, 9, "TestConfig: isOn"},
        {R"({"TestConfig": )", false, 3, "remote.json"},
        {R"([1, 2])", false, 3, "expected one object keyed by record type"},
    };
    for (const Case& c : cases) {
        // Made before Start, so that it catches what loading logs, and anew for each case, so that
        // one case's errors do not count for the next.
        engine::log::Capture capture;
        // No shutdown between cases: the second expects limit 3 right after the first read 9, so
        // nothing may linger.
        Start(c.remote);
        auto record = quenlo::Quenlo::GetItemOrDefault<sTestRecord>();
        EXPECT_EQ(record.isOn, c.isOn) << c.remote;
        EXPECT_EQ(record.limit, c.limit) << c.remote;
        // An empty string's first character is 0, so this expects an error exactly in the cases
        // that name a message.
        EXPECT_EQ(capture.Count(engine::log::Level::Error) > 0, *c.logged != 0) << c.remote;
        if (*c.logged) {
            EXPECT_TRUE(capture.Contains(c.logged)) << c.remote;
            EXPECT_TRUE(capture.Contains("remote.json")) << c.remote;
        }
    }
}

TEST_F(QuenloTest, InitFinishesOnConsentAndReachesLateSubscribers) {
    Start("{}");
    int early = 0, late = 0;
    quenlo::Quenlo::SubscribeOnInitFinishedEvent([&](const quenlo::QuenloInitCallbackResult&) { ++early; });
    EXPECT_TRUE(quenlo::Quenlo::IsConsentPending());
    EXPECT_EQ(early, 0);
    quenlo::Quenlo::SetConsent(true, false);
    // The same answer given twice must not fire the event again.
    quenlo::Quenlo::SetConsent(true, false);
    EXPECT_EQ(early, 1);
    // Init has already finished, so the callback runs inside the subscription and late is 1 as
    // soon as it returns. The first argument of SetConsent comes back as the ads consent, the
    // second as the analytics consent.
    quenlo::Quenlo::SubscribeOnInitFinishedEvent([&](const quenlo::QuenloInitCallbackResult& result) {
        ++late;
        EXPECT_TRUE(result.AdsConsentGranted);
        EXPECT_FALSE(result.AnalyticsConsentGranted);
    });
    EXPECT_EQ(late, 1);

    // The next start remembers the answer and is ready at once.
    quenlo::Quenlo::Shutdown();
    // The same file as before, so the answer given in the first run is there for the second start.
    engine::Preferences::Shared().Open(m_Temp.File("preferences.json"));
    Start("{}");
    EXPECT_TRUE(quenlo::Quenlo::IsInitialised());
    EXPECT_FALSE(quenlo::Quenlo::IsConsentPending());
}

TEST_F(QuenloTest, AnalyticsAreWrittenOnlyWithConsentAndStayCapped) {
    Start("{}");
    quenlo::Quenlo::SetConsent(true, false);
    quenlo::Quenlo::TrackCustomEvent("hs_event_start");
    // Without consent the file is not even created, rather than left empty.
    EXPECT_FALSE(engine::file::Exists(m_Temp.File("analytics.jsonl")));

    quenlo::Quenlo::SetConsent(true, true);
    engine::Json properties = {{"level", 4}};
    quenlo::Quenlo::TrackCustomEvent("hs_event_start", &properties);
    auto text = engine::file::Read(m_Temp.File("analytics.jsonl"));
    ASSERT_TRUE(text);
    // Parsing the whole text works only while it holds a single line, so this also shows that the
    // event refused earlier was not kept and written later.
    auto line = nlohmann::ordered_json::parse(*text);
    EXPECT_EQ(line["event"], "hs_event_start");
    EXPECT_EQ(line["properties"]["level"], 4);

    // Opens the same log again with a limit of 4096 bytes. The time key, the event name and the
    // newline alone take 22 bytes a line, so 500 events need at least 11,000 and must overflow it.
    quenlo::analytics::Open(m_Temp.File("analytics.jsonl"), 4096);
    for (int i = 0; i < 500; ++i) quenlo::Quenlo::TrackCustomEvent("KilledBy:TANK");
    text = engine::file::Read(m_Temp.File("analytics.jsonl"));
    EXPECT_LE(text->size(), 4096u);
    EXPECT_EQ(text->back(), '\n');
    EXPECT_EQ(text->rfind("{\"time\":", 0), 0u);  // cut on a whole line
}

TEST_F(QuenloTest, DebugScreenBuildsOnlyWithDebug) {
    struct cPage : quenlo::CustomDebugger {
        std::string GetTitle() const override { return "Game"; }
        int GetOrderIndex() const override { return 1; }
        void SetupScreen(quenlo::DebugScreen& screen) override {
            screen.CreateHeader("Progress");
            screen.CreateButton("Add cash", [] {});
            screen.CreateToggle(
                "Haptics", [](bool) {}, [] { return true; });
        }
    };
    Start("{}");
    quenlo::RegisterDebugger(std::make_shared<cPage>());
    // Started without debug, so the registration is dropped, not held back for a later debug
    // start: the count below is 1, not 2.
    EXPECT_TRUE(quenlo::Debuggers().empty());
    Start("{}", true);
    quenlo::RegisterDebugger(std::make_shared<cPage>());
    // An ASSERT, because the lines below index the list.
    ASSERT_EQ(quenlo::Debuggers().size(), 1u);
    quenlo::DebugScreen screen;
    quenlo::Debuggers()[0]->SetupScreen(screen);
    ASSERT_EQ(screen.Items().size(), 3u);
    EXPECT_EQ(screen.Items()[2].kind, quenlo::DebugScreen::Kind::Toggle);
    // The fixture's TearDown does not clear the debuggers itself, so this keeps the page from
    // reaching the next test.
    quenlo::ClearDebuggers();
}

}  // namespace
