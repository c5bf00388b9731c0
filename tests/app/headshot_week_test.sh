#!/usr/bin/env bash
# A whole week of the headshot race, played by touches, with the game closed
# and started again between the days, on a device clock fourteen hours
# ahead of UTC: the preview before the race's chapter, the countdown,
# joining through the tutorial, a mission whose headshots become medals,
# the ladder's climb and its prize table, the prize paid once when the week
# is over, and next week's race.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shots=${HEADSHOT_WEEK_SHOTS:-$data}  # where the ladder's picture goes
# A short ladder, so that one mission's headshots climb a row.
echo '{"HeadshotEventConfig": {"isEventEnabled": true, "medals": [3, 5, 8, 13, 20, 40, 80, 160]}}' >"$data/remote.json"
export TZ=Pacific/Kiritimati
day() {  # a start of the game at a UTC time, then the commands
    local clock=$1
    shift
    if ! "$playtest" --seed 4 --data-dir "$data" --size 540x1170 --clock "$clock" -e "$*" >"$data/out.txt" 2>"$data/log.txt"; then
        echo "headshot week: failed at $clock"
        tail -n 3 "$data/out.txt"; grep -E "playtest:" "$data/log.txt" || true
        exit 1
    fi
}
check() {  # a Python test on the reports of the last day, in order: r[0], r[1], ...
    python3 -c '
import json, sys
r = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{\"event\":\"report\"")]
m = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{\"event\":\"mission\"")]
race = [x["race"] for x in r]
if not eval(sys.argv[2]):
    print("headshot week: " + sys.argv[3])
    for x in r: print(" ", x["pages"], x["cash"], json.dumps(x["race"]))
    sys.exit(1)' "$data/out.txt" "$1" "$2"
}
# Before the race's chapter the map previews the event and its page says when.
day 2027-01-07T12:00:00Z 'wait 3; mission 24; wait 2; press Option01; wait 2; press Open; until page HEADSHOT_EVENT_PREVIEW_SCREEN; wait 1; report; press Close; wait 1; mission 31; wait 2'
check 'not race[0]["window"]' "the preview opened an event"
# Friday before the race: the widget counts down and opens the prestart page.
day 2027-01-08T17:00:00Z 'wait 4; press Option01; wait 2; press Open; until page HEADSHOT_EVENT_PRESTART_SCREEN; wait 1; report; press Close; wait 1'
check 'race[0]["window"] and not race[0]["racing"] and race[0]["bots"] == 49' "no window before the race"
# The race is on: join through the tutorial, look at the prize table, and
# play a mission on foot: every headshot is a medal, kept once the mission
# is over.
day 2027-01-08T21:00:00Z 'wait 4; press Open; until page HEADSHOT_EVENT_TUTORIAL; wait 1; press Start; until page HEADSHOT_EVENT_SCREEN; wait 4; press Placing; until page HEADSHOT_EVENT_PLACING_SCREEN; wait 1; press Action; wait 1; press Close; wait 2; report; play 1; report'
check 'race[0]["joined"] and m[-1]["headshots"] > 0 and race[1]["medals"] == m[-1]["headshots"]' "the mission's headshots are not the medals"
last() {  # a figure of the last day's last report or mission line
    python3 -c 'import json,sys; print([json.loads(l) for l in open(sys.argv[1]) if l.startswith("{\"event\":\"" + sys.argv[2])][-1][sys.argv[3]])' "$data/out.txt" "$@"
}
medals=$(last mission headshots)
cash=$(last report cash)
# Saturday, started again: the medals are still there, and the map opens the
# ladder by itself, which settles them: the player's portrait climbs a row,
# the level cash is paid and the bank takes the level prizes. Closed, the
# race widget's panel opens it again.
day 2027-01-09T10:00:00Z "wait 2; until page HEADSHOT_EVENT_SCREEN; wait 5; report; shot $shots/ladder.png; press Close; wait 2; press Show; wait 1; press Open; until page HEADSHOT_EVENT_SCREEN; wait 2; press Close; wait 1"
check "race[0][\"medals\"] == $medals and race[0][\"level\"] > 1 and race[0][\"bank\"] > 50000 and r[0][\"cash\"] > $cash" "no climb after the restart"
# Monday: the week is over; the prize is offered on the title state and paid.
day 2027-01-11T09:00:00Z 'wait 4; report; until page HEADSHOT_EVENT_REWARD_SCREEN; wait 1; press Action; wait 2; report; background; wait 1'
check 'race[0]["weeks_finished"] == 1 and 1 <= race[0]["last_place"] <= 50 and r[1]["cash"] > r[0]["cash"] and not race[1]["window"]' "no prize paid"
cash=$(last report cash)
# Started again, nothing is offered or paid twice; next Friday brings the next race.
day 2027-01-11T10:00:00Z 'wait 4; report'
check "\"HEADSHOT_EVENT_REWARD_SCREEN\" not in r[0][\"pages\"] and r[0][\"cash\"] == $cash" "prize offered twice"
day 2027-01-15T21:00:00Z 'wait 4; press Open; wait 2; report'
check 'race[0]["window"] and race[0]["racing"] and race[0]["medals"] == 0 and race[0]["bank"] == 50000' "no race next week"
echo "headshot week test: passed ($medals medals)"
