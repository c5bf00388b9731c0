// Rules on the authored economy that would otherwise break play quietly:
// a missing default set, items that could never be bought or used, crates
// without their weapon line, rank and league lists that run short.
#include <climits>
#include <map>
#include <set>

#include "engine/content/checks.h"
#include "engine/content/templates.h"
#include "engine/scene/object.h"
#include "game/meta/meta.h"
#include "quenlo/quenlo.h"

namespace {

using engine::content::CheckReport;
using Enums::eUpgradeType;

// Indexed by kind, in the same order as lists and maxLevels in CheckSet. An id must be below its
// entry, so weapons may use 0 to 5 and the drone only 0.
constexpr int kSlots[] = {6, 3, 3, 1};  // weapons, secondary weapons, crew, drones

// Reports problems and carries on, so one run can list several faults of the same crate. A range
// of 0..0 passes, while 5..3 or -1..2 fails.
void CheckCrate(const cMetaCrate& crate, const std::string& where, CheckReport& report) {
    bool weapon = false;
    std::set<Enums::eCard> currencies;
    for (const auto& line : crate.m_Cards) {
        if (line.m_Type == Enums::eCard::WEAPON && line.m_Chance >= 1) weapon = true;
        if (line.m_Amount.x > line.m_Amount.y || line.m_Amount.x < 0)
            report.Fail(fmt::format("{}: a {} line has the range {}..{}", where, engine::EnumName(line.m_Type),
                                    line.m_Amount.x, line.m_Amount.y));
        const bool currency = line.m_Type == Enums::eCard::CASH || line.m_Type == Enums::eCard::GOLD ||
                              line.m_Type == Enums::eCard::SCRAP;
        // insert gives false in second when the type is already in the set, so a second CASH line
        // fails. Types other than the three currencies skip the insert and may repeat.
        if (currency && !currencies.insert(line.m_Type).second)
            report.Fail(fmt::format("{}: more than one {} line", where, engine::EnumName(line.m_Type)));
    }
    if (!weapon) report.Fail(fmt::format("{}: needs a WEAPON line of chance 1", where));
}

// Walks the four item lists by kind, where kind is at once the index into the local arrays and the
// eUpgradeType value the items must carry. Facts that span several items, such as shared unlock
// missions and crew order, are gathered on the way; the crew order is judged after the loop.
void CheckSet(const cMeta& meta, const cMetaABMeta& set, CheckReport& report) {
    const std::string name = set.AssetName();
    const bool droneSet = set.m_ABCohort == cABManager::eABs::DRONE;
    const auto drone = quenlo::Quenlo::GetItemOrDefault<RemoteData::DroneRemoteConfig>();
    // Unlock mission to the label of the first item found there. It lives outside the kind loop,
    // so a weapon and a crew member on the same mission clash too.
    std::map<int, std::string> unlocks;
    const std::vector<cMetaUpgrade>* lists[] = {&set.m_Weapons, &set.m_SecondaryWeapons, &set.m_CrewMembers,
                                                &set.m_Drones};
    const int maxLevels[] = {meta.m_MaxWeaponLevel, meta.m_MaxSeconadryWeaponLevel, meta.m_MaxCrewLevel,
                             meta.m_MaxDroneLevel};
    // INT_MAX stands for none seen. A set with only crew 0 passes the order test after the loop,
    // and a set without crew 0 fails it.
    int crew0 = INT_MAX, otherCrew = INT_MAX;
    for (int kind = 0; kind < 4; ++kind) {
        if (kind == 3 && !droneSet && !lists[3]->empty())
            report.Fail(name + ": only the DRONE set may list a drone (it would be announced but never usable)");
        // PrepareUpgradePrice works on a list it may change and the set is const, so the prices
        // are built on a copy. The loop below must read the copy, not the authored list, to see
        // them.
        std::vector<cMetaUpgrade> copy = *lists[kind];
        cMeta::PrepareUpgradePrice(copy, maxLevels[kind]);
        std::set<int> ids;
        for (const cMetaUpgrade& item : copy) {
            const std::string label = fmt::format("{} {} {}", name, engine::EnumName(item.m_Type), item.m_ItemId);
            if (item.m_Type != static_cast<eUpgradeType>(kind)) report.Fail(label + ": listed under another kind");
            // The range is tested first, so an id outside its slots is not recorded. The ids set
            // is made anew for each kind, which lets weapon 1 and crew 1 coexist.
            if (item.m_ItemId < 0 || item.m_ItemId >= kSlots[kind] || !ids.insert(item.m_ItemId).second)
                report.Fail(label + ": id outside its slots or used twice");
            if (item.m_Name.empty() || item.m_Icon.empty()) report.Fail(label + ": needs a name and an icon");
            if (item.m_CardsToNextLevel.empty()) report.Fail(label + ": empty card table");
            for (int cards : item.m_CardsToNextLevel)
                if (cards < 1) report.Fail(label + ": card table entries must be 1 or more");
            // Prices from 1 to 2147483646 pass. INT_MAX itself is refused along with zero and
            // negative values.
            for (int price : item.m_PricePerLevel)
                if (price <= 0 || price == INT_MAX) report.Fail(label + ": a price is not between 1 and 2^31");
            // Slot 0 of weapons and of secondary weapons. Both unlock at 0, so they must stay out
            // of the unlocks map or they would clash with each other. Crew 0 and the drone are not
            // starting items.
            const bool starting = item.m_ItemId == 0 && kind <= 1;
            // The mission comparisons below use the boss-level numbers. The drone's comes from the
            // remote record, the same source GetUnlockAtLevel reads for it.
            const int level = kind == 3 ? drone.unlockFromLevelBoss : item.m_UnlockAtLevel_BossLevelsAB;
            if (starting && (item.m_UnlockAtLevel != 0 || item.m_UnlockAtLevel_BossLevelsAB != 0))
                report.Fail(label + ": the starting item unlocks at 0");
            if (!starting) {
                // emplace keeps the earlier entry when the mission is taken, so unlocks[level]
                // names the other item. With crew 1 and weapon 3 both at 7, the later one is
                // reported against the first.
                if (!unlocks.emplace(level, label).second)
                    report.Fail(label + ": unlocks at the same mission as " + unlocks[level]);
                if (level == set.m_ArmoryUnlocked_BossLevelsAB)
                    report.Fail(label + ": unlocks at the first crate's mission");
            }
            // The condition on the left picks which variable is written and the one on the right
            // reads the same one. Crew 0 at 5, crew 1 at 9 and crew 2 at 12 leave crew0 at 5 and
            // otherCrew at 9.
            if (kind == 2)
                (item.m_ItemId == 0 ? crew0 : otherCrew) = std::min(item.m_ItemId == 0 ? crew0 : otherCrew, level);
            if (kind == 3 && level < set.m_ArmoryUnlocked_BossLevelsAB)
                report.Fail(label + ": the drone unlocks before the armory opens");
        }
    }
    if (crew0 >= otherCrew) report.Fail(name + ": crew 0 must unlock before the other crew");
    if (set.m_ShopUnlockLevel > set.m_ArmoryUnlocked ||
        set.m_ShopUnlockLevel_BossLevelsAB > set.m_ArmoryUnlocked_BossLevelsAB)
        report.Fail(name + ": the shop opens after the armory");
    // The field defaults to 0, so a set has to author a value to pass.
    if (set.m_MinWeighting <= 0) report.Fail(name + ": m_MinWeighting must be above 0");
    std::set<Enums::eCrate> kinds;
    for (const cMetaCrate& crate : set.m_Crates) {
        kinds.insert(crate.m_Type);
        CheckCrate(crate, fmt::format("{} crate {}", name, engine::EnumName(crate.m_Type)), report);
    }
    // Walks the enum by number, so it relies on the crate types running without gaps from 0 to
    // LEVEL_COMPLETE_V2. A type added after that one is not demanded until this bound moves.
    for (int kind = 0; kind <= static_cast<int>(Enums::eCrate::LEVEL_COMPLETE_V2); ++kind)
        if (!kinds.count(static_cast<Enums::eCrate>(kind)))
            report.Fail(fmt::format("{}: no {} crate", name, engine::EnumName(static_cast<Enums::eCrate>(kind))));
}

void CheckMeta(const cMeta& meta, CheckReport& report) {
    if (meta.m_MaxWeaponLevel < 1 || meta.m_MaxSeconadryWeaponLevel < 1 || meta.m_MaxCrewLevel < 1 ||
        meta.m_MaxDroneLevel < 1)
        report.Fail("meta: every maximum level must be 1 or more");
    bool fallback = false;
    for (const auto& set : meta.m_Data) {
        // An empty entry is reported and skipped, because the lines below dereference it.
        if (!set) {
            report.Fail("meta: an empty data set entry");
            continue;
        }
        fallback |= set->m_ABCohort == cABManager::eABs::EXPENSIVE_META;
        CheckSet(meta, *set, report);
    }
    if (!fallback) report.Fail("meta: no EXPENSIVE_META data set, the one every unmatched player gets");

    const cSettingsExperienceSystem& exp = meta.m_ExpSystem;
    // One rank for five levels, rounded down: 50 levels need 10 names and 10 icons, and so do 54.
    // Longer lists pass, unlike the league lists below, which must match in length exactly.
    const size_t ranksNeeded = size_t(exp.m_ExpLevelsCount / 5);
    if (exp.m_ExpRanks.size() < ranksNeeded || exp.m_RankIcons.size() < ranksNeeded)
        report.Fail(fmt::format("meta: the experience system needs {} rank names and icons", ranksNeeded));
    for (const cMetaCrate* crate :
         {&exp.m_ExpCrate, &exp.m_DioramaStandardCrate, &exp.m_DioramaLongCrate, &exp.m_DioramaFastCrate})
        CheckCrate(*crate, "meta: an experience crate", report);

    const cSettingsLeagueSystem& league = meta.m_LeagueSystem;
    const size_t leagues = league.m_ExpRanks.size();
    if (leagues == 0 || league.m_RankIcons.size() != leagues || league.m_PlayerNames.size() != leagues)
        report.Fail("meta: the leagues need as many icons and name lists as league names, at least one");
    if (leagues >= 23) report.Fail("meta: 23 or more leagues overflow the required XP");
    // With 20 players in a league, each list needs at least 19 names. The size is cast to int so
    // that the comparison stays signed even if the player count were 0.
    for (const auto& names : league.m_PlayerNames)
        if (!names || static_cast<int>(names->m_Names.size()) < league.m_PlayerPerLeague - 1)
            report.Fail(fmt::format("meta: a league name list needs {} names", league.m_PlayerPerLeague - 1));
    for (const cMetaCrate* crate : {&league.m_LeagueCrate, &league.m_DioramaStandardCrate, &league.m_DioramaLongCrate,
                                    &league.m_DioramaFastCrate})
        CheckCrate(*crate, "meta: a league crate", report);
}

// The constant exists for its initialiser, which registers the rule when the program's static
// objects are set up. The lambda runs later and reads the template's prototype, so no live scene
// component is needed.
[[maybe_unused]] const bool kRule = engine::content::AddCheck("meta", [](CheckReport& report) {
    engine::Object* prototype = engine::TemplatePrototype("meta/meta");
    const cMeta* meta = prototype ? prototype->GetComponent<cMeta>() : nullptr;
    if (!meta) {
        report.Fail("meta: the template meta/meta with cMeta is missing");
        return;
    }
    CheckMeta(*meta, report);
});

}  // namespace
