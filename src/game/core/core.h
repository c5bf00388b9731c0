// Core is how the game's managers and screens find each other. Each of them
// writes itself into its own slot when it is created; everyone else reads the
// slot when they need it. A slot is a weak reference: once its object is
// destroyed (a level, its player and its wave manager after every mission),
// the slot reads empty, and a reader that finds it empty skips its work.
// Core also forwards to the log and holds small clock and text helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "engine/scene/ref.h"
#include "game/core/random/seeded_random.h"

class cMeta;
class cLevel;
class cPlayer;
class cSettings;
class cUIManager;
class cGameStats;
class cABManager;
class cAdsManager;
class cEventManager;
class cPoolingManager;
class cWaveManager;
class cGameManager;
class cTimeManager;
class cTitleScreen;
class cMetaMenuMap;
class cLevelManager;
class cInputManager;
class cLeagueScreen;
class cAudioManager;
class cLootBoxScreen;
class cCameraManager;
class cDioramaScreen;
class cResultsScreen;
class cCurrencyScreen;
class cMetaMenuScreen;
class cGameplayScreen;
class cCurrencyIconPool;
class cObjectDataManager;
class cSlowMotionManager;
class cPlayerWeaponManager;
namespace SaveData {
class cSaveDataManager;
}

class Core {
public:
    Core() = delete;

    // Slots, in the order the game declares them. Written by their owners.
    static inline engine::Ref<cMeta> Meta;
    static inline engine::Ref<cLevel> Level;
    static inline engine::Ref<cPlayer> Player;
    static inline engine::Ref<cSettings> Settings;
    static inline engine::Ref<cUIManager> UIManager;
    static inline engine::Ref<cGameStats> GameStats;
    static inline engine::Ref<cABManager> ABManager;
    static inline engine::Ref<cAdsManager> AdsManager;
    static inline engine::Ref<cEventManager> EventManager;
    static inline engine::Ref<cPoolingManager> Pooling;
    static inline engine::Ref<cWaveManager> WaveManager;
    static inline engine::Ref<cGameManager> GameManager;
    static inline engine::Ref<cTimeManager> TimeManager;
    static inline engine::Ref<cTitleScreen> TitleScreen;
    static inline engine::Ref<cMetaMenuMap> MetaMenuMap;
    static inline engine::Ref<cLevelManager> LevelManager;
    static inline engine::Ref<cInputManager> InputManager;
    static inline engine::Ref<cLeagueScreen> LeagueScreen;
    static inline engine::Ref<cAudioManager> AudioManager;
    static inline engine::Ref<cLootBoxScreen> LootBoxScreen;
    static inline engine::Ref<cCameraManager> CameraManager;
    static inline engine::Ref<cDioramaScreen> DioramaScreen;
    static inline engine::Ref<cResultsScreen> ResultsScreen;
    static inline engine::Ref<cCurrencyScreen> CurrencyScreen;
    static inline engine::Ref<cMetaMenuScreen> MetaMenuScreen;
    static inline engine::Ref<cGameplayScreen> GameplayScreen;
    static inline engine::Ref<SaveData::cSaveDataManager> SaveDataManager;
    static inline engine::Ref<cCurrencyIconPool> CurrencyIconPool;
    static inline engine::Ref<cObjectDataManager> ObjectDataManager;
    static inline engine::Ref<cSlowMotionManager> SlowMotionManager;
    static inline engine::Ref<cPlayerWeaponManager> PlayerWeaponManager;

    // The level's and the current stage's seeded generators, replaced when a
    // level is built and when a stage is activated.
    static inline SeededRandom LevelRandom{0};
    static inline SeededRandom StageRandom{0};

    // Empties every slot; a new world (a test, a restart) starts from nothing.
    static void ClearSlots();

    // The engine's log; the context object is not carried by our log.
    static void Log(std::string_view message, const void* context = nullptr);
    static void LogWarning(std::string_view message, const void* context = nullptr);
    static void LogError(std::string_view message, const void* context = nullptr);

    static engine::DateTime GetTimeNow();
    static std::string GetTimeNowString();  // "MM/dd/yyyy HH:mm:ss", local time
    static engine::DateTime GetTimeToday();

    static std::u16string Reversed(const std::u16string& text);
    static int RandomSign();
    // False only when the device reports no network at all.
    static bool IsInternetConnected();

    // The short label of a currency amount: 1.23K, 12.3K, 1.5M; below 1000
    // (and every negative amount) the plain number.
    static std::string LargeNumber(int64_t amount, const std::string& prefix = {}, bool useMoneyIcon = false,
                                   bool moneyColorBlack = false);
    // Characters of n's decimal text, the minus sign included.
    static int Digits(int64_t n);
};
