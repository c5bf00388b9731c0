// The roll of one crate: currency slots are granted at once; the card
// definitions become a fixed budget of upgrade cards that is spread over the
// player's unlocked items, every card credited before anything is shown.
#include <algorithm>
#include <cfloat>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "game/core/core.h"
#include "game/core/random/vector_extensions.h"
#include "game/core/random/weighted_value.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/settings/settings.h"
#include "game/meta/crates/crate_card.h"
#include "game/meta/crates/loot_box_screen.h"
#include "game/meta/crates/lootbox_card.h"
#include "game/meta/meta.h"
#include "game/meta/meta_pages.h"

using Enums::eCard;
using Enums::eCrate;
using Enums::eCurrency;
using Enums::eUpgradeType;

namespace {

// These three pay out at once and take 1 from the card budget each; the other card types go to the
// upgrade kinds.
bool IsCurrency(eCard card) { return card == eCard::CASH || card == eCard::GOLD || card == eCard::SCRAP; }

// FIRST_CRATE is not in this list. A level crate that GiveRewards has turned into a first crate
// therefore escapes the rules for level crates, such as the fixed first scrap.
bool IsLevelCrate(eCrate crate) { return crate == eCrate::LEVEL_COMPLETE || crate == eCrate::LEVEL_COMPLETE_V2; }

bool DioramaUnlocked() {
    const cSettings* settings = Core::Settings.Get();
    return settings && settings->IsDioramaUnlocked();
}

// Callers pass the balance after the credit. A currency other than cash or gold is reported as
// scrap.
void SendCurrencyEvent(eCurrency currency, int balance) {
    meta_pages::sItemTransaction event;
    event.m_ItemName = currency == eCurrency::CASH   ? Enums::ItemNameType::cash
                       : currency == eCurrency::GOLD ? Enums::ItemNameType::gold
                                                     : Enums::ItemNameType::scrap;
    event.m_ItemType = currency == eCurrency::GOLD ? Enums::ItemType::hard_currency : Enums::ItemType::soft_currency;
    event.m_Cost = 1;
    event.m_Currency = Enums::CurrencyUsedType::crate;
    event.m_Balance = float(balance);
    event.m_Placement = Enums::PlacementType::lootbox;
    meta_pages::SendItemTransaction(event);
}

// The order in which SpreadBudget hands out leftovers. A kind that m_CardToUpgradeType maps but
// that is missing here would never have its leftover cards handed out.
constexpr eUpgradeType kKindOrder[] = {eUpgradeType::WEAPON, eUpgradeType::SECONDARY_WEAPON, eUpgradeType::CREW_MEMBER,
                                       eUpgradeType::DRONE};

}  // namespace

// Rolls and credits one crate in a single pass, then queues the cards that show the result. It
// settles the real crate type, sums the budget, rolls each definition, spreads the upgrade cards
// and finally pairs stacks with card slots. The lists it fills must have been cleared by SetUp, or
// stacks from the previous crate would show again.
void cLootBoxScreen::GiveRewards() {
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!meta || !saves) return;

    eCrate crate = cCrateCard::m_CrateToOpen;
    bool direct = false;
    if (crate == eCrate::LEVEL_COMPLETE) {
        engine::Preferences& prefs = engine::Preferences::Shared();
        // The key is stored and flushed before the roll, so the first crate is granted once even
        // if the game stops during the opening.
        if (!prefs.HasKey(PREFS_KEY_FIRST_CRATE)) {
            crate = eCrate::FIRST_CRATE;
            prefs.SetInt(PREFS_KEY_FIRST_CRATE, 1);
            prefs.Flush();
            direct = true;
        } else if (saves->GetMissionIndex() >= meta->GetLevelCompleteV2Crate() &&
                   meta->GetCrate(eCrate::LEVEL_COMPLETE_V2)) {
            crate = eCrate::LEVEL_COMPLETE_V2;
        }
        // The settled type is written back because SetUp, ChooseCrateModel and PressedToClose read
        // the static afterwards, not this local.
        cCrateCard::m_CrateToOpen = crate;
    }
    const cMetaCrate* definition = meta->GetCrate(crate);
    if (!definition) {
        engine::log::Error("Loot box: no crate {} in this data set; nothing to open", engine::EnumName(crate));
        return;
    }
    const bool dioramaUnlocked = DioramaUnlocked();
    const bool droneUnlocked = meta_pages::DroneUnlocked();

    // The budget is summed before any chance is rolled: 1 for a currency slot and the upper amount
    // for an upgrade definition. Gold plus weapons (2, 5) plus crew (1, 3) gives 1 + 5 + 3 = 9.
    // Slots the player has no use for yet are left out.
    int budget = 0;
    for (const cMetaCardDefinition& card : definition->m_Cards) {
        if (card.m_Type == eCard::SCRAP && !dioramaUnlocked) continue;
        if (card.m_Type == eCard::DRONE && !droneUnlocked) continue;
        budget += IsCurrency(card.m_Type) ? 1 : card.m_Amount.y;
    }

    int draws = 0;
    int shown = 0;  // cards that will be dealt
    bool cashGiven = false, scrapGiven = false;
    for (const cMetaCardDefinition& card : definition->m_Cards) {
        if (card.m_Type == eCard::SCRAP && !dioramaUnlocked) continue;
        // A definition that misses its chance keeps its share in the budget. In the example above,
        // gold that is paid leaves 8 upgrade cards to spread, while gold that misses leaves 9.
        if (engine::random::Value() > card.m_Chance) continue;
        switch (card.m_Type) {
            case eCard::GOLD: {
                const int amount = Vector2IntExtension::RandomValue(card.m_Amount);
                // The save is credited whether or not a card object exists to show it; a missing
                // object only means one card fewer in the deal.
                saves->AddCurrency(eCurrency::GOLD, amount);
                if (auto* gold = m_GoldCard.Get()) {
                    gold->Initialise(eCurrency::GOLD, amount);
                    m_RandomCard.Add(m_GoldCard);
                    ++shown;
                }
                SendCurrencyEvent(eCurrency::GOLD, saves->GetCurrency(eCurrency::GOLD));
                --budget;
                break;
            }
            case eCard::CASH: {
                // Kept in a member because the double offer and the video callback need the exact
                // amount after the roll.
                m_DollarReward = Vector2IntExtension::RandomValue(card.m_Amount);
                saves->AddCurrency(eCurrency::CASH, m_DollarReward);
                if (auto* cash = m_DollarCard.Get()) {
                    cash->Initialise(eCurrency::CASH, m_DollarReward);
                    m_RandomCard.Add(m_DollarCard);
                    ++shown;
                }
                SendCurrencyEvent(eCurrency::CASH, saves->GetCurrency(eCurrency::CASH));
                --budget;
                cashGiven = true;
                break;
            }
            case eCard::SCRAP: {
                const cSettings* settings = Core::Settings.Get();
                const int amount = Vector2IntExtension::RandomValue(card.m_Amount);
                m_ScrapReward = settings ? settings->ApplyScrapMultiplier(amount) : amount;
                engine::Preferences& prefs = engine::Preferences::Shared();
                // In this cohort the first level crate with scrap replaces the rolled and
                // multiplied amount by a fixed one, and the key keeps it from happening twice.
                if (meta_pages::IsDioramaCohort() && IsLevelCrate(crate) && !prefs.HasKey(PREFS_KEY_FIRST_SCRAP)) {
                    if (settings) m_ScrapReward = settings->GetDioramaData().m_FirstCrateScrap;
                    prefs.SetInt(PREFS_KEY_FIRST_SCRAP, 1);
                }
                saves->AddCurrency(eCurrency::SCRAP, m_ScrapReward);
                if (auto* scrap = m_ScrapCard.Get()) {
                    scrap->Initialise(eCurrency::SCRAP, m_ScrapReward);
                    m_RandomCard.Add(m_ScrapCard);
                    ++shown;
                }
                SendCurrencyEvent(eCurrency::SCRAP, saves->GetCurrency(eCurrency::SCRAP));
                --budget;
                scrapGiven = true;
                break;
            }
            default: {
                const eUpgradeType kind = m_CardToUpgradeType[card.m_Type];
                // A first crate skips the pool: each definition that passes gives its own rolled
                // amount to an item of its own kind, and SpreadBudget is not called.
                if (direct) {
                    AddUpgradeCards(kind, Vector2IntExtension::RandomValue(card.m_Amount), crate);
                    break;
                }
                m_UpgradesRefList.clear();
                meta->GetUnlockedUpgrades(kind, m_UpgradesRefList);
                // A kind with no unlocked item stays out of the pool but still counts as a draw.
                // With weapons and an empty crew kind both passing, two draws are made from a pool
                // that holds just weapons.
                if (!m_UpgradesRefList.empty()) m_InterchangeableCards.push_back(card);
                ++draws;
                break;
            }
        }
    }

    // Waits until the loop is done because the choice depends on whether both currencies were
    // paid.
    OfferDoubleReward(cashGiven, scrapGiven);
    if (!direct) SpreadBudget(crate, budget, draws);

    // Stack i goes to slot i, and these cards join m_RandomCard beside the currency cards for one
    // common deal.
    for (size_t i = 0; i < m_Loot.size(); ++i) {
        if (i >= m_UsedUpgradeCards.size()) {
            // More stacks than card slots (a first crate authored too rich):
            // the cards are credited, only the slots there are show.
            engine::log::Warning("Loot box: {} stacks for {} card slots", m_Loot.size(), m_UsedUpgradeCards.size());
            break;
        }
        if (auto* card = m_UsedUpgradeCards[i].Get()) {
            card->Initialise(m_Loot[i].m_Type, m_Loot[i].m_ItemId, m_Loot[i].m_Amount);
            m_RandomCard.Add(m_UsedUpgradeCards[i]);
            ++shown;
        }
    }

    if (auto* grid = m_GridLayout.Get()) {
        // One to three cards use their own number as the constraint, four use 2 to form a square,
        // and five or more use 3.
        grid->SetConstraintCount(shown >= 1 && shown <= 3 ? shown : shown == 4 ? 2 : 3);
    }
    engine::log::Warning("---------------------");  // ends the roll's lines in the log
}

// Offers at most one doubling per crate. When cash and scrap were both paid a coin toss picks one;
// the CanShow checks decide when just one was paid.
void cLootBoxScreen::OfferDoubleReward(bool cashGiven, bool scrapGiven) {
    cMeta* meta = Core::Meta.Get();
    bool cash = false, scrap = false;
    if (cashGiven && scrapGiven) {
        (engine::random::Value() < 0.5f ? cash : scrap) = true;
    } else if (cashGiven) {
        cash = meta && meta->CanShowLootboxDoubleDollarRV();
    } else if (scrapGiven) {
        scrap = meta && meta->CanShowLootboxDoubleScrapRV();
    }
    if (cash) {
        meta_pages::Show(m_DoubleDollarRVButton, true);
        // Shows the total after doubling. A roll of 120 reads 240, and the video later adds the
        // missing 120.
        meta_pages::SetText(m_DoubleDollarRVAmountText, std::to_string(2 * m_DollarReward));
    }
    if (scrap) {
        meta_pages::Show(m_DoubleScrapRVButton, true);
        meta_pages::SetText(m_DoubleScrapRVAmountText, std::to_string(2 * m_ScrapReward));
    }
}

// Works in two stages: first the budget is divided among the kinds in m_CardsToGive, then each
// kind's share is dealt to single items as stacks. Draws is a local copy, which DropStockedKinds
// may lower.
void cLootBoxScreen::SpreadBudget(eCrate crate, int budget, int draws) {
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (meta->ShouldForceCardsNeeded()) DropStockedKinds(crate, draws);

    // With no pool left (no passed definition had an unlocked item) the due
    // draws have nothing to pick from and are skipped.
    int remainder = budget;
    // Keeps three figures in step: the kind's entry in m_RandomType, the cards owed to it and what
    // remains of the budget.
    auto place = [&](const cMetaCardDefinition& card, int count) {
        const eUpgradeType kind = m_CardToUpgradeType[card.m_Type];
        m_RandomType.Add(kind, count);
        m_CardsToGive[kind] += count;
        remainder -= count;
    };
    // Needs a pool that is not empty; both calls sit inside that check.
    auto pick = [&]() -> const cMetaCardDefinition& {
        return m_InterchangeableCards[size_t(engine::random::Range(0, int(m_InterchangeableCards.size())))];
    };
    if (!m_InterchangeableCards.empty()) {
        for (int i = 0; i < draws; ++i) {
            const cMetaCardDefinition& card = pick();
            // The cap keeps the draws within the budget. With 8 to place, rolls of 5 and 4 place 5
            // and 3; rolls of 5 and 1 leave 2, which go to one further pick below.
            place(card, std::min(Vector2IntExtension::RandomValue(card.m_Amount), remainder));
        }
        if (remainder > 0) place(pick(), remainder);
    }

    while (!m_RandomType.HasFinished()) {
        const eUpgradeType kind = m_RandomType.GetNext(false);
        int& left = m_CardsToGive[kind];
        // Once every slot has a stack, no more items are drawn, since a new stack would have no
        // card to show it. What is still owed stays in m_CardsToGive for the passes below.
        if (left <= 0 || m_Loot.size() >= m_UsedUpgradeCards.size()) continue;
        // Takes a random part from 1 up to all that is left, so a kind drawn more than once can
        // spread over several items. With 5 owed, a first part of 3 leaves 2 for a later draw.
        const int amount = engine::random::Range(1, left + 1);
        left -= amount;
        AddUpgradeCards(kind, amount, crate);
    }

    // Leftovers enlarge stacks that already exist instead of opening new ones. The stack and the
    // save are raised by the same amount, or the card would show a number the player did not
    // receive.
    for (eUpgradeType kind : kKindOrder) {
        int& left = m_CardsToGive[kind];
        for (sLoot& loot : m_Loot) {
            if (loot.m_Type != kind || left < 1) continue;
            const int amount = engine::random::Range(1, left + 1);
            loot.m_Amount += amount;
            saves->AddUpgradeCard(kind, loot.m_ItemId, amount);
            left -= amount;
        }
    }
    for (eUpgradeType kind : kKindOrder) {
        const int left = m_CardsToGive[kind];
        if (left < 1) continue;
        for (sLoot& loot : m_Loot) {
            if (loot.m_Type != kind) continue;
            loot.m_Amount += left;
            saves->AddUpgradeCard(kind, loot.m_ItemId, left);
        }
    }
}

// Removes kinds that have no use for more cards from the pool. An item counts as stocked when it
// is locked or already holds the cards for its next level. With three items, one locked and two at
// 20/20 and 25/20, the kind is dropped; at 19/20 it stays. Each definition removed also takes one
// draw with it.
void cLootBoxScreen::DropStockedKinds(eCrate crate, int& draws) {
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    m_FullyStockedUpgrades.clear();
    const bool gated = !meta_pages::IsDioramaCohort() && IsLevelCrate(crate);
    for (const cMetaCardDefinition& card : m_InterchangeableCards) {
        const eUpgradeType kind = m_CardToUpgradeType[card.m_Type];
        const int count = meta->GetUpgradesCount(kind);
        int stocked = 0;
        for (int id = 0; id < count; ++id) {
            bool ready = false;
            const bool gateOpen = !gated || !meta->WasUpgradeUnlockedNow();
            if (!meta->IsUnlocked(kind, id, ready) || !gateOpen) {
                ++stocked;
                continue;
            }
            const cMetaUpgrade* data = meta->TryGetUpgradeData(kind, id);
            // Skipping the count keeps the kind in the pool, because stocked can then no longer
            // reach count. This covers items without a record and the first drone while it is not
            // ready.
            if (!data || (kind == eUpgradeType::DRONE && id == 0 && !ready)) continue;
            const int level = saves->GetUpgradeLevel(kind, id);
            if (saves->GetUpgradeCards(kind, id) >= data->GetUpgradeCardsRequired(level)) ++stocked;
        }
        // Adds one entry per definition rather than per kind, which makes the size comparable with
        // the pool's below.
        if (stocked == count) m_FullyStockedUpgrades.push_back(kind);
    }
    // If every definition is stocked the pool is left whole, so the cards still have somewhere to
    // go. For a pool of weapon, weapon, crew with weapons stocked, 2 is less than 3 and both
    // weapon entries are dropped.
    if (m_FullyStockedUpgrades.empty() || m_FullyStockedUpgrades.size() >= m_InterchangeableCards.size()) return;
    for (eUpgradeType kind : m_FullyStockedUpgrades) {
        // Walks backwards so that an erase does not shift entries still to be visited. Testing
        // before the decrement keeps the unsigned index from wrapping at 0.
        for (size_t i = m_InterchangeableCards.size(); i-- > 0;) {
            if (m_CardToUpgradeType[m_InterchangeableCards[i].m_Type] != kind) continue;
            m_InterchangeableCards.erase(m_InterchangeableCards.begin() + long(i));
            --draws;
        }
    }
}

// Gives the whole amount to one unlocked item of the kind, picked at random with weights that
// depend on how near each item is to its next level.
void cLootBoxScreen::AddUpgradeCards(eUpgradeType type, int amount, eCrate crateType) {
    cMeta* meta = Core::Meta.Get();
    auto* saves = Core::SaveDataManager.Get();
    if (!meta || !saves) return;
    m_AvailableUpgrades.clear();
    meta->GetUnlockedUpgrades(type, m_AvailableUpgrades);
    // Outside the diorama cohort a level crate gives no cards to an item that was unlocked just
    // now; PressedToClose leads to the item unlock page in that case.
    if (!meta_pages::IsDioramaCohort() && IsLevelCrate(crateType)) {
        auto now = std::find_if(m_AvailableUpgrades.begin(), m_AvailableUpgrades.end(),
                                [&](int id) { return meta->WasUpgradeUnlockedNow(type, id); });
        if (now != m_AvailableUpgrades.end()) m_AvailableUpgrades.erase(now);
    }
    if (m_AvailableUpgrades.empty()) {
        engine::log::Info("{} - NO MORE AVAILABLE UPGRADES!", engine::EnumName(type));
        return;
    }

    // This list runs parallel to m_AvailableUpgrades, so the picked index serves both. An item
    // without a record still adds a 0 to keep them aligned.
    m_UpgradesUnlockProgress.clear();
    float largest = 0, smallest = FLT_MAX;
    for (int id : m_AvailableUpgrades) {
        float progress = 0;
        if (const cMetaUpgrade* data = meta->TryGetUpgradeData(type, id)) {
            const int required = data->GetUpgradeCardsRequired(saves->GetUpgradeLevel(type, id));
            progress = float(saves->GetUpgradeCards(type, id)) / float(required);
        }
        m_UpgradesUnlockProgress.push_back(progress);
        largest = std::max(largest, progress);
        smallest = std::min(smallest, progress);
    }
    // When cards are to be forced where needed and some item is still short, progress is cut at 1,
    // so all stocked items weigh the same. Otherwise it is scaled by the largest: 1.5 and 0.5
    // become 1 and 0.33. If all are 0 there is nothing to scale.
    for (float& progress : m_UpgradesUnlockProgress) {
        if (smallest < 1 && meta->ShouldForceCardsNeeded())
            progress = std::clamp(progress, 0.0f, 1.0f);
        else if (largest > 0)
            progress /= largest;
    }

    // The weights live in shared static state, so values from the previous pick must go first. A
    // weight runs from 1 at no progress to the minimum weighting at full progress: with a minimum
    // of 0.2, half progress gives 1 - 0.8 * 0.5 = 0.6.
    cWeightedValue::Clear();
    for (float progress : m_UpgradesUnlockProgress)
        cWeightedValue::AddValue(1 + (meta->GetMinWeighting() - 1) * std::clamp(progress, 0.0f, 1.0f));
    const int picked = cWeightedValue::GetNext();
    // A negative index means no pick was made, and there is no item to credit.
    if (picked < 0) return;
    const int id = m_AvailableUpgrades[size_t(picked)];
    for (int i = 0; i < amount; ++i) {
        saves->AddUpgradeCard(type, id, 1);
        AddLoot(type, id, 1);
    }
}

// Keeps one stack per item: 3 cards and later 2 more become a stack of 5 instead of taking a
// second slot. It records what to show; crediting the save is the caller's part.
void cLootBoxScreen::AddLoot(eUpgradeType type, int itemId, int amount) {
    for (sLoot& loot : m_Loot) {
        if (loot.m_Type == type && loot.m_ItemId == itemId) {
            loot.m_Amount += amount;
            return;
        }
    }
    m_Loot.push_back({type, itemId, amount});
}
