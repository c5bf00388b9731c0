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
    if ! "$playtest" --seed 5 --data-dir "$data" --size 540x1170 --clock 2027-01-06T12:00:00Z $DRAW -e "$*" >"$data/out.txt" 2>"$data/log.txt"; then
        echo "league page: failed"
        grep -E "playtest:" "$data/log.txt" || true
        exit 1
    fi
}
DRAW= run 'wait 3; mission 23; wait 2; background; wait 1'
DRAW= run 'wait 4; press Option01; wait 2; press League; until page LEAGUE_SCREEN; wait 1; press Flag; until page FLAG_SELECTION; wait 1; press Flag07; press Back; wait 1; tap 0.6 0.135; type Ada; tap 0.5 0.7; wait 1; press Exit; wait 1'
grep -q '"_leaguePlayerFlag": *7' "$data/preferences.json" || { echo "league page: flag not kept"; exit 1; }
grep -q '"_playerName": *"Ada"' "$data/preferences.json" || { echo "league page: name not kept"; exit 1; }
# Scrolling the hundred rows stays within a frame at 60 frames a second.
DRAW=--draw run 'wait 3; press Option01; wait 1; press League; until page LEAGUE_SCREEN; wait 0.5; report; drag 0.5 0.85 0.5 0.35 0.3; drag 0.5 0.85 0.5 0.35 0.3; drag 0.5 0.85 0.5 0.35 0.3; wait 1; report'
grep report "$data/out.txt" | tail -n 1 | python3 -c '
import json, sys
r = json.loads(sys.stdin.readline())
sim, draw = r["sim_ms"]["p99"], r.get("draw_ms", {}).get("p99", 0)
print("league page: scrolling p99 %.1f ms of simulation, %.1f ms of drawing, %d draw calls" % (sim, draw, r.get("draw_calls_max", 0)))
sys.exit(0 if sim < 16.7 else 1)'
echo "league page test: passed"
