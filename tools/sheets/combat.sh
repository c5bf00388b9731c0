#!/usr/bin/env bash
# Draws docs/pictures/combat_effects.jpg: the launchers, special bullets,
# crew and drone, the tower boss coming apart, a pickup shot down, a health
# pack drifting down under its canopy and
# barricades broken by gunfire, in a base and on a road, each played into
# by the bot from a mission as a player reaches it. Every run
# takes a frame each half second and keeps the ones named below; the second
# row adds close-ups of the middle of the view, where a phone's screen shows
# the ice, fire and fast bullets at work, and a tower deck set alight by fire
# bullets that burns and then blows up.
# Needs the release build and ImageMagick.
source "$(dirname "$0")/sheet.sh"
export HOLDFIRE_CONTENT=${HOLDFIRE_CONTENT:-$PWD/content} SDL_AUDIODRIVER=dummy

# run NAME COHORT FRAMES "SCRIPT": plays SCRIPT, then FRAMES half seconds of
# fighting with a frame after each, into $shots/NAME-NN.png. The wall clock
# ($clock, if set) draws the special bullets that the page offers. Fights
# differ a little from one play to the next, so with SHEET_SHOTS=DIR and
# SHEET_REUSE=1 a run whose frames are already there is not played again:
# the frames chosen below can be picked from one play and the sheet drawn
# from the same frames.
run() {
    local name=$1 cohort=$2 frames=$3 script=$4 remote=() data
    if [ -n "${SHEET_REUSE:-}" ] && [ -f "$shots/$name-$(printf %02d "$frames").png" ]; then return; fi
    [ "$cohort" != - ] && remote=(--remote "content/cohorts/$cohort.json")
    data=$(mktemp -d)
    for i in $(seq 1 "$frames"); do script="$script; fight 0.5; shot $shots/$name-$(printf %02d "$i").png"; done
    "$playtest" --seed 2 --clock "${clock:-2027-01-08T21:00:00Z}" --data-dir "$data" "${remote[@]}" -e "$script" \
        >/dev/null 2>"$data/log.txt" || { echo "combat sheet: $name failed"; grep playtest: "$data/log.txt"; exit 1; }
    rm -rf "$data"
}
launcher() {  # the armory steps that equip the support weapon in column X
    echo "launcher on; mission 46; wait 2; press Option01; wait 2; press Secondary; until page META_ARMORY_SCREEN;" \
        "wait 1.5; tap $1 0.4; wait 1; press Equip; wait 0.5; press Close; wait 0.5; press MAP;" \
        "until page META_MAP_SCREEN; wait 1; press Play"
}
crew() {  # the armory steps that equip the crew member in column X
    echo "mission 46; wait 2; press Option01; wait 2; press Crew; until page META_ARMORY_SCREEN; wait 1.5;" \
        "tap $1 0.70; wait 1; press Equip; wait 0.5; press Close; wait 0.5; press MAP; until page META_MAP_SCREEN;" \
        "wait 1; press Play"
}
bullets() {  # mission $2 (the tower boss) with a special bullet taken from the page before it
    echo "mission ${2:-49}; wait 2; press Option01; wait 2; videos ok; press Play; until page SPECIAL_BULLETS_SCREEN;" \
        "wait 3; press $1; wait 4; fight ${3:-4}"
}

run grenades - 72 "$(launcher 0.5); fight 16"
run bombing - 40 "$(launcher 0.85); fight 30"
run electric ab_android_special_bullets 30 "$(bullets ELECTRIC)"
run explosive ab_android_special_bullets 7 "$(bullets EXPLOSIVE)"
run rifleman drone_video 12 "mission 46; wait 2; press Option01; wait 2; press Drone; until page META_ARMORY_SCREEN;
    wait 1; videos ok; press Video; wait 3; press CloseAd; wait 2; press MAP; until page META_MAP_SCREEN; wait 1;
    press Play; fight 2"
run antiair - 3 "$(crew 0.5); fight 2"
run demolition - 16 "$(crew 0.85); fight 2"
clock=2027-01-09T21:00:00Z run ice ab_android_special_bullets 3 "$(bullets ICE 50 3)"
clock=2027-01-08T22:13:00Z run fire ab_android_special_bullets 3 "$(bullets FIRE 50 3)"
clock=2027-01-08T22:13:00Z run fast ab_android_special_bullets 6 "$(bullets FAST 50 3)"
# Under the destruction rules a base's barricades and barrels break apart.
run debris ab_slowmo_and_destruction 48 "mission 18; fight 2"
# And so does the cover on an ordinary stage's road, in the second mission.
run street ab_slowmo_and_destruction 14 "mission 1; fight 2"
clock=2027-01-08T22:13:00Z run burning ab_android_special_bullets 25 "$(bullets FIRE)"
# Under the late-game difficulty a kill drops a health pack once the player is hurt.
run health ab_late_game_difficulty 67 "mission 6; wait 2; allies off; idle 20"

cells=(
    "grenades-71:grenade launcher: a throw" "grenades-72:the grenades in flight"
    "bombing-24:bombing run: the flare" "bombing-40:the bomber passes, its bombs fall"
    "bombing-30:a pickup under fire" "bombing-32:the pickup collected"
    "debris-24:a barricade breaks apart" "street-13:cover on the road breaks"
    "electric-13:electric bullets" "explosive-05:explosive bullets"
    "explosive-03:a tower deck blows up" "electric-26:the decks come apart"
    "rifleman-12:rifleman, the drone top right" "antiair-03:anti-air gunner's rocket"
    "demolition-16:demolition man's grenade" "health-67:a health pack drifts down"
)
args=()
for cell in "${cells[@]}"; do args+=(-label "${cell#*:}" "$shots/${cell%%:*}.png"); done
sheet_row "$shots/sheet.png" '#0E1626' 8x 300x650+3+3 "${args[@]}" -fill white -pointsize 20
# Close-ups: the middle of the view, cropped from the phone-sized frames.
closeups=(
    "ice-03:ice bullets and frost" "fire-03:fire bullets: a soldier burns" "fast-06:fast bullets"
    "burning-06:fire bullets set a deck alight" "burning-24:the deck burns" "burning-25:and blows up"
)
args=()
for cell in "${closeups[@]}"; do
    convert "$shots/${cell%%:*}.png" -crop 300x300+120+420 +repage "$shots/${cell%%:*}-close.png"
    args+=(-label "${cell#*:}" "$shots/${cell%%:*}-close.png")
done
sheet_row "$shots/closeups.png" '#0E1626' 7x 300x300+3+3 "${args[@]}" -fill white -pointsize 20
sheet_stack combat_effects.jpg '#0E1626' 1400x 80 "$shots/sheet.png" "$shots/closeups.png"
echo "combat sheet: docs/pictures/combat_effects.jpg"
