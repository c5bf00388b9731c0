#!/usr/bin/env bash
# Gold that the game gives is spent by touches alone and stays spent. Two
# fresh saves play on as a player would until the crates have paid enough:
# in the first, the shop's supply crate is bought for 30 gold and opened card
# by card; in the drone's gold variant, the drone (which comes at mission 30)
# is unlocked for 99 gold and equipped. Each then wins its next mission, and
# the next start reads back the same gold, cash, cards and equipment.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
content=${HOLDFIRE_CONTENT:-$(dirname "$0")/../../content}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# After the script: the last report survives a restart unchanged.
survives() {
    local last=$1 name=$2
    shift 2
    local items equipped gold cash mission
    items=$(grep -o '"items":\[[^]]*\]' <<<"$last" | sed 's/^"items"://')
    equipped=$(grep -o '"equipped":{[^}]*}' <<<"$last" | sed 's/^"equipped"://')
    gold=$(sed -n 's/.*"gold":\([0-9]*\).*/\1/p' <<<"$last")
    cash=$(sed -n 's/.*"cash":\([0-9]*\).*/\1/p' <<<"$last")
    mission=$(sed -n 's/.*"mission":\([0-9]*\).*/\1/p' <<<"$last")
    "$playtest" "$@" -e "wait 8; expect mission $mission; expect gold $gold; expect cash $cash; expect items $items;
        expect equipped $equipped; expect errors 0" >/dev/null 2>&1 || {
        echo "$name: gold, cards or equipment changed across a restart"
        exit 1
    }
}
gold_of() { sed -n "$2p" <<<"$1" | sed -n 's/.*"gold":\([0-9]*\).*/\1/p'; }
cards_of() { sed -n "$2p" <<<"$1" | grep -o '"cards":[0-9]*' | awk -F: '{s += $2} END {print s}'; }
# The bot plays on from mission $2 until the map shows $1 gold in hand, by
# mission $3 at the latest (how soon depends on the crates that the missions
# happen to give), and leaves the mission it stopped before in $mission. A
# page asking for a choice (the narrative), which the next start shows over
# the map, is left to the bot's next mission.
play_until_gold() {
    local want=$1 last=$3 seen gold
    mission=$2
    while :; do
        seen=$("$playtest" "${args[@]}" -e "reach $mission; report" 2>/dev/null | grep '"event":"report"')
        gold=$(sed -n 's/.*"gold":\([0-9]*\).*/\1/p' <<<"$seen")
        if [ "${gold:-0}" -ge "$want" ]; then
            seen=$("$playtest" "${args[@]}" -e "until page META_MAP_SCREEN; wait 2; report" 2>/dev/null |
                grep '"event":"report"') || true
            grep -q NARRATIVE_SCREEN <<<"$seen" || return 0
        fi
        mission=$((mission + 1))
        [ "$mission" -le "$last" ] || { echo "no $want gold by mission $last"; exit 1; }
    done
}

# The supply crate, once there are 30 gold.
args=(--seed 2 --clock 2027-01-08T21:00:00Z --data-dir "$work/crate")
play_until_gold 30 15 30
out=$("$playtest" "${args[@]}" -e "until page META_MAP_SCREEN; wait 2;
    report; press SHOP; until page META_SHOP_SCREEN; wait 1; press Buy; until page LOOT_BOX_SCREEN; wait 0.5;
    tap 0.5 0.5; wait 0.5; tap 0.5 0.5; until page META_SHOP_SCREEN; wait 1; report; press MAP;
    until page META_MAP_SCREEN; play 1; wait 1; report; expect errors 0" 2>/dev/null |
    grep '"event":"report"') || true
[ "$(wc -l <<<"$out")" = 3 ] || { echo "the crate run stopped short: $out"; exit 1; }
before=$(gold_of "$out" 1) after=$(gold_of "$out" 2)
[ "$after" = $((before - 30)) ] || { echo "the supply crate took $((before - after)) of $before gold, not 30"; exit 1; }
[ "$(cards_of "$out" 2)" -gt "$(cards_of "$out" 1)" ] || { echo "the supply crate dealt no cards"; exit 1; }
grep -q "\"mission\":$((mission + 1))," <<<"$(sed -n 3p <<<"$out")" || {
    echo "mission $mission was not won after the purchase"
    exit 1
}
survives "$(sed -n 3p <<<"$out")" "supply crate" "${args[@]}"

# The drone (it comes at mission 30), once there are 99 gold.
args=(--seed 2 --clock 2027-01-08T21:00:00Z --data-dir "$work/drone" --remote "$content/cohorts/drone_gold.json")
play_until_gold 99 31 60
out=$("$playtest" "${args[@]}" -e "until page META_MAP_SCREEN; wait 2; report; press Drone;
    until page META_ARMORY_SCREEN; wait 1; press Gold; wait 1; report; press MAP; until page META_MAP_SCREEN;
    play 1; wait 1; report; expect errors 0" 2>/dev/null | grep '"event":"report"') || true
[ "$(wc -l <<<"$out")" = 3 ] || { echo "the drone run stopped short: $out"; exit 1; }
before=$(gold_of "$out" 1) after=$(gold_of "$out" 2)
[ "$after" = $((before - 99)) ] || { echo "the drone took $((before - after)) of $before gold, not 99"; exit 1; }
last=$(sed -n 3p <<<"$out")
grep -q '"DRONE":0' <<<"$last" || { echo "the drone is not equipped: $last"; exit 1; }
grep -q "\"mission\":$((mission + 1))," <<<"$last" || {
    echo "mission $mission was not won with the drone: $last"
    exit 1
}
survives "$last" "drone" "${args[@]}"
echo "gold restart test: passed"
