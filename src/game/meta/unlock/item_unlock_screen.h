// The item-unlock page's record of the item it presents next, written by the
// meta rules when an item unlocks at the player's current progress.
#pragma once

#include "game/common/upgrade_type.h"

class cItemUnlockScreen {
public:
    static inline Enums::eUpgradeType m_UpgradeType = Enums::eUpgradeType::NOT_SET;
    static inline int m_ItemId = 0;
};
