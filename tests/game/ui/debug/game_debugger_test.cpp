/*
 * Exercises the debug page's actions through static calls and reads the effect in the save, the
 * log or the list of page items. The currency and level tests need the game services from the
 * fixture. Size formatting and page layout need none and run as plain tests.
 */
#include "game/ui/debug/game_debugger.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "game/common/currency.h"
#include "game/core/game_fixture.h"
#include "game/flow/game/game_manager.h"

namespace {

using Enums::eCurrency;

class GameDebuggerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        m_Saves = &StartSaves();
    }
    SaveData::cSaveDataManager* m_Saves = nullptr;
};

// A call first adds 100 and then one and a half times the new balance. From 20 that is 120 plus
// 180, so 300; from 100 it is 200 plus 300, so 500.
TEST_F(GameDebuggerTest, EachCurrencyPressAddsAHundredAndHalfAgain) {
    struct Case {
        eCurrency currency;
        int start, expected;
    };
    for (const Case& c : {Case{eCurrency::CASH, 0, 250}, Case{eCurrency::CASH, 20, 300}, Case{eCurrency::GOLD, 0, 250},
                          Case{eCurrency::SCRAP, 100, 500}}) {
        // Adds the difference to reach the start value exactly. It can be negative: the second
        // cash case begins at 250 and takes off 230.
        m_Saves->AddCurrency(c.currency, c.start - m_Saves->GetCurrency(c.currency));
        cGameDebugger::AddCurrencyTwice(int(c.currency));
        EXPECT_EQ(m_Saves->GetCurrency(c.currency), c.expected) << c.start;
    }
}

// Eighteen presses from 0 would pass the largest 32-bit amount.
TEST_F(GameDebuggerTest, CurrencyPressesStopAtTheLargestAmount) {
    // Thirty calls go well past the limit, so the balance must also hold at INT_MAX when more is
    // added to it.
    for (int i = 0; i < 30; ++i) cGameDebugger::AddCurrencyTwice(int(eCurrency::CASH));
    EXPECT_EQ(m_Saves->GetCurrency(eCurrency::CASH), INT_MAX);
}

TEST_F(GameDebuggerTest, ALevelOverrideTakesOnlyAPositiveWholeNumber) {
    engine::CreateObject("Game").AddComponent<cGameManager>();
    for (const char* text : {"0", "-3", "word", "", "12abc", " 5"}) {
        // A new capture for each text keeps one input's log lines from counting against the next.
        engine::log::Capture log;
        cGameDebugger::LevelOverride(text);
        EXPECT_FALSE(log.Contains("LEVEL OVERRIDE")) << "'" << text << "'";
    }
    engine::log::Capture log;
    cGameDebugger::LevelOverride("12");
    // The typed level counts from one and the stored one from zero, so 12 becomes 11.
    EXPECT_TRUE(log.Contains("LEVEL OVERRIDE SET TO: 11"));
}

TEST_F(GameDebuggerTest, ClearSaveDataFlipsItsFlag) {
    cGameDebugger debugger;
    EXPECT_FALSE(debugger.IsSetToClear());
    // The toggle is static and the same debugger object sees the change, so the flag is not held
    // per instance. The second toggle also puts it back for later tests.
    cGameDebugger::ToggleClearSaveData();
    EXPECT_TRUE(debugger.IsSetToClear());
    cGameDebugger::ToggleClearSaveData();
    EXPECT_FALSE(debugger.IsSetToClear());
}

// Units step by 1024: 1536 / 1024 = 1.50, while 999 stays in bytes. The second argument is the
// number of decimals, and the sign is kept. The last value is widened before the shift, as 5 << 30
// does not fit in a 32-bit int.
TEST(GameDebuggerSizes, ByteCountsTakeTheirSuffix) {
    EXPECT_EQ(cGameDebugger::SizeSuffix(1536, 2), "1.50 KB");
    EXPECT_EQ(cGameDebugger::SizeSuffix(999, 0), "999 bytes");
    EXPECT_EQ(cGameDebugger::SizeSuffix(-2048, 1), "-2.0 KB");
    EXPECT_EQ(cGameDebugger::SizeSuffix(int64_t(5) << 30, 1), "5.0 GB");
}

TEST(GameDebuggerPage, BuildsItsSectionsInOrder) {
    cGameDebugger debugger;
    quenlo::DebugScreen screen;
    debugger.SetupScreen(screen);
    std::vector<std::string> headers;
    // Keeps the headers alone, so items within a section can change without breaking the test.
    for (const auto& item : screen.Items())
        if (item.kind == quenlo::DebugScreen::Kind::Header) headers.push_back(item.title);
    EXPECT_EQ(headers, (std::vector<std::string>{"LEVEL SELECTION", "Save Data", "Currency", "INFO", "LOCALIZATION"}));
    EXPECT_EQ(debugger.GetTitle(), "Game Debug");
}

}  // namespace
