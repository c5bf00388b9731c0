/*
 * Lists the fields of each remote record, pairing the key used in the remote file with the member
 * it fills. The remote switches check walks the same lists, so a bool added here also needs a
 * cohort file that turns it on. A member left out of its list cannot be set from the remote file.
 */
#include "game/core/ab/remote_records.h"

namespace RemoteData {

// The strings must match the remote file letter for letter, slowmo_and_destruction included; a key
// that does not match leaves its flag false.
void ABConfig::Describe(engine::Fields<ABConfig>& fields) {
    using R = ABConfig;
    fields.Add("harderDifficulty", &R::harderDifficulty);
    fields.Add("stageVariety", &R::stageVariety);
    fields.Add("bossLevels", &R::bossLevels);
    fields.Add("ammoLimit", &R::ammoLimit);
    fields.Add("slowmo_and_destruction", &R::slowmo_and_destruction);
    fields.Add("metaArmoryAndShop", &R::metaArmoryAndShop);
    fields.Add("boosLevelsRevive", &R::boosLevelsRevive);
    fields.Add("tapTimingRV", &R::tapTimingRV);
    fields.Add("xpPromotionSystem", &R::xpPromotionSystem);
    fields.Add("splitPaths", &R::splitPaths);
    fields.Add("FSAfterResults", &R::FSAfterResults);
    fields.Add("lateGameDifficulty", &R::lateGameDifficulty);
    fields.Add("leagueSystem", &R::leagueSystem);
    fields.Add("lightNarrative", &R::lightNarrative);
    // Switches on COUNTER_CONTROL_1_5, which stops cABManager from adding tests for marked saves.
    fields.Add("counterControl", &R::counterControl);
    fields.Add("alternativeProgression", &R::alternativeProgression);
    fields.Add("androidSpecialBullets", &R::androidSpecialBullets);
    fields.Add("counterControl16", &R::counterControl16);
    fields.Add("counterControl17", &R::counterControl17);
    fields.Add("dioramaStandard", &R::dioramaStandard);
    fields.Add("dioramaLong", &R::dioramaLong);
    fields.Add("dioramaFast", &R::dioramaFast);
}

void MetaConfig::Describe(engine::Fields<MetaConfig>& fields) {
    fields.Add("expensiveMeta", &MetaConfig::expensiveMeta);
    fields.Add("equipUnlockFrequency", &MetaConfig::equipUnlockFrequency);
    fields.Add("performanceBasedCrates", &MetaConfig::performanceBasedCrates);
    fields.Add("grindyMeta", &MetaConfig::grindyMeta);
}

void DroneRemoteConfig::Describe(engine::Fields<DroneRemoteConfig>& fields) {
    // The only bool of this record, so the only field a cohort file has to turn on.
    fields.Add("isEnabled", &DroneRemoteConfig::isEnabled);
    fields.Add("unlockFromLevel", &DroneRemoteConfig::unlockFromLevel);
    fields.Add("unlockFromLevelBoss", &DroneRemoteConfig::unlockFromLevelBoss);
    fields.Add("equipMode", &DroneRemoteConfig::equipMode);
    fields.Add("hardCurrencyUnlockPrice", &DroneRemoteConfig::hardCurrencyUnlockPrice);
}

void AdsConfig::Describe(engine::Fields<AdsConfig>& fields) {
    // With the default of 3, mission index 2 skips the interstitial and index 3 is the first to
    // ask for one.
    fields.Add("noAdsUntilLevel", &AdsConfig::noAdsUntilLevel);
    fields.Add("intersititalAfterResults", &AdsConfig::intersititalAfterResults);
}

}  // namespace RemoteData
