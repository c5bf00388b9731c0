/*
 * Turns the remote records into the set of tests that are on, then answers questions about it.
 * InitialiseData puts each switch through Add, which keeps a set for lookups and a list for the
 * order. ABActive and the two scene components ask through Core::ABManager, which OnCreate fills.
 * The components look once, in their own OnCreate, so a test switched on later does not change
 * their objects.
 */
#include "game/core/ab/ab_manager.h"

#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/save/save_data_manager.h"
#include "quenlo/quenlo.h"

ENGINE_REGISTER_COMPONENT(cABManager)
ENGINE_REGISTER_COMPONENT(cABEnableDisable)
ENGINE_REGISTER_COMPONENT(cABTurnOff)

void cABManager::OnCreate() { Core::ABManager = this; }

// The insert tells whether the test is new, so one switched on by its flag and again by the saves
// rule is listed once.
void cABManager::Add(eABs ab) {
    if (m_ActiveAbsRef.insert(ab).second) m_PyletABs.push_back(ab);
}

void cABManager::InitialiseData(bool headshotEventEnabled) {
    using enum eABs;
    auto ab = quenlo::Quenlo::GetItemOrDefault<RemoteData::ABConfig>();
    const std::pair<bool, eABs> flags[] = {
        {ab.harderDifficulty, HARDER_DIFFICULTY},
        {ab.stageVariety, STAGE_VARIETY},
        {ab.bossLevels, BOSS_LEVELS},
        {ab.ammoLimit, AMMO_LIMIT},
        {ab.slowmo_and_destruction, SLOWMO_AND_DESTRUCTION},
        {ab.boosLevelsRevive, BOSS_LEVELS_REVIVE},
        {ab.tapTimingRV, TAP_TIMING_RV},
        {ab.xpPromotionSystem, XP_PROMOTION_SYSTEM},
        {ab.splitPaths, SPLIT_PATHS},
        {ab.FSAfterResults, FS_AFTER_RESUTS},
        {ab.lateGameDifficulty, LATE_GAME_DIFFICULTY},
        {ab.leagueSystem, LEAGUE_SYSTEM},
        {ab.lightNarrative, LIGHT_NARRATIVE},
        {ab.counterControl, COUNTER_CONTROL_1_5},
        {ab.alternativeProgression, ALTERNATIVE_PROGRESSION},
        {ab.androidSpecialBullets, ANDROID_SPECIAL_BULLETS},
        {ab.counterControl16, COUNTER_CONTROL_1_6},
        {ab.dioramaStandard, DIORAMA_STANDARD},
        {ab.dioramaLong, DIORAMA_LONG},
        {ab.dioramaFast, DIORAMA_FAST},
        {ab.counterControl17, COUNTER_CONTROL_1_7},
    };
    for (auto [on, test] : flags)
        if (on) Add(test);

    auto meta = quenlo::Quenlo::GetItemOrDefault<RemoteData::MetaConfig>();
    if (meta.expensiveMeta) Add(EXPENSIVE_META);
    if (meta.equipUnlockFrequency) Add(EQUIP_UNLOCK_FREQUENCY);
    if (meta.performanceBasedCrates) Add(PERFORMANCE_BASED_CRATES);
    if (meta.grindyMeta) Add(GRINDY_META);
    if (quenlo::Quenlo::GetItemOrDefault<RemoteData::DroneRemoteConfig>().isEnabled) Add(DRONE);
    if (headshotEventEnabled) Add(HEADSHOT_EVENT);

    m_AdsConfig = quenlo::Quenlo::GetItemOrDefault<RemoteData::AdsConfig>();
    // Has to follow the copy above, which would overwrite it. The test can turn the setting on but
    // not off.
    if (IsABActive(FS_AFTER_RESUTS)) m_AdsConfig.intersititalAfterResults = true;

    SaveData::cSaveDataManager* saves = Core::SaveDataManager.Get();
    // Without saves, without their mark or with the 1_5 control on, the set stays as the records
    // made it. The 1_6 control still gets the next two tests, but not LIGHT_NARRATIVE from here.
    if (!saves || !saves->SaveData().m_UseValidatedABs || IsABActive(COUNTER_CONTROL_1_5)) return;
    Add(BOSS_LEVELS_REVIVE);
    Add(LEAGUE_SYSTEM);
    if (!IsABActive(COUNTER_CONTROL_1_6)) Add(LIGHT_NARRATIVE);
}

bool ABActive(cABManager::eABs ab) {
    const cABManager* manager = Core::ABManager.Get();
    return manager && manager->IsABActive(ab);
}

bool cABManager::IsDioramaPresent() const {
    return IsABActive(eABs::DIORAMA_STANDARD) || IsABActive(eABs::DIORAMA_LONG) || IsABActive(eABs::DIORAMA_FAST);
}

// With tests 4 and 12 switched on in that order the text is " [*4 & 12]"; with none it is " [*]".
std::string cABManager::GetActiveABsNumeric() const {
    std::string text = " [*";
    for (size_t i = 0; i < m_PyletABs.size(); ++i) text += (i ? " & " : "") + std::to_string(int(m_PyletABs[i]));
    return text + "]";
}

std::string cABManager::GetActiveABsText() const {
    std::string text = " [*";
    for (size_t i = 0; i < m_PyletABs.size(); ++i)
        text += (i ? " & " : "") + std::string(engine::EnumName(m_PyletABs[i]));
    return text + "]";
}

void cABEnableDisable::Describe(engine::Fields<cABEnableDisable>& fields) {
    fields.Add("AB", &cABEnableDisable::AB);
    fields.Add("Enable", &cABEnableDisable::Enable);
}

void cABEnableDisable::OnCreate() {
    cABManager* manager = Core::ABManager.Get();
    bool on = manager && manager->IsABActive(AB);
    // Without a manager the test counts as off: Enable = false then leaves the object active and
    // Enable = true hides it.
    GetObject().SetActive(on == Enable);
}

void cABTurnOff::Describe(engine::Fields<cABTurnOff>& fields) {
    fields.Add("ab", &cABTurnOff::ab);
    fields.Add("exists", &cABTurnOff::exists);
}

void cABTurnOff::OnCreate() {
    cABManager* manager = Core::ABManager.Get();
    bool on = manager && manager->IsABActive(ab);
    // Without a manager, exists = false hides the object. Unlike cABEnableDisable, this never
    // switches an object on.
    if (on == exists) GetObject().SetActive(false);
}
