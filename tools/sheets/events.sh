#!/usr/bin/env bash
# Draws docs/pictures/events.jpg: every page and map widget of the weekly
# race and of the leagues, played into by touches as a player reaches them,
# at three screen shapes (9:21, 9:16 and 3:4), two rows for each.
# Needs the release build and ImageMagick.
source "$(dirname "$0")/sheet.sh"
export TZ=Pacific/Kiritimati

sheet_for() {  # SIZE: the race's week and the league, each picture into $shots/SIZE-NN.png
    local size=$1 data
    data=$(mktemp -d)
    echo '{"HeadshotEventConfig": {"isEventEnabled": true}}' >"$data/remote.json"
    run() {
        local clock=$1
        shift
        "$playtest" --seed 4 --data-dir "$data" --size "$size" --clock "$clock" -e "$*" >/dev/null 2>"$data/log.txt" ||
            { echo "events sheet: failed at $size $clock"; grep playtest: "$data/log.txt"; exit 1; }
    }
    local at="$shots/$size"
    # The preview widget and page before the race's chapter.
    run 2027-01-07T12:00:00Z "wait 3; mission 24; wait 2; press Option01; wait 3; shot $at-01.png; press Open; until page HEADSHOT_EVENT_PREVIEW_SCREEN; wait 1; shot $at-02.png; press Close; wait 1; mission 31; wait 2"
    # Friday before the race: the first countdown widget and the prestart page.
    run 2027-01-08T17:00:00Z "wait 3; press Option01; wait 3; shot $at-03.png; press Open; until page HEADSHOT_EVENT_PRESTART_SCREEN; wait 1.5; shot $at-04.png; press Close; wait 1"
    # The race: tutorial, ladder, prize table, a mission's medal counter.
    run 2027-01-08T21:00:00Z "wait 3; press Open; until page HEADSHOT_EVENT_TUTORIAL; wait 1; shot $at-05.png; press Start; until page HEADSHOT_EVENT_SCREEN; wait 1.2; shot $at-06.png; wait 3; shot $at-07.png; press Placing; until page HEADSHOT_EVENT_PLACING_SCREEN; wait 1; shot $at-08.png; press Action; wait 1; press Close; wait 2; shot $at-09.png; press Show; wait 1; shot $at-10.png; press Hide; wait 1; fight 25; shot $at-11.png"
    # Monday: the race is over and its prize is offered.
    run 2027-01-11T09:00:00Z "wait 3; until page HEADSHOT_EVENT_REWARD_SCREEN; wait 1; shot $at-12.png; press Action; wait 2; background; wait 1"
    # The league: the page, the flags, the table scrolled.
    run 2027-01-11T10:00:00Z "wait 3; press League; until page LEAGUE_SCREEN; wait 1; shot $at-13.png; press Flag; until page FLAG_SELECTION; wait 1; shot $at-14.png; press Back; wait 1; drag 0.5 0.85 0.5 0.45 0.3; wait 1; shot $at-15.png"
    # Next Friday before the race: the countdown widget of a player who has raced.
    run 2027-01-15T17:00:00Z "wait 3; shot $at-17.png"
    # A fresh player two wins past the leagues' opening: the first level's reward.
    rm -rf "$data"
    data=$(mktemp -d)
    echo '{}' >"$data/remote.json"
    run 2027-01-11T10:00:00Z "wait 3; mission 9; wait 1; play 2; wait 2; tap 0.5 0.5; wait 1; tap 0.5 0.5; wait 1; tap 0.5 0.5; wait 3; press League; until page LEAGUE_SCREEN; wait 1; press Claim; until page LEAGUE_REWARD_SCREEN; wait 1; shot $at-16.png"
    rm -rf "$data"
}

rows=()
for size in "${sheet_sizes[@]}"; do
    sheet_for "$size"
    sheet_row "$shots/row-$size.png" '#0E1626' 9x 300x+3+3 "$shots/$size"-*.png
    rows+=("$shots/row-$size.png")
done
sheet_stack events.jpg '#0E1626' 1200x 78 "${rows[@]}"
echo "events sheet: docs/pictures/events.jpg"
