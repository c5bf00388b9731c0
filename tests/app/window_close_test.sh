#!/usr/bin/env bash
# Closing the window from outside (xdotool windowclose destroys it, as some
# window managers do) in the middle of a mission is a clean quit: the game
# saves, says so in its log and ends with status 0, with no X error.
set -euo pipefail
holdfire=$1
work=$(mktemp -d)
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 720x1400x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
DISPLAY=$display "$holdfire" --data-dir "$work/data" --size 540x1170 >"$work/out" 2>"$work/err" &
game=$!
window=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^Holdfire$' | head -n 1)
click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; }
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
