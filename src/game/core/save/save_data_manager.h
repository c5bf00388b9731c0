// The single owner of the player's state. It lives across scene loads and
// loads both save files as soon as it is created, so that every later object
// may read them; everything else reaches the state through
// Core::SaveDataManager. Saves happen on request, two seconds after some
// changes, and whenever the app goes to the background. Balances and costs
// saturate at the largest int instead of wrapping.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/common/currency.h"
#include "game/common/upgrade_type.h"
#include "game/core/save/purchase_save_data.h"
#include "game/core/save/save_data.h"

namespace SaveData {

class cSaveDataManager : public engine::Component {
    ENGINE_COMPONENT(cSaveDataManager)
public:
    static constexpr int kOrder = -1000;  // before every reader of the save

    static constexpr const char* PREFS_KEY_VERSION_NUMBER = "_versionNumber";
    static constexpr const char* PREFS_KEY_FIRST_RUN_DATE = "_firstRunDate";
    static constexpr const char* PREFS_KEY_SESSIONS_OVERALL = "_sessionsOverall";
    static constexpr const char* PREFS_KEY_SESSION_THIS_VERSION = "_sessionsThisVersion";
    static constexpr const char* PREFS_KEY_HAPTICS_TOGGLE = "_hapticsEnabled";
    static constexpr const char* PREFS_KEY_TUTORIAL = "_tutorialState";
    static constexpr const char* PREFS_KEY_CLEAR_DATA = "_clearSaveData";
    static constexpr float VERSION_NUMBER = 1.5f;
    static constexpr int HAPTIC_DEFAULT_VALUE = 0;
    static constexpr int TUTORIAL_REMINDER = 1;
    static constexpr int TUTORIAL_FINISHED = 2;

    cSaveData& SaveData() { return m_SaveData; }
    const cSaveData& SaveData() const { return m_SaveData; }
    cPurchaseSaveData& PurchaseSaveData() { return m_PurchaseSaveData; }

    void PrepareSessionData();
    bool IsFirstRun() const;
    void LoadGame();
    void SaveGame();
    void TriggerDelayedAutoSave() { m_AutoSaveTimer = 2; }
    bool IsDelayedSavePending() const { return m_AutoSaveTimer > 0; }
    void CreateTimeStamp();
    const std::string& GetTimeStamp() const { return m_SaveData.m_TimeStamp; }
    void GetSaveDataAsText(std::string& text) const;

    int GetCurrency(Enums::eCurrency type) const;
    void AddCurrency(Enums::eCurrency type, int amount);
    int SpendCurrency(Enums::eCurrency type, int amount);
    int GetMissionIndex() const { return m_SaveData.m_Level; }

    int GetEquippedUpgradeId(Enums::eUpgradeType type) const;
    void SetEquippedUpgradeId(Enums::eUpgradeType type, int itemId);
    int GetUpgradeLevel(Enums::eUpgradeType type, int itemId) const;
    void IncreaseUpgradeLevel(Enums::eUpgradeType type, int itemId);
    int GetUpgradeCards(Enums::eUpgradeType type, int itemId) const;
    void AddUpgradeCard(Enums::eUpgradeType type, int itemId, int amount);
    void UpgradeCardsUsed(Enums::eUpgradeType type, int itemId, int amount);
    int GetUpgradeBoostLevels(Enums::eUpgradeType type, int itemId) const;
    void SetUpgradeBoostLevels(Enums::eUpgradeType type, int itemId, int levels);
    void DecreaseUpgradeBoostLevels();

    void IncreaseCrateProgress(int increase);
    bool IsCrateReady() const { return m_SaveData.m_LevelCompleteCrateProgress >= 100; }
    void CrateCollected();

    bool IsHapticsEnabled() const;
    void ToggleHaptics();
    bool IsTutorialPending() const;
    void SetTutorialPassed(int stage);

private:
    // The level, cards and boost fields of one item; null for an invalid one.
    struct sItemFields {
        int* level = nullptr;
        int* cards = nullptr;
        int* boost = nullptr;
    };
    sItemFields ItemFields(Enums::eUpgradeType type, int itemId) const;
    // False when the last experience level was already reached.
    bool AddExperience(int amount);
    void AddLeagueExperience(int amount);

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    cSaveData m_SaveData;
    cPurchaseSaveData m_PurchaseSaveData;
    float m_AutoSaveTimer = -1;
    bool m_Owner = false;
    int m_LifecycleListener = 0;
};

// a + b, held at the ends of int instead of wrapping.
int SaturatingAdd(int a, int b);

// The mission the player is on; 0 where the game has no save manager (tools,
// tests that make none).
int MissionIndex();

}  // namespace SaveData
