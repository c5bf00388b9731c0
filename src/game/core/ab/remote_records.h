// The remote records the A/B set and the ads entry points are built from.
// Field names are the keys of the remote file; a key the file leaves out
// keeps the default here.
#pragma once

#include <string_view>

#include "engine/content/fields.h"

namespace RemoteData {

struct ABConfig {
    static constexpr std::string_view kRecordName = "ABConfig";
    bool harderDifficulty = false, stageVariety = false, bossLevels = false, ammoLimit = false,
         slowmo_and_destruction = false, metaArmoryAndShop = false, boosLevelsRevive = false, tapTimingRV = false,
         xpPromotionSystem = false, splitPaths = false, FSAfterResults = false, lateGameDifficulty = false,
         leagueSystem = false, lightNarrative = false, counterControl = false, alternativeProgression = false,
         androidSpecialBullets = false, counterControl16 = false, counterControl17 = false, dioramaStandard = false,
         dioramaLong = false, dioramaFast = false;
    static void Describe(engine::Fields<ABConfig>& fields);
};

struct MetaConfig {
    static constexpr std::string_view kRecordName = "MetaConfig";
    bool expensiveMeta = false, equipUnlockFrequency = false, performanceBasedCrates = false, grindyMeta = false;
    static void Describe(engine::Fields<MetaConfig>& fields);
};

struct DroneRemoteConfig {
    static constexpr std::string_view kRecordName = "DroneRemoteConfig";
    bool isEnabled = false;
    int unlockFromLevel = 24;
    int unlockFromLevelBoss = 30;
    int equipMode = 0;  // 0 by a rewarded video, 1 for gold
    int hardCurrencyUnlockPrice = 99;
    int EquipUnlockMode() const { return equipMode; }
    static void Describe(engine::Fields<DroneRemoteConfig>& fields);
};

struct AdsConfig {
    static constexpr std::string_view kRecordName = "AdsConfig";
    int noAdsUntilLevel = 3;
    bool intersititalAfterResults = false;
    static void Describe(engine::Fields<AdsConfig>& fields);
};

}  // namespace RemoteData
