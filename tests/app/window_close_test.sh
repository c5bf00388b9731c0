#!/usr/bin/env bash
# Closing the window from outside (xdotool windowclose destroys it, as some
# window managers do) in the middle of a mission is a clean quit: the game
# saves, says so in its log and ends with status 0, with no X error.
set -euo pipefail
holdfire=$1
source "$(dirname "$0")/real_window.sh"
start_game
sleep 4
click 270 655 # "Accept" on the consent popup
sleep 4
click 270 700 # tap to play
sleep 3
DISPLAY=$display xdotool windowclose "$window"
status=0
wait $game || status=$?
game=
if [ "$status" != 0 ]; then
    tail -n 8 "$work/err" >&2
    echo "window close test: the game ended with status $status" >&2
    exit 1
fi
if grep -q "X Error" "$work/err"; then
    echo "window close test: an X error" >&2
    exit 1
fi
grep -q "The window was closed from outside" "$work/data/holdfire.log"
grep -q "Game state GAMEPLAY" "$work/data/holdfire.log"
test -s "$work/data/savedata.sav"
echo "window close test: passed"
