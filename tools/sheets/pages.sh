#!/usr/bin/env bash
# Shots of the core loop's pages, each reached in the game as a player
# reaches it (by the same steps as the scenarios), at 9:21, 9:16 and 3:4, on
# one sheet: docs/pictures/pages_in_game.jpg. Needs a release build and
# ImageMagick. A page that a run does not reach is a grey card, named at the
# end.
source "$(dirname "$0")/sheet.sh"
names=()
missed=()

# shoot NAME COHORT-OR-- SCRIPT [PLAYTEST OPTIONS...]
shoot() {
    local name=$1 cohort=$2 script=$3
    shift 3
    local options=(--seed 2 --clock 2027-01-08T21:00:00Z "$@")
    [[ $cohort != - ]] && options+=(--remote "content/cohorts/$cohort.json")
    names+=("$name")
    for size in "${sheet_sizes[@]}"; do
        if ! "$playtest" "${options[@]}" --size "$size" -e "$script; shot $shots/$name-$size.png" \
            >/dev/null 2>"$shots/$name-$size.log"; then
            missed+=("$name at $size: $(grep '^playtest:' "$shots/$name-$size.log" | head -1)")
        fi
    done
}

shoot hud - 'until page GAMEPLAY_SCREEN; wait 4'
shoot settings - 'until page GAMEPLAY_SCREEN; wait 3; press Settings; wait 1'
shoot pause - 'until page GAMEPLAY_SCREEN; wait 3; fight 4; press Pause; wait 1'
shoot revive - 'mission 2; wait 3; fight 30; until page REVIVE_SCREEN 150; wait 0.5'
shoot out_of_ammo ab_ammo_limit \
    'until page GAMEPLAY_SCREEN; wait 3; hold 0.5 0.3 20; hold 0.5 0.3 62; until page OUT_OF_AMMO_SCREEN; wait 0.5'
shoot count_up ab_ammo_limit 'play 1; wait 2; press Play; fight 200; until page AMMO_COUNT_UP_SCREEN; wait 2'
shoot special_bullets ab_android_special_bullets 'play 1; wait 3; press Play; until page SPECIAL_BULLETS_SCREEN; wait 3'
shoot split_paths ab_split_paths 'mission 2; fight 45; until page SPLIT_PATHS_SCREEN; wait 0.5'
shoot results crates_and_tap_timing 'mission 5; fight 300; wait 3; press CloseAd; until page RESULTS_1_4_SCREEN; wait 4'
shoot results_classic counter_control_crates \
    'mission 3; fight 300; wait 3; press CloseAd; until page RESULTS_SCREEN; wait 4'
shoot results_lost - 'mission 2; wait 3; fight 30; until page REVIVE_SCREEN 150; wait 0.5; videos none; press Revive;
    wait 0.5; press Continue; until page RESULTS_1_4_SCREEN; wait 2'
shoot map - 'play 1; wait 2'
shoot narrative - 'mission 10; until page NARRATIVE_SCREEN; wait 1'
shoot offline - 'play 1; wait 2; background; clock 9000; relaunch; until page OFFLINE_EARNINGS_SCREEN; wait 3'
shoot no_connection - 'play 1; wait 2; network off; wait 12; until page AIRPLANE_MODE_SCREEN; wait 1'
shoot debug - 'play 1; wait 2; key f1; wait 0.5' --debug

rows=()
for size in "${sheet_sizes[@]}"; do
    tiles=()
    for name in "${names[@]}"; do
        shot=$shots/$name-$size.png
        if [[ ! -f $shot ]]; then
            # Keep the columns in line: a grey card where a page was not reached.
            read -r width height <<<"${size/x/ }"
            convert -size "${width}x${height}" xc:'#3A4250' "$shot"
        fi
        tiles+=(-label "$name $size" "$shot")
    done
    sheet_row "$shots/row-$size.png" '#101722' x1 x330+6+6 "${tiles[@]}" -fill '#DDE3EA' -pointsize 15
    rows+=("$shots/row-$size.png")
done
sheet_stack pages_in_game.jpg '#101722' 75% 78 "${rows[@]}"
echo "docs/pictures/pages_in_game.jpg: ${#names[@]} pages at ${sheet_sizes[*]}"
for line in "${missed[@]}"; do echo "not reached: $line"; done
