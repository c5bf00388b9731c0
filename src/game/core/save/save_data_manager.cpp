/*
 * Keeps the player's two save records in memory and decides when they are read and written. On
 * creation the manager claims the shared slot, counts the session in the preferences, writes save
 * files that are missing and then loads both. After that the currency methods work on the loaded
 * records and redraw the pages concerned. SaveGame brings the changes to disk, called directly, by
 * the background listener, or by the countdown that TriggerDelayedAutoSave starts and OnFrame runs
 * down.
 */
#include "game/core/save/save_data_manager.h"

#include <nlohmann/json.hpp>

#include <climits>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/core.h"
#include "game/core/settings/settings.h"
#include "game/meta/meta.h"
#include "game/ui/currency/currency_screen.h"
#include "game/ui/pages/ui_manager.h"

namespace SaveData {

ENGINE_REGISTER_COMPONENT(cSaveDataManager)

int SaturatingAdd(int a, int b) {
    // The sum is taken in 64 bits because an overflowing int addition is undefined. The largest
    // int plus 1 therefore stays the largest int, and negative amounts stop at the smallest in the
    // same way.
    int64_t sum = int64_t(a) + int64_t(b);
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return int(sum);
}

int MissionIndex() {
    const cSaveDataManager* saves = Core::SaveDataManager.Get();
    return saves ? saves->GetMissionIndex() : 0;
}

namespace {
engine::Preferences& Prefs() { return engine::Preferences::Shared(); }

void RefreshIfActive(cUIManager& pages, cPage::ePage page) {
    if (pages.IsPageActive(page)) pages.RefreshPage(page);
}

// The pages that show balances redraw after a change.
void RefreshCurrencyBar() {
    if (cCurrencyScreen* bar = Core::CurrencyScreen.Get()) bar->Refresh();
}

void RefreshMetaMenu() {
    if (cUIManager* pages = Core::UIManager.Get()) RefreshIfActive(*pages, cPage::ePage::META_MENU_SCREEN);
}
}  // namespace

void cSaveDataManager::OnCreate() {
    // A second manager removes its own object and returns before it counts a session or adds a
    // listener. Its m_Owner stays false, which keeps OnFrame from saving its empty records.
    if (Core::SaveDataManager) {
        engine::Destroy(GetObject());
        return;
    }
    m_Owner = true;
    Core::SaveDataManager = this;
    // An object that has a parent is left where it is; only a root object is moved to the
    // persistent scene.
    if (!GetTransform().Parent())
        engine::World::Current().MoveToScene(GetObject(), engine::World::Current().PersistentScene());
    // The callback holds this pointer, so the listener must be removed in OnDestroy. Going to the
    // background saves at once, without waiting for the countdown; coming back applies the remote
    // configuration if the settings exist.
    m_LifecycleListener = engine::lifecycle::AddListener([this](bool background) {
        if (background) {
            SaveGame();
        } else if (cSettings* settings = Core::Settings.Get()) {
            settings->ProcessRemoteConfig();
        }
    });
    PrepareSessionData();
}

void cSaveDataManager::OnDestroy() {
    // The id is still 0 in a duplicate manager, which left OnCreate before adding a listener.
    if (m_LifecycleListener) engine::lifecycle::RemoveListener(m_LifecycleListener);
}

void cSaveDataManager::OnFrame() {
    if (!m_Owner || m_AutoSaveTimer <= 0) return;
    // The countdown starts at 2, and each new trigger sets it back to 2, so a quick run of changes
    // ends in one save after the last of them. A value of 0 or less means that none is pending.
    m_AutoSaveTimer = std::max(0.0f, m_AutoSaveTimer - engine::Time::Delta());
    if (m_AutoSaveTimer > 0) return;
    m_AutoSaveTimer = -1;
    SaveGame();
}

void cSaveDataManager::PrepareSessionData() {
    int overall = Prefs().GetInt(PREFS_KEY_SESSIONS_OVERALL, 0);
    int thisVersion = Prefs().GetInt(PREFS_KEY_SESSION_THIS_VERSION, 0);
    if (!Prefs().HasKey(PREFS_KEY_VERSION_NUMBER)) {
        // A first start, as far as the preferences know. A save file that is
        // already there (the preferences were lost) is the player's progress:
        // only a missing file is written fresh.
        cSaveData fresh;
        fresh.UseDataFolder();
        if (!engine::file::Exists(fresh.GetFilePath())) {
            fresh.m_UseValidatedABs = true;
            fresh.m_TimeStamp = Core::GetTimeNowString();
            fresh.Save();
        }
        cPurchaseSaveData shop;
        shop.UseDataFolder();
        // The shop file is checked apart from the main save, so losing one of them does not cause
        // the other to be overwritten.
        if (!engine::file::Exists(shop.GetFilePath())) shop.Save();
        Prefs().SetFloat(PREFS_KEY_VERSION_NUMBER, VERSION_NUMBER);
        Prefs().SetString(PREFS_KEY_FIRST_RUN_DATE, Core::GetTimeNowString());
    } else if (Prefs().GetFloat(PREFS_KEY_VERSION_NUMBER, 1) < VERSION_NUMBER) {
        Prefs().SetFloat(PREFS_KEY_VERSION_NUMBER, VERSION_NUMBER);
        thisVersion = 0;
    }
    Prefs().SetInt(PREFS_KEY_SESSION_THIS_VERSION, thisVersion + 1);
    Prefs().SetInt(PREFS_KEY_SESSIONS_OVERALL, overall + 1);
    // Loading has to follow the branch above. On a first start it reads back the file just
    // written, with its time stamp and m_UseValidatedABs set; loaded earlier, the records would
    // hold the plain defaults.
    LoadGame();
    Prefs().Flush();
    engine::log::Info(
        "------------------------------------------------\nDATE INSTALLED: {}\nVERSION NUMBER: {}\n"
        "SESSIONS THIS VERSION: {}\nSESSIONS OVERALL: {}\n------------------------------------------------",
        Prefs().GetString(PREFS_KEY_FIRST_RUN_DATE), Prefs().GetFloat(PREFS_KEY_VERSION_NUMBER), thisVersion + 1,
        overall + 1);
}

// PrepareSessionData has already raised the counter to 1 during the first session, so the test is
// for less than 2 and not for 0.
bool cSaveDataManager::IsFirstRun() const { return Prefs().GetInt(PREFS_KEY_SESSIONS_OVERALL, 0) < 2; }

void cSaveDataManager::LoadGame() {
    // Load leaves a record untouched when the file is missing or damaged, so a fresh one is put in
    // first; otherwise the old state would survive a reload. The new record has no path yet, which
    // is why UseDataFolder must come before Load.
    m_SaveData = cSaveData();
    m_SaveData.UseDataFolder();
    m_SaveData.Load();
    m_PurchaseSaveData = cPurchaseSaveData();
    m_PurchaseSaveData.UseDataFolder();
    m_PurchaseSaveData.Load();
}

void cSaveDataManager::SaveGame() {
    Prefs().Flush();
    // The stamp is part of the record, so it must be set before the record is written.
    CreateTimeStamp();
    m_SaveData.Save();
    m_PurchaseSaveData.Save();
    // This save covers whatever change was waiting, so a pending countdown is cancelled.
    m_AutoSaveTimer = -1;
}

void cSaveDataManager::CreateTimeStamp() { m_SaveData.m_TimeStamp = Core::GetTimeNowString(); }

// Appends to the text without clearing it. The result is two separate JSON objects, unenciphered,
// the main save first and the shop second.
void cSaveDataManager::GetSaveDataAsText(std::string& text) const {
    engine::Json save;
    engine::WriteStruct(m_SaveData, save);
    engine::Json shop;
    engine::WriteStruct(m_PurchaseSaveData, shop);
    text += save.dump(2);
    text += "\n";
    text += shop.dump(2);
}

int cSaveDataManager::GetCurrency(Enums::eCurrency type) const {
    using enum Enums::eCurrency;
    switch (type) {
        case CASH:
            return m_SaveData.m_CurrencyCoins;
        case GOLD:
            return m_SaveData.m_CurrencyGold;
        // This is the progress within the current level and not a lifetime total, because
        // AddExperience takes the required amount off at each level gained.
        case XP:
            return m_SaveData.m_ExperienceEarned;
        case SCRAP:
            return m_SaveData.m_CurrencyScrap;
        default:
            break;
    }
    engine::log::Error("Unable to get currency: {}", engine::EnumName(type));
    return 0;
}

// The two experience kinds also start the delayed save. Cash, gold and scrap change in memory
// only, so the caller decides when to save them.
void cSaveDataManager::AddCurrency(Enums::eCurrency type, int amount) {
    using enum Enums::eCurrency;
    switch (type) {
        case CASH:
            m_SaveData.m_CurrencyCoins = SaturatingAdd(m_SaveData.m_CurrencyCoins, amount);
            RefreshCurrencyBar();
            break;
        case GOLD:
            m_SaveData.m_CurrencyGold = SaturatingAdd(m_SaveData.m_CurrencyGold, amount);
            break;
        case XP:
            // At the last level nothing has changed, so the page refresh below is skipped.
            if (!AddExperience(amount)) return;
            break;
        case LEAGUE_XP:
            AddLeagueExperience(amount);
            break;
        case SCRAP:
            m_SaveData.m_CurrencyScrap = SaturatingAdd(m_SaveData.m_CurrencyScrap, amount);
            break;
        default:
            break;
    }
    if (cUIManager* pages = Core::UIManager.Get()) {
        RefreshIfActive(*pages, cPage::ePage::META_MENU_SCREEN);
        RefreshIfActive(*pages, cPage::ePage::META_MAP_SCREEN);
    }
}

bool cSaveDataManager::AddExperience(int amount) {
    // Experience rises at most one level per addition and stops at the last.
    cMeta* meta = Core::Meta.Get();
    // Without the meta object there is no level limit to check and no requirement to compare with,
    // so experience just adds up and the level stays.
    const int levels = meta ? meta->m_ExpSystem.m_ExpLevelsCount : INT_MAX;
    if (m_SaveData.m_ExperienceLevel >= levels) return false;
    m_SaveData.m_ExperienceEarned = SaturatingAdd(m_SaveData.m_ExperienceEarned, amount);
    if (meta) {
        const int required = meta->m_ExpSystem.GetRequiredExperience(m_SaveData.m_ExperienceLevel);
        // The surplus is kept. With 100 required, 90 earned and 250 added, the level rises once
        // and 240 remain; the next addition can then raise it again.
        if (m_SaveData.m_ExperienceEarned >= required) {
            m_SaveData.m_ExperienceEarned -= required;
            ++m_SaveData.m_ExperienceLevel;
        }
    }
    TriggerDelayedAutoSave();
    return true;
}

void cSaveDataManager::AddLeagueExperience(int amount) {
    cMeta* meta = Core::Meta.Get();
    const int level = m_SaveData.m_LeagueLevel;
    m_SaveData.m_LeagueExpEarned = SaturatingAdd(m_SaveData.m_LeagueExpEarned, amount);
    if (meta) {
        cSettingsLeagueSystem& league = meta->m_LeagueSystem;
        // The requirement is looked up for the level held before this addition, and the same
        // amount is taken off when the level rises.
        const int required = league.GetRequiredExperience(m_SaveData.m_LeagueIndex, level);
        if (!league.IsMaxLevel() && level <= 4 && m_SaveData.m_LeagueExpEarned >= required) {
            m_SaveData.m_LeagueExpEarned -= required;
            ++m_SaveData.m_LeagueLevel;
            // The overall kills and headshots are copied as base values at the moment this level
            // is reached, before the league screen is forced.
            if (m_SaveData.m_LeagueLevel == cSettingsLeagueSystem::REWARDS_PER_LEAGUE) {
                m_SaveData.m_LeagueKillsBase = m_SaveData.m_OverallKills;
                m_SaveData.m_LeagueHeadshotsBase = m_SaveData.m_OverallHeadshots;
                league.ForceLeagueScreen();
            }
        }
    }
    if (cUIManager* pages = Core::UIManager.Get()) RefreshIfActive(*pages, cPage::ePage::LEAGUE_SCREEN);
    TriggerDelayedAutoSave();
}

// Returns the balance left after spending. Experience kinds cannot be spent: they log an error and
// return 0.
int cSaveDataManager::SpendCurrency(Enums::eCurrency type, int amount) {
    using enum Enums::eCurrency;
    int* balance = nullptr;
    switch (type) {
        case CASH:
            balance = &m_SaveData.m_CurrencyCoins;
            break;
        case GOLD:
            balance = &m_SaveData.m_CurrencyGold;
            break;
        case SCRAP:
            balance = &m_SaveData.m_CurrencyScrap;
            break;
        default:
            engine::log::Error("Unable to spend {}", engine::EnumName(type));
            return 0;
    }
    *balance = SaturatingAdd(*balance, amount == INT_MIN ? INT_MAX : -amount);
    if (type == CASH) RefreshCurrencyBar();
    // Spending cash redraws both the currency bar and the meta menu, gold only the menu, and scrap
    // neither.
    if (type != SCRAP) RefreshMetaMenu();
    return *balance;
}

}  // namespace SaveData
