// What a level pays, split-path rewards, crate progress and crate-roll settings.
#include "game/meta/meta.h"

int cMeta::GetCoinsForLevel(bool, int) const {
    return 0;  // SKELETON
}

Enums::eCurrency cMeta::GetSplitPathsCurrencyType() const {
    return Enums::eCurrency::CASH;  // SKELETON
}

int cMeta::GetSplitPathsCoinReward(int) const {
    return 0;  // SKELETON
}

int cMeta::GetSplitPathsGoldReward() const {
    return 0;  // SKELETON
}

int cMeta::GetCrateProgress() const {
    return 0;  // SKELETON
}

int cMeta::GetLevelCompleteV2Crate() const {
    return kNeverUnlocks;  // SKELETON
}

bool cMeta::ShouldForceCardsNeeded() const {
    return false;  // SKELETON
}

float cMeta::GetMinWeighting() const {
    return 0;  // SKELETON
}

bool cMeta::CanShowLootboxDoubleDollarRV() const {
    return false;  // SKELETON
}

bool cMeta::CanShowLootboxDoubleScrapRV() const {
    return false;  // SKELETON
}
