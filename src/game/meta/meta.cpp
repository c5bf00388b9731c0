/*
 * Holds the economy data behind weapons, crew, drones and crates, and answers lookups on it.
 * InitialiseData picks one data set by A/B cohort, keeps it in m_DataUsed and fills its price
 * tables; upgrade lookups before that find no list and return null. The lookups hand out pointers
 * into the chosen set, not copies, so a change made through one is seen by all later callers. The
 * experience and league crates come from their own systems and do not depend on the chosen set.
 */
#include "game/meta/meta.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/content/templates.h"
#include "game/core/ab/ab_manager.h"
#include "game/core/core.h"

ENGINE_REGISTER_COMPONENT(cMeta)

using Enums::eCrate;
using Enums::eUpgradeType;

void cMeta::Describe(engine::Fields<cMeta>& fields) {
    fields.Add("m_MaxWeaponLevel", &cMeta::m_MaxWeaponLevel);
    fields.Add("m_MaxSeconadryWeaponLevel", &cMeta::m_MaxSeconadryWeaponLevel);
    fields.Add("m_MaxCrewLevel", &cMeta::m_MaxCrewLevel);
    fields.Add("m_MaxDroneLevel", &cMeta::m_MaxDroneLevel);
    fields.Add("m_ExpSystem", &cMeta::m_ExpSystem);
    fields.Add("m_LeagueSystem", &cMeta::m_LeagueSystem);
    fields.Add("m_Data", &cMeta::m_Data);
}

void cMeta::OnCreate() { Core::Meta = this; }

// Picks the set whose cohort is active; if several are, the last in m_Data wins. EXPENSIVE_META is
// held back as the fallback whether or not its cohort is active, and META_ARMORY_AND_SHOP sets are
// never used.
void cMeta::InitialiseData() {
    std::shared_ptr<cABMeta> fallback;
    std::shared_ptr<cABMeta> chosen;
    for (const auto& entry : m_Data) {
        if (!entry) continue;
        const cABManager::eABs cohort = entry->m_ABCohort;
        if (cohort == cABManager::eABs::META_ARMORY_AND_SHOP) continue;
        if (cohort == cABManager::eABs::EXPENSIVE_META) {
            fallback = entry.Shared();
            continue;
        }
        if (ABActive(cohort)) chosen = entry.Shared();
    }
    if (!chosen) chosen = fallback;
    if (!chosen) {
        // Content checks refuse a meta without an EXPENSIVE_META set; should
        // one slip through, any set at all keeps the economy answering.
        for (const auto& entry : m_Data)
            if (entry && entry->m_ABCohort != cABManager::eABs::META_ARMORY_AND_SHOP) chosen = entry.Shared();
        if (!chosen) chosen = std::make_shared<cABMeta>();
        engine::log::Error("Meta has no EXPENSIVE_META data set; using {}", chosen->m_Name);
    }
    m_DataUsed = chosen;
    engine::log::Info("AB META USED: {} ({})", m_DataUsed->m_Name, engine::EnumName(m_DataUsed->m_ABCohort));

    // The prices are written into the shared set itself. Running this again is harmless to them,
    // as each table is rebuilt from the base price.
    PrepareUpgradePrice(m_DataUsed->m_Weapons, m_MaxWeaponLevel);
    PrepareUpgradePrice(m_DataUsed->m_SecondaryWeapons, m_MaxSeconadryWeaponLevel);
    PrepareUpgradePrice(m_DataUsed->m_CrewMembers, m_MaxCrewLevel);
    PrepareUpgradePrice(m_DataUsed->m_Drones, m_MaxDroneLevel);
}

// Entry 0 is the base price, and each later entry adds the one before it times m_PriceIncrease,
// rounded up. A base of 100 with an increase of 0.5 gives 100, 150, 225, 338, the last step being
// 112.5 raised to 113. A maxLevel of zero or less leaves the table empty.
void cMeta::PrepareUpgradePrice(std::vector<cUpgrade>& upgradesList, int maxLevel) {
    for (cUpgrade& upgrade : upgradesList) {
        upgrade.m_PricePerLevel.assign(size_t(std::max(maxLevel, 0)), 0);
        if (maxLevel < 1) continue;
        upgrade.m_PricePerLevel[0] = upgrade.m_BasePrice;
        for (int j = 0; j + 1 < maxLevel; ++j) {
            const int price = upgrade.m_PricePerLevel[size_t(j)];
            const float product = upgrade.m_PriceIncrease * static_cast<float>(price);
            const float step = std::ceil(product);
            // A price that runs past int stays at the largest int: never
            // affordable, and never wrapped round to a negative price.
            int64_t next = INT_MAX;
            // The range check comes before the cast, since converting a float that does not fit is
            // undefined. The sum is made in 64 bits: 2000000000 with an increase of 0.5 reaches
            // 3000000000 and is then cut to 2147483647.
            if (std::isfinite(step) && step < 2147483648.0f && step >= -2147483648.0f)
                next = std::clamp<int64_t>(int64_t{price} + static_cast<int64_t>(step), 0, INT_MAX);
            upgrade.m_PricePerLevel[size_t(j + 1)] = static_cast<int>(next);
        }
    }
}

// The pointer leads into m_DataUsed and stays good only as long as that set and its list do.
// Callers have to handle null, returned for an unlisted type or before a set is chosen.
std::vector<cMeta::cUpgrade>* cMeta::GetUpgradesList(eUpgradeType type) const {
    if (m_DataUsed) {
        switch (type) {
            case eUpgradeType::WEAPON:
                return &m_DataUsed->m_Weapons;
            case eUpgradeType::SECONDARY_WEAPON:
                return &m_DataUsed->m_SecondaryWeapons;
            case eUpgradeType::CREW_MEMBER:
                return &m_DataUsed->m_CrewMembers;
            case eUpgradeType::DRONE:
                return &m_DataUsed->m_Drones;
            default:
                break;
        }
    }
    engine::log::Info("UNABLE TO GET UPGRADES LIST FOR {}", engine::EnumName(type));
    return nullptr;
}

cMeta::cUpgrade* cMeta::TryGetUpgradeData(eUpgradeType type, int itemId) const {
    std::vector<cUpgrade>* list = GetUpgradesList(type);
    if (!list) {
        engine::log::Error("Unable to get upgrade data for {}", engine::EnumName(type));
        return nullptr;
    }
    // With duplicate ids the first entry wins.
    for (cUpgrade& upgrade : *list)
        if (upgrade.m_ItemId == itemId) return &upgrade;
    // A missing drone is expected while the DRONE test is off, so that case returns null without
    // logging an error.
    if (type == eUpgradeType::DRONE && !ABActive(cABManager::eABs::DRONE)) return nullptr;
    engine::log::Error("Unable to find upgrade on the list! {}, id: {}", engine::EnumName(type), itemId);
    return nullptr;
}

// These are the same limits that size the price tables, so a valid index into m_PricePerLevel runs
// from 0 to this value minus one.
int cMeta::GetUpgradeMaxLevel(eUpgradeType type) const {
    switch (type) {
        case eUpgradeType::WEAPON:
            return m_MaxWeaponLevel;
        case eUpgradeType::SECONDARY_WEAPON:
            return m_MaxSeconadryWeaponLevel;
        case eUpgradeType::CREW_MEMBER:
            return m_MaxCrewLevel;
        case eUpgradeType::DRONE:
            return m_MaxDroneLevel;
        default:
            break;
    }
    engine::log::Info("UNABLE TO GET UPGRADE MAX LEVEL FOR {}", engine::EnumName(type));
    return 0;
}

// The counts are fixed here and not read from the data set, so adding an item to a list does not
// change them.
int cMeta::GetUpgradesCount(eUpgradeType type) const {
    switch (type) {
        case eUpgradeType::WEAPON:
            return 6;
        case eUpgradeType::SECONDARY_WEAPON:
            return 3;
        case eUpgradeType::CREW_MEMBER:
            return 3;
        case eUpgradeType::DRONE:
            return 1;
        default:
            break;
    }
    engine::log::Error("Unable to get upgrade count for {}", engine::EnumName(type));
    return 0;
}

namespace {

// Serves both the experience and the league system, which name their three diorama crates alike.
// The first active test in this order wins, and with none active the plain crate is used. The
// result points into the object passed in, so it must not be a temporary.
template <typename Settings>
const cMetaCrate* DioramaCrate(const Settings& settings, const cMetaCrate& plain) {
    if (ABActive(cABManager::eABs::DIORAMA_STANDARD)) return &settings.m_DioramaStandardCrate;
    if (ABActive(cABManager::eABs::DIORAMA_LONG)) return &settings.m_DioramaLongCrate;
    if (ABActive(cABManager::eABs::DIORAMA_FAST)) return &settings.m_DioramaFastCrate;
    return &plain;
}

}  // namespace

const cMeta::cCrate* cMeta::GetCrate(eCrate type) const {
    // These two types are answered before m_DataUsed is looked at, so an entry for them in its
    // crate list would have no effect.
    if (type == eCrate::EXPERIENCE_LEVEL) return DioramaCrate(m_ExpSystem, m_ExpSystem.m_ExpCrate);
    if (type == eCrate::LEAGUE_CRATE) return DioramaCrate(m_LeagueSystem, m_LeagueSystem.m_LeagueCrate);
    if (m_DataUsed)
        for (const cCrate& crate : m_DataUsed->m_Crates)
            if (crate.m_Type == type) return &crate;
    engine::log::Error("Unable to get crate {}", engine::EnumName(type));
    return nullptr;
}
