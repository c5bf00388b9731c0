#!/usr/bin/env bash
# What the armory gives survives closing the game: the cards of opened crates,
# an item unlocked by progress, an upgrade paid in cash and a gun equipped
# on its detail page all read back the same on the next start.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
args=(--seed 2 --clock 2027-01-08T21:00:00Z --data-dir "$data")
# A won level, then its crate opened card by card.
win='fight 300; wait 3; press CloseAd; wait 4; press Continue; until page LOOT_BOX_SCREEN; wait 0.5;
     tap 0.5 0.5; wait 0.5; tap 0.5 0.5; until page META_MAP_SCREEN; wait 1'
# All by touches from a fresh save: the bot plays to the armory, the gatling
# is upgraded, the win that reaches mission 8 unlocks the twin gatling (its
# page comes up over the map), which is then equipped from its card (the
# second of the top row) and taken into the next mission.
first=$("$playtest" "${args[@]}" -e "reach 4; $win; press ARMORY; until page META_ARMORY_SCREEN; wait 1;
    press Cash; wait 1; press MAP; until page META_MAP_SCREEN; reach 7; fight 300; wait 3; press CloseAd; wait 4;
    press Continue; until page LOOT_BOX_SCREEN; wait 0.5; tap 0.5 0.5; wait 0.5; tap 0.5 0.5;
    until page ITEM_UNLOCK_SCREEN; wait 1; press Tap; until page META_MAP_SCREEN; wait 1;
    press ARMORY; until page META_ARMORY_SCREEN; wait 1; tap 0.5 0.36; until page CARD_INFO_SCREEN; wait 1;
    press Equip; wait 1; press Close; wait 1; press MAP; until page META_MAP_SCREEN; $win; report;
    expect errors 0" 2>/dev/null | grep '"event":"report"' | tail -n 1)
items=$(grep -o '"items":\[[^]]*\]' <<<"$first" | sed 's/^"items"://')
equipped=$(grep -o '"equipped":{[^}]*}' <<<"$first" | sed 's/^"equipped"://')
cash=$(sed -n 's/.*"cash":\([0-9]*\).*/\1/p' <<<"$first")
mission=$(sed -n 's/.*"mission":\([0-9]*\).*/\1/p' <<<"$first")
grep -q '"item":"WEAPON 0","level":1,' <<<"$items" || { echo "the gatling was not upgraded: $items"; exit 1; }
grep -q '"item":"WEAPON 1","level":0,"max":20,"cards":[0-9]*,"unlocked":true' <<<"$items" ||
    { echo "the twin gatling is not unlocked: $items"; exit 1; }
grep -q '"mission":9,' <<<"$first" || { echo "mission 8 was not played with the twin gatling: $first"; exit 1; }
grep -q '"WEAPON":1,' <<<"$equipped" || { echo "the twin gatling is not equipped: $equipped"; exit 1; }
"$playtest" "${args[@]}" -e "wait 8; expect mission $mission; expect cash $cash; expect items $items;
    expect equipped $equipped; expect errors 0" >/dev/null 2>&1 || {
    echo "the armory changed across a restart"
    exit 1
}
echo "armory restart test: passed"
