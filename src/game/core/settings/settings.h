// The tuning hub: one component in the main scene holding the game's tuning
// values, with the getters that pick between variants by A/B test, level
// type and save data. Every subsystem reads it through Core::Settings. The
// values here are only defaults; content/scenes/MainScene.json authors them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/content/assets.h"
#include "engine/scene/component.h"
#include "game/common/curve_field.h"
#include "game/common/incremental_upgrade.h"
#include "game/common/special_wave_type.h"
#include "game/common/zone.h"
#include "game/meta/equipment/equip_data.h"

// The initialisers below also act as a live fallback: cGameStats builds a plain cSettings when
// Core::Settings is null and computes with it. A default therefore has to be usable on its own,
// above all one that serves as a divisor.
class cSettings : public engine::Component {
    ENGINE_COMPONENT(cSettings)
public:
    ENGINE_NESTED_ENUM(eEquipMode, NONE = -1, RV = 0, HARD_CURRENCY = 1)

    // The scrap and diorama values of one diorama test.
    struct cDioramaVariant {
        std::string m_EditorOnlyName = "Standard";
        int m_DioramaUnlockLevel = 10;
        int m_FirstDioramaCost = 3000;
        int m_DioramaBaseCost = 10000;
        float m_DioramaCostIncrease = 0.1f;
        engine::IVec2 m_LevelFailScrap{20, 40};
        engine::IVec2 m_ScrapPerLevelBase{400, 400};
        int m_FirstCrateScrap = 2750;
        float m_ScrapBoostPerDiorama = 0.005f;
        float m_DioramaCompleteRVThreshold = 0.75f;
        float m_ScrapIconChance = 0.4f;
        static void Describe(engine::Fields<cDioramaVariant>& fields);
    };

    // The two zones the narrative page offers for a chapter (1-based).
    struct sLightNarrativeZoneOptions {
        // The default 0 lies outside the 1-based chapter numbers, so an entry whose chapter is not
        // authored names no chapter.
        int ChapterNumber = 0;
        Enums::eZone Zone01 = Enums::eZone::SAND;
        bool Zone01Night = false;
        Enums::eZone Zone02 = Enums::eZone::SAND;
        bool Zone02Night = false;
        static void Describe(engine::Fields<sLightNarrativeZoneOptions>& fields);
    };

    static void Describe(engine::Fields<cSettings>& fields);

    int GetLevelsPerChapter() const;
    float GetLevelCompleteDelay() const;
    void UpgradeForAds(Enums::eIncrementalUpgrade type);
    int GetUpgradeCost(Enums::eIncrementalUpgrade type) const;
    // Ignores its argument and answers 0 for any upgrade; the unlock levels stored further down,
    // such as m_HelperDroneUnlockAtLevel, play no part in it.
    int GetUpgradeUnlockLevel(Enums::eIncrementalUpgrade) const { return 0; }
    float GetUpgradeDamageMultiplier() const;
    float GetHelperUpgradeDamageMultiplier(Enums::eIncrementalUpgrade upgrade) const;
    float GetDifficultyMultiplier() const;
    const cDioramaVariant& GetDioramaData() const;
    bool IsDioramaUnlocked() const;
    int GetDioramaBuildCost(int dioramaLevel) const;
    int GetScrapPerMission(int dioramaLevel, bool missionComplete) const;
    int ApplyScrapMultiplier(int scrap) const;
    int GetLightNarrativeStartChapter() const;
    // The ammunition limit of the level about to be played.
    int GetAmmoLimit() const;
    // Ahead of the player on the ground, m_PickupDistance away (three times as far in SNIPER levels).
    engine::Vec3 GetPickupSpawnPosition() const;
    void ProcessRemoteConfig() {}  // remote values are read once, at start-up

    // Development switches: authored, read by nothing.
    bool resetDroneAdUnlock = false;
    bool overrideDroneEquipMode = false;
    eEquipMode droneEquipModeOverride = eEquipMode::RV;
    bool useHeadshotEventServerConfig = false;
    bool overrideHeadshotEventTimestamp = false;
    int64_t headshotEventTimestamp = 0;
    bool resetHeadshotEvent = false;
    int headshotPlayerCached = 0;
    bool m_OverrideDifficultyLevel = false;
    int m_DifficultyLevelOverride = -1;
    bool m_EnableDebugText = false;
    bool m_overrideLanguage = false;
    std::string m_overrideLanguageCode;

    // Aiming, health and scope.
    engine::Vec2 m_InputSensitivity{80, 80};
    engine::Vec2 m_SniperInputSensitivity{60, 65};
    // In the limit pairs x holds the low end and y the high end. The X or Y closing the field name
    // is the aiming axis, not the vector component.
    engine::Vec2 m_AimingLimitsX{-45, 45};
    engine::Vec2 m_AimingLimitsY{-75, 40};
    engine::Vec2 m_HelicopterAimingLimitsX{-75, 75};
    engine::Vec2 m_HelicopterAimingLimitsY{-75, 75};
    engine::Vec2 m_ConvoyAimingLimitsX{-75, 75};
    engine::Vec2 m_ConvoyAimingLimitsY{-75, 75};
    int m_PlayerHP = 100;
    // With the defaults, refilling from 0 to 100 takes the 3 second delay plus 100 / 30, about 6.3
    // seconds in all, if no further hit comes in between.
    float m_HealthRegenPerSecond = 30;
    float m_HealthRegenDelay = 3;  // seconds after a hit
    float m_HealthWarningThreshold = 0.5f;
    float m_ScopeZoom = 1.75f;
    float m_ScopeZoomInSpeed = 30;
    float m_ScopeAlphaInSpeed = 2;
    float m_ScopeZoomOutSpeed = 30;
    float m_ScopeAlphaOutSpeed = 2;

    // Difficulty, normal set.
    int m_DefaultDifficultyLevel = 5;
    int m_DifficultyIncrease = 1;
    int m_DifficultyDecrease = 3;
    // Has no counterpart in the m_HarderDifficulty_ set, unlike the other level figures of this
    // group.
    int m_DifficultyMaxLevel = 10;
    int m_DifficultyReplaceStart = 11;
    int m_DifficultyRestLevel = 5;
    // The settings check samples this curve from 0 to 10 in steps of 0.5 and reports a sample that
    // is 0 or less, so keys must not let it dip to zero between them.
    engine::Curve m_DifficultyCurve;

    // Level structure and chances.
    int m_SplitPathsStartLevel = 3;
    // The settings check demands a value above 0, so this default is one the content has to
    // replace.
    float m_SplitPathsChanceIncrease = 0;
    int m_SplitPathHardDifficultyIncrease = 2;
    float m_SpecialWavesChanceIncrease = 0.25f;
    // Must hold at least one wave, no wave twice, and neither NONE nor COUNT. The empty default
    // does not meet that, so the list has to be authored.
    std::vector<Enums::eSpecialWaveType> m_SpecialWaveOrder;
    float m_ConvoyDestructionWinPercentage_OB = 0.5f;
    float m_ConvoyDestructionWinPercentage = 0.75f;

    // Offline earnings and coins.
    bool m_OfflineEarningsEnabled = false;
    int m_IncrementalOfflineEarnings_BaseCost = 100;
    float m_IncrementalOfflineEarnings_CostMultiplier = 1.07f;
    // Handed to cOfflineEarningsScreen::Earnings as the cap on paid hours. The hours kept in the
    // save are not cut to it.
    int m_OfflineEarningsMaxHours = 12;
    // The hourly rate is this base plus m_OfflineEarningsIncreaseCoins times the saved upgrade
    // level: 20 at level 0, 20 + 3 * 30 = 110 at level 3.
    int m_OfflineEarningsBaseCoins = 20;
    int m_OfflineEarningsIncreaseCoins = 30;
    // An amount equal to this already opens the offline-earnings page; a smaller one of at least 1
    // is credited straight away without a page. At 10, an amount of 10 waits for the claim and 9
    // is paid at once.
    int m_OfflineEarningsPoupupTrigger = 10;
    int m_LevelFailCoins = 50;
    engine::IVec2 m_LevelFinishCoins{350, 400};
    // Every piece of equipment by kind and rarity, for the tabbed armory.
    engine::DataRef<cEquipDBSO> m_EquipDB;

    // Incremental upgrades.
    int m_IncrementalDamage_BaseCost = 100;
    float m_IncrementalDamage_CostMultiplier = 1.07f;
    // ModifierLookup reads an array like this from the back: with three entries, counter 1 takes
    // m[2], counter 2 takes m[1], and 3 or more stays on m[0]. The bonus of the last upgrade
    // therefore goes first, and a new top step is inserted at the front. The single 1 here leaves
    // the result at 1 for any counter.
    std::vector<float> m_IncrementalDamageModifier{1};
    int m_MetaIncrementalDamage_BaseCost = 100;
    float m_MetaIncrementalDamage_CostMultiplier = 1.07f;
    // The settings check wants two or more entries, so the one-entry default is not enough for
    // authored content.
    std::vector<float> m_MetaIncrementalDamageModifier{1};
    int m_IncrementalHelperDrone_BaseCost = 100;
    float m_IncrementalHelperDrone_CostMultiplier = 1.07f;
    int m_HelperDroneUnlockAtLevel = 5;
    float m_HelperDroneFireRate = 2.5f;
    int m_HelperDroneDamage = 4;
    // Two equal entries make a single step under ModifierLookup: 1 at counter 0, then 3 from
    // counter 1 on.
    std::vector<float> m_IncrementalDroneModifier{3, 3};
    int m_IncrementalHelperRifle_BaseCost = 100;
    float m_IncrementalHelperRifle_CostMultiplier = 1.07f;
    int m_HelperRifleUnlockAtLevel = 2;
    float m_HelperRifleFireRate = 3;
    int m_HelperRifleDamage = 15;
    std::vector<float> m_IncrementalRifleModifier{1};
    int m_IncrementalHelperAntiAir_BaseCost = 100;
    float m_IncrementalHelperAntiAir_CostMultiplier = 1.07f;
    int m_HelperAntiAirUnlockAtLevel = 5;
    float m_HelperAntiAirFireRate = 2;
    int m_HelperAntiAirDamage = 3;
    std::vector<float> m_IncrementalAntiAirModifier{1};
    int m_IncrementalHelperExplosive_BaseCost = 100;
    float m_IncrementalHelperExplosive_CostMultiplier = 1.07f;
    int m_HelperExplosiveUnlockAtLevel = 7;
    float m_HelperExplosiveFireRate = 6;
    int m_HelperExplosiveDamage = 10;
    int m_HelperExplosiveExplosionSize = 8;

    // Pickups, late-game and harder-difficulty sets.
    engine::Vec2 m_PickupDistance{10, 15};
    engine::Vec2 m_PickupAngleOffset{5, 10};
    int m_GrenadesInBox = 6;
    engine::Vec2 m_GrenadeDamage{20, 50};
    int m_LateGameDifficulty_HPPickupHealAmount = 50;
    engine::Curve m_LateGameDifficulty_HPPickupSpawnChance;
    int m_LateGameDifficulty_ShooterMinLevel = 20;
    engine::Curve m_MaxShooterEnemiesCurve;
    engine::Curve m_LateGameDifficulty_ShooterSpawnChanceCurve;
    int m_HarderDifficulty_HPPickupHealAmount = 50;
    engine::Curve m_HarderDifficulty_HPPickupSpawnChance;
    int m_HarderDifficulty_DefaultDifficultyLevel = 5;
    int m_HarderDifficulty_DifficultyIncrease = 1;
    int m_HarderDifficulty_DifficultyDecrease = 3;
    int m_HarderDifficulty_DifficultyReplaceStart = 11;
    int m_HarderDifficulty_DifficultyRestLevel = 5;
    engine::Curve m_HarderDifficulty_DifficultyCurve;

    // Special bullets.
    int m_SpecialBulletsAvailableLevel = 2;
    int m_FastBulletsFireRateIncrease = 2;
    float m_FireDuration = 5;
    float m_FireDamage = 4;
    float m_ExplosiveBulletsFXSize = 3;
    float m_IceDuration = 5;
    float m_IceSlowdown = 0.5f;
    engine::Color m_IceColor{0, 0, 1, 1};
    float m_ElectricBulletRadius = 3;
    // The settings check reports an empty list, so keep at least one entry.
    std::vector<float> m_ElectricBulletTargets{1, 0.8f, 0.5f};
    float m_ElectricBulletDelay = 0.4f;
    float m_StageVariationChanceIncrease = 0.25f;

    // Ammunition, reload and ammunition limit.
    float m_ReloadTime = 1.25f;
    engine::Vec2 m_PerfectAreaSize{0.2f, 0.4f};
    int m_MaxAmmo = 40;
    int m_MaxAmmoPerfect = 60;
    int m_MaxAmmoGood = 50;
    int m_LowAmmoWarning = 10;
    float m_CashForBullet = 0.5f;
    float m_OutOfAmmoPopupDelay = 0.25f;
    int m_OutOfAmmoShots = 5;
    // Indexed by the zero-based mission index and returned as it stands, without rounding. Three
    // entries cover missions 0 to 2; later missions fall through to the curves. Level types with
    // their own pair below skip this list, even in the first missions.
    std::vector<int> m_AmmoLimitPerLevel;
    // Also used for AIR_FIGHT and BASE_ASSAULT. With 550 and 650 the outcome is 575, 600, 625 or
    // 650: a draw of 550 becomes 575, and a draw of 650 would become 675 but is held at 650.
    engine::IVec2 m_AmmoLimitHelicopter{550, 650};
    engine::IVec2 m_AmmoLimitSniper{550, 650};
    engine::IVec2 m_AmmoLimitConvoy{550, 650};
    // Evaluated at the saved difficulty level and cut to a whole number, then used as the low end
    // of the draw. It must not rise above m_AmmoLimitMax, which the settings check tests from 0 to
    // 10. The ends need not be multiples of 25: between 110 and 160 the results are 125, 150 and
    // the clamped 160.
    engine::Curve m_AmmoLimitMin;
    engine::Curve m_AmmoLimitMax;
    engine::IVec2 m_AmmoLimitCoins{200, 300};
    int m_AmmoLimitSpecialStage = 100;
    int m_AmmoLimitSpecialStagePlane = 100;
    float m_AmmoLimitLevelCompletedDelay = 5;
    float m_AmmoLimitCountUpDelay = 1;

    // Secondary attack.
    float m_SecondaryAttackFullCharge = 50;
    float m_SecondaryAttackKills = 1;
    float m_SecondaryAttackHeadshots = 1;
    float m_SecondaryAttackHit = 0.5f;
    int m_SecondaryAttackDamage = 20;
    int m_SecondaryAttackHitFXSize = 7;

    // Camera, kill shot and effects.
    float m_ShootingFOVZoom = 1.2f;
    float m_ShootingZoomInSpeed = 100;
    float m_ShootingZoomOutSpeed = 100;
    // The settings check expects this to be on in authored content, although the default is off.
    bool m_SlowMotionUsed = false;
    float m_CameraShakeStrength = 0.5f;

    // Light narrative and dioramas.
    int m_LightNarrativeStartChapter = 3;
    int m_AlternateProgression_LightNarrativeStartChapter = 3;
    int m_Diorama_LightNarrativeStartChapter = 3;
    std::vector<sLightNarrativeZoneOptions> m_LightNarrativeZoneOptions;
    std::vector<sLightNarrativeZoneOptions> m_AlternateProgression_LightNarrativeZoneOptions;
    std::vector<sLightNarrativeZoneOptions> m_Diorama_LightNarrativeZoneOptions;
    float m_LightNarrativeNightChance = 0;
    // The three variants start from the same member defaults, down to the name "Standard", so they
    // differ only where content gives them different values.
    cDioramaVariant m_DioramaStandard;
    cDioramaVariant m_DioramaLong;
    cDioramaVariant m_DioramaFast;

    // Presentation switches.
    bool m_ShowHand = false;
    bool m_RemoveUI = false;
    bool m_RemoveEnemyIndicators = false;
    bool m_TracerBullets = false;
    bool m_ScopeOnKeyboard = false;
    bool m_OnlyShootWhenScoped = false;

    // Flow.
    int m_LevelsPerChapter = 4;
    float m_ReviveTimer = 4;
    float m_LevelCompletedDelay = 3;
    float m_LevelFailedDelay = 4;
    float m_ResultsCameraDelay = 1.5f;
    bool m_DecalsEnabled = true;

private:
    void OnCreate() override;
    void OnStart() override;
};

// The bonus for counter c from modifier array m: 1 when c <= 0 or m is
// empty, else m[L - min(c, L)].
float ModifierLookup(const std::vector<float>& modifier, int counter);
