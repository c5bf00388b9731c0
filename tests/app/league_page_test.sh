#!/usr/bin/env bash
# The league page as a player meets it once the league opens: the table of
# a hundred, a flag chosen in the picker, a name typed in, both kept by the
# preferences store for the next start; and the table scrolled through.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{}' >"$data/remote.json"
run() {
    if ! "$playtest" --seed 5 --data-dir "$data" --size 540x1170 --clock 2027-01-06T12:00:00Z -e "$*" >"$data/out.txt" 2>"$data/log.txt"; then
        echo "league page: failed"
        grep -E "playtest:" "$data/log.txt" || true
        exit 1
    fi
}
run 'wait 3; mission 23; wait 2; background; wait 1'
run 'wait 4; press Option01; wait 2; press League; until page LEAGUE_SCREEN; wait 1; press Flag; until page FLAG_SELECTION; wait 1; press Flag07; press Back; wait 1; tap 0.6 0.135; type Ada; tap 0.5 0.7; wait 1; press Exit; wait 1'
grep -q '"_leaguePlayerFlag": *7' "$data/preferences.json" || { echo "league page: flag not kept"; exit 1; }
grep -q '"_playerName": *"Ada"' "$data/preferences.json" || { echo "league page: name not kept"; exit 1; }
# The hundred rows scroll under the finger: the page stands still while
# nobody touches it and moves with a drag. (How fast it draws is measured by
# tools/benchmarks/run, not here.)
run "wait 3; press Option01; wait 1; press League; until page LEAGUE_SCREEN; wait 1; shot $data/still1.png; wait 0.5; shot $data/still2.png; drag 0.5 0.85 0.5 0.35 0.3; drag 0.5 0.85 0.5 0.35 0.3; drag 0.5 0.85 0.5 0.35 0.3; wait 1; shot $data/scrolled.png; expect errors 0"
cmp -s "$data/still1.png" "$data/still2.png" || { echo "league page: the table moves by itself"; exit 1; }
cmp -s "$data/still2.png" "$data/scrolled.png" && { echo "league page: the table did not scroll"; exit 1; }
echo "league page test: passed"
