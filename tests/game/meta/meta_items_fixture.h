// The meta fixture with a data set of a few unlocked items and the crates
// a test asks for, on the default cohort.
#pragma once

#include <string>

#include "game/meta/meta_fixture.h"
#include "support/content_root.h"

class MetaItemsFixture : public MetaFixture {
protected:
    // Two weapons and one secondary weapon, open from the first mission; the
    // third weapon unlocks at mission 3.
    cMeta& StartMeta(std::vector<cMetaCrate> crates = {}, float minWeighting = 1) {
        StartAB();
        auto set = Set("set", cABManager::eABs::EXPENSIVE_META);
        set->m_Weapons = {Item(Enums::eUpgradeType::WEAPON, 0, 0), Item(Enums::eUpgradeType::WEAPON, 1, 0),
                          Item(Enums::eUpgradeType::WEAPON, 2, 3)};
        set->m_SecondaryWeapons = {Item(Enums::eUpgradeType::SECONDARY_WEAPON, 0, 0)};
        set->m_Crates = std::move(crates);
        set->m_MinWeighting = minWeighting;
        set->m_ArmoryUnlocked = set->m_ArmoryUnlocked_BossLevelsAB = 0;
        set->m_LevelCompleteV2Crate = set->m_LevelCompleteV2Crate_BossLevelsAB = 1000;
        cMeta& meta = MakeMeta({set});
        meta.InitialiseData();
        return meta;
    }

    static cMetaCrate Crate(Enums::eCrate type, std::vector<cMetaCardDefinition> cards) {
        cMetaCrate crate;
        crate.m_Type = type;
        crate.m_PriceCurrency = Enums::eCurrency::GOLD;
        crate.m_PriceAmount = 50;
        crate.m_Cards = std::move(cards);
        return crate;
    }
    static cMetaCardDefinition Card(Enums::eCard type, int low, int high, float chance = 1) {
        cMetaCardDefinition card;
        card.m_Type = type;
        card.m_Amount = {low, high};
        card.m_Chance = chance;
        return card;
    }

    int Cards(Enums::eUpgradeType type, int id) { return Core::SaveDataManager->GetUpgradeCards(type, id); }
};

// The same, reading the meta pages' prefabs and sprites from the test data
// set instead of the game's content.
class MetaPagesFixture : public MetaItemsFixture {
private:
    ScopedContentRoot m_Content{"game_meta"};
};
