#!/usr/bin/env bash
# Gold that the game gives is spent by touches alone and stays spent: a fresh
# save in the drone's gold variant plays to mission 30, where the drone comes;
# its card unlocks it for 99 gold and equips it; the shop's supply crate is
# bought with gold and opened card by card; the next mission is fought with
# the drone. The next start reads back the same gold, cards and equipment.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
content=${HOLDFIRE_CONTENT:-$(dirname "$0")/../../content}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
args=(--seed 2 --clock 2027-01-08T21:00:00Z --data-dir "$data" --remote "$content/cohorts/drone_gold.json")
win='fight 300; wait 3; press CloseAd; wait 4; press Continue; until page LOOT_BOX_SCREEN; wait 0.5;
     tap 0.5 0.5; wait 0.5; tap 0.5 0.5'
out=$("$playtest" "${args[@]}" -e "reach 29; $win; until page ITEM_UNLOCK_SCREEN; wait 1; press Tap; wait 2;
    press Option01; wait 2; report; press Drone; until page META_ARMORY_SCREEN; wait 1; press Gold; wait 1; report;
    press SHOP; until page META_SHOP_SCREEN; wait 1; press Buy; until page LOOT_BOX_SCREEN; wait 0.5; tap 0.5 0.5;
    wait 0.5; tap 0.5 0.5; until page META_SHOP_SCREEN; wait 1; report; press MAP; until page META_MAP_SCREEN;
    $win; until page META_MAP_SCREEN; wait 1; report; expect errors 0" 2>/dev/null | grep '"event":"report"')
field() { sed -n "$1p" <<<"$out" | sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p"; }
[ "$(wc -l <<<"$out")" = 4 ] || { echo "the run stopped short: $out"; exit 1; }
before=$(field 1 gold) unlocked=$(field 2 gold) bought=$(field 3 gold)
[ "$before" -ge 99 ] || { echo "only $before gold at mission 30"; exit 1; }
[ "$unlocked" = $((before - 99)) ] || { echo "the drone took $((before - unlocked)) gold, not 99"; exit 1; }
[ "$bought" = $((unlocked - 30)) ] || { echo "the supply crate took $((unlocked - bought)) gold, not 30"; exit 1; }
last=$(sed -n 4p <<<"$out")
grep -q '"DRONE":0' <<<"$last" || { echo "the drone is not equipped: $last"; exit 1; }
grep -q '"mission":31' <<<"$last" || { echo "mission 30 was not won with the drone: $last"; exit 1; }
items=$(grep -o '"items":\[[^]]*\]' <<<"$last" | sed 's/^"items"://')
equipped=$(grep -o '"equipped":{[^}]*}' <<<"$last" | sed 's/^"equipped"://')
gold=$(field 4 gold) cash=$(field 4 cash)
"$playtest" "${args[@]}" -e "wait 8; expect mission 31; expect gold $gold; expect cash $cash; expect items $items;
    expect equipped $equipped; expect errors 0" >/dev/null 2>&1 || {
    echo "gold, cards or equipment changed across a restart"
    exit 1
}
echo "gold restart test: passed ($before gold at mission 30, $gold after the drone and a crate)"
