/*
 * Builds a debug page whose widgets act directly on the running game through the Core singletons.
 * SetupScreen binds each widget to a static action or a getter, and the actions change the game
 * manager, the save data, the preferences or the localization. Most singletons are fetched at the
 * time of use and checked for null, so the page also works while parts of the game are absent.
 * Mission jumps end by refreshing the map pages, and a language change refreshes every active page
 * it can reach.
 */
#include "game/ui/debug/game_debugger.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "game/common/currency.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"
#include "game/core/localization/localization.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/flow/game/game_manager.h"
#include "game/flow/level/level_manager.h"
#include "game/meta/meta.h"
#include "game/meta/meta_data.h"
#include "game/ui/pages/ui_manager.h"

using ePage = cPage::ePage;

namespace {
// Preference key of the clear flag: 1 means set, while a missing key or another value reads as not
// set.
constexpr const char* kClearSaveData = "_clearSaveData";

void JumpTo(int missionIndex, int logged) {
    if (cGameManager* game = Core::GameManager.Get()) game->DebugToLevel(missionIndex);
    engine::log::Warning("LEVEL OVERRIDE SET TO: {}", logged);
    cGameDebugger::RefreshMapAfterJump();
}

// Adds to a balance without passing the largest 32-bit amount.
void AddCapped(SaveData::cSaveDataManager& saves, Enums::eCurrency currency, int64_t amount) {
    // The sum is done in 64 bits so that it cannot overflow. With a balance of 2147483600 the room
    // is 47, so a request for 100 adds 47. A negative amount is raised to 0, and the inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int64_t balance = saves.GetCurrency(currency);
    const int64_t room = int64_t(INT32_MAX) - balance;
    saves.AddCurrency(currency, int(std::clamp<int64_t>(amount, 0, std::max<int64_t>(room, 0))));
}

void UseLanguage(const std::string& code) {
    Localization::SetForcedLanguage(code);
    // The translations must change before the pages are refreshed, or the pages would draw the old
    // language again.
    Localization::TranslateAll();
    cUIManager* ui = Core::UIManager.Get();
    if (!ui) return;
    // The loop takes the named page as the last value of the enum and includes it. A page added
    // after it would keep its old texts until something else refreshes it.
    for (int page = 0; page <= int(ePage::HEADSHOT_EVENT_PREVIEW_SCREEN); ++page)
        if (ui->IsPageActive(ePage(page))) ui->RefreshPage(ePage(page));
}
}  // namespace

void cGameDebugger::RefreshMapAfterJump() {
    cUIManager* ui = Core::UIManager.Get();
    // Only the map page is tested. When it is up, the two meta pages are refreshed with it,
    // whether or not they are active themselves.
    if (!ui || !ui->IsPageActive(ePage::MAP_SCREEN)) return;
    ui->RefreshPage(ePage::MAP_SCREEN);
    ui->RefreshPage(ePage::META_MAP_SCREEN);
    ui->RefreshPage(ePage::META_MENU_SCREEN);
}

void cGameDebugger::Register() {
    // The static flag makes later calls do nothing, so the page is listed once however often
    // Register is called.
    static bool registered = false;
    if (registered) return;
    registered = true;
    quenlo::RegisterDebugger(std::make_shared<cGameDebugger>());
}

bool cGameDebugger::GetLevelRepeat() const { return cLevelManager::m_RepeatSelectedLevel; }

bool cGameDebugger::IsSetToClear() const { return engine::Preferences::Shared().GetInt(kClearSaveData, 0) == 1; }

bool cGameDebugger::IsLanguageUsed(const std::string& code) const { return code == Localization::LanguageCode(); }

// There is no platform class bridge on this build: the level reads as 0.
int cGameDebugger::GetAPILevel() { return 0; }

void cGameDebugger::LevelOverride(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    // The whole text must be one positive decimal number. "12a" stops before the end, a number too
    // large for int reports an error, and "0" or "-3" fails the last test; each leaves the game as
    // it is. "5" jumps to mission index 4, since players count from 1 and the index from 0.
    const auto parsed = std::from_chars(text.data(), end, n);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end || n <= 0) return;
    JumpTo(n - 1, n - 1);
}

void cGameDebugger::MoveToNextLevel() {
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    // Without save data the count starts from index 0, so the jump goes to index 1.
    const int level = saves ? saves->GetMissionIndex() : 0;
    JumpTo(level + 1, level + 2);
}

void cGameDebugger::ToggleClearSaveData() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    prefs.SetInt(kClearSaveData, prefs.GetInt(kClearSaveData, 0) == 1 ? 0 : 1);
    // Flushed at once, so the flag does not depend on a later write of the preferences.
    prefs.Flush();
}

void cGameDebugger::AddCurrencyTwice(int currency) {
    SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    if (!saves) return;
    const auto type = Enums::eCurrency(currency);
    AddCapped(*saves, type, 100);
    // The balance is read again after the first credit, so the 100 counts towards the second. From
    // 0 the first call gives 100 and the second adds 150, ending at 250. Near the limit, AddCapped
    // cuts the second amount down to the room left.
    AddCapped(*saves, type, int64_t(std::trunc(1.5 * double(saves->GetCurrency(type)))));
}

std::string cGameDebugger::SizeSuffix(int64_t value, int decimalPlaces) {
    if (value < 0) {
        std::string negative(1, '-');
        // The sign is put in front and the size is formatted as a positive number. The smallest
        // 64-bit value has no positive counterpart, so the largest one stands in for it.
        negative.append(SizeSuffix(value == INT64_MIN ? INT64_MAX : -value, decimalPlaces));
        return negative;
    }
    const double scale = std::pow(10.0, decimalPlaces);
    auto rounded = [&](double v) { return std::nearbyint(v * scale) / scale; };
    double amount = double(value);
    size_t suffix = 0;
    // The test uses the rounded amount, so that "1,000.0 KB" is never printed. With one decimal,
    // 1023990 bytes are 999.99 KB, which rounds to 1000.0, so the loop divides once more and gives
    // "1.0 MB". A step is taken from 1000 on but divides by 1024.
    while (rounded(amount) >= 1000 && suffix + 1 < SizeSuffixes.size()) {
        amount /= 1024;
        ++suffix;
    }
    // The pattern is assembled from the number of decimals: 1 gives "{0:N1} {1}".
    return engine::Format("{0:N" + std::to_string(decimalPlaces) + "} {1}", rounded(amount), SizeSuffixes[suffix]);
}

void cGameDebugger::SetupScreen(quenlo::DebugScreen& screen) {
    screen.CreateHeader("LEVEL SELECTION");
    screen.CreateButtonWithInputField("Level override", "Value", &LevelOverride, [this] { return GetInput(); });
    screen.CreateButton("MOVE TO NEXT LEVEL", &MoveToNextLevel);
    screen.CreateToggle(
        "Repeat selected level", [](bool on) { cLevelManager::m_RepeatSelectedLevel = on; },
        [this] { return GetLevelRepeat(); });

    screen.CreateHeader("Save Data");
    // The state passed in is ignored: ToggleClearSaveData flips the stored value, and the getter
    // reads that same value back.
    screen.CreateToggle(
        "Clear Save Data", [](bool) { ToggleClearSaveData(); }, [this] { return IsSetToClear(); });

    screen.CreateHeader("Currency");
    screen.CreateButton("Add Coins", [] { AddCurrencyTwice(int(Enums::eCurrency::CASH)); });
    screen.CreateButton("Add Gold", [] { AddCurrencyTwice(int(Enums::eCurrency::GOLD)); });
    screen.CreateButton("Add Scrap", [] { AddCurrencyTwice(int(Enums::eCurrency::SCRAP)); });

    screen.CreateHeader("INFO");
    // The labels below are built from values read while SetupScreen runs; they are plain strings
    // and do not follow later changes.
    const cMeta* meta = Core::Meta.Get();
    const auto* data = meta ? meta->TryGetDataUsed() : nullptr;
    screen.CreateLabel(data ? "META: " + data->m_Name : std::string("META: NOT USED..."));
    const SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    const bool validated = saves && saves->SaveData().m_UseValidatedABs;
    screen.CreateLabel(std::string("USE VALIDATED ABs: ") + (validated ? "True" : "False"));
    const cABManager* ab = Core::ABManager.Get();
    screen.CreateLabel(engine::Format("No ads until: {0}", ab ? ab->GetAdsConfig().noAdsUntilLevel : 0));
    const cSettings* settings = Core::Settings.Get();
    if (ab && settings && ab->IsDioramaPresent())
        screen.CreateLabel("DIORAMA: " + settings->GetDioramaData().m_EditorOnlyName);
    else
        screen.CreateLabel("DIORAMA: N/A");
    screen.CreateSeparator(20);

    screen.CreateHeader("LOCALIZATION");
    screen.CreateLabel("Select Language");
    // Each button keeps its own copy of the code, because its callback runs long after the loop
    // variable is gone.
    for (const std::string& code : Localization::LanguageCodes())
        screen.CreateButton(code, [code] { UseLanguage(code); });
    screen.CreateLabel(engine::Format("API: {0}", GetAPILevel()));
}
