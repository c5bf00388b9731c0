#!/usr/bin/env bash
# Draws docs/pictures/level_types.jpg: every zone (rows) by every level type
# (columns), each mission of the development catalogue a few seconds into
# the bot's fight. The catalogue plays a zone's first four types by day and
# the other four by night. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../.."
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
zones=(SAND SNOW JUNGLE URBAN AIRPORT BEACH BATTLEFIELD)
types=(NORMAL SNIPER HELICOPTER CONVOY AIR_FIGHT BASE_ASSAULT CAR_CHASE BOSS)
# No video is offered, so a fall in a tile ends its mission at once instead
# of leaving the revive page up when the next tile's mission is chosen.
script="videos none; until page GAMEPLAY_SCREEN"
tiles=()
for z in "${!zones[@]}"; do
    for t in "${!types[@]}"; do
        mission=$((z * 10 + t + 1))
        name="${zones[$z]}_${types[$t]}"
        # The chasers of a car chase hold their line a few seconds later.
        seconds=${SHEET_SECONDS:-6}
        [[ ${types[$t]} == CAR_CHASE ]] && seconds=$((seconds + 4))
        # A tile's seconds count from its fight's first frame, however long
        # the mission took to start.
        script+="; mission $mission; fight 0.1; until page GAMEPLAY_SCREEN; fight $seconds; shot $shots/$name.png"
        tiles+=("$shots/$name.png")
    done
done
build/release/playtest --seed 2 --size 360x640 --scene Dev_LevelTypes \
    --remote content/cohorts/ab_counter_control16.json -e "$script" >/dev/null 2>"$shots/log" ||
    { cat "$shots/log" >&2; exit 1; }
labelled=()
for tile in "${tiles[@]}"; do
    labelled+=(-label "$(basename "$tile" .png)" "$tile")
done
montage "${labelled[@]}" -tile 8x7 -geometry +2+2 -pointsize 13 -fill white -background '#202833' "$shots/sheet.png"
convert "$shots/sheet.png" -resize 50% -quality 82 docs/pictures/level_types.jpg
