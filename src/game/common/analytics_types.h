// The words our analytics speak: what the publisher SDK reports for a zone,
// a level type, an item and a page. Member names are the reported texts.
#pragma once

#include "engine/content/enum_info.h"

namespace Enums {
// AIRPORT, BEACH and BATTLEFIELD pass their bare numbers 4 to 6.
ENGINE_ENUM(ProgressionType, sand = 0, snow = 1, jungle = 2, urban = 3)
// AIR_FIGHT, BASE_ASSAULT and CAR_CHASE pass their bare numbers 5 to 7.
ENGINE_ENUM(GameModeType, normal = 0, sniper = 1, helicopter = 2, convoy = 3, boss = 4)
ENGINE_ENUM(ItemNameType, weapon_upgrade = 0, secondary_weapon_upgrade = 1, crew_member_uprgade = 2,
            damage_incremental = 3, cash = 4, gold = 5, crate = 6, scrap = 7, drone_upgrade = 8)
ENGINE_ENUM(CurrencyUsedType, cash = 1, gold = 2, rv = 3, crate = 4, none = 5)
ENGINE_ENUM(PlacementType, armory = 0, card_info = 1, map = 2, lootbox = 3, results = 4, shop = 5, experience_tree = 6,
            league_scren = 7)
// The SDK's own item kinds and transaction directions.
ENGINE_ENUM(ItemType, soft_currency = 0, hard_currency = 1, consumable = 2, persistent = 3, other = 4, unknown = 5)
ENGINE_ENUM(TransactionType, In = 0, Out = 1)
}  // namespace Enums
