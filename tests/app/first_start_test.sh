#!/usr/bin/env bash
# A new player in the real window under Xvfb: xdotool answers the consent
# popup, taps to start the first mission and fights a moment; closing the
# window saves the game.
set -euo pipefail
holdfire=$1
source "$(dirname "$0")/real_window.sh"
start_game
sleep 4
click 270 655   # "Accept" on the consent popup
sleep 4
click 270 700   # tap to play
sleep 2
# Drag to aim and hold to fire for a second.
DISPLAY=$display xdotool mousemove --window "$window" 270 600 mousedown 1 sleep 0.3 \
    mousemove --window "$window" 320 560 sleep 1 mouseup 1
sleep 1
DISPLAY=$display xdotool windowclose "$window" 2>/dev/null || kill -TERM $game
wait $game || true
grep -q "Pressed Accept" "$work/data/holdfire.log"
grep -q "Game state GAMEPLAY" "$work/data/holdfire.log"
test -s "$work/data/savedata.sav"
test -s "$work/data/preferences.json"
echo "first start test: passed"
