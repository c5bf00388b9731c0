#!/usr/bin/env bash
# A whole week of the headshot race, played by touches, with the game closed
# and started again between the days, on a device clock fourteen hours
# ahead of UTC: the countdown, joining through the tutorial, the ladder and
# its prize table, the race widget, the prize paid once when the week is
# over, and next week's race.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"HeadshotEventConfig": {"isEventEnabled": true}}' >"$data/remote.json"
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
day 2027-01-07T12:00:00Z 'wait 3; mission 30; wait 2'
# Friday before the race: the widget counts down and opens the prestart page.
day 2027-01-08T17:00:00Z 'wait 4; press Option01; wait 2; press Open; until page HEADSHOT_EVENT_PRESTART_SCREEN; wait 1; press Close; wait 1'
# The race is on: join through the tutorial, look at the ladder and the prizes.
day 2027-01-08T21:00:00Z 'wait 4; press Open; until page HEADSHOT_EVENT_TUTORIAL; wait 1; press Start; until page HEADSHOT_EVENT_SCREEN; wait 1; wait 3; press Placing; until page HEADSHOT_EVENT_PLACING_SCREEN; wait 1; press Action; wait 1; press Close; wait 2; fight 40'
# Saturday: the race widget's panel opens the ladder.
day 2027-01-09T10:00:00Z 'wait 4; press Show; wait 1; press Open; until page HEADSHOT_EVENT_SCREEN; wait 1; wait 3; press Close; wait 1'
# Monday: the week is over; the prize is offered on the title state and paid.
day 2027-01-11T09:00:00Z 'wait 4; until page HEADSHOT_EVENT_REWARD_SCREEN; wait 1; press Action; wait 2; report; background; wait 1'
grep -q '"cash":[1-9]' "$data/out.txt" || { echo "headshot week: no prize paid"; exit 1; }
# Started again, nothing is offered twice; next Friday brings the next race.
day 2027-01-11T10:00:00Z 'wait 4; report'
grep -q 'HEADSHOT_EVENT_REWARD_SCREEN' "$data/out.txt" && { echo "headshot week: prize offered twice"; exit 1; }
day 2027-01-15T21:00:00Z 'wait 4; press Open; wait 2; report'
grep -q 'HEADSHOT_EVENT_TUTORIAL\|HEADSHOT_EVENT_SCREEN' "$data/out.txt" || { echo "headshot week: no race next week"; exit 1; }
echo "headshot week test: passed"
