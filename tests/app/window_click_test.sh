#!/usr/bin/env bash
# The real window under Xvfb: a click sent by xdotool presses the fixture
# page's Play button (the log records every press).
set -euo pipefail
holdfire=$1
work=$(mktemp -d)
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 720x1400x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
game=
sleep 1
DISPLAY=$display "$holdfire" --data-dir "$work/data" --scene FixturePage --size 540x1170 >/dev/null 2>&1 &
game=$!
window=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^Holdfire$' | head -n 1)
sleep 1.5
# The Play button sits in the middle, 91 % of the way down the page.
DISPLAY=$display xdotool mousemove --window "$window" 270 1063 click 1
sleep 1
kill $game
wait $game || true
grep -q "Pressed Play" "$work/data/holdfire.log"
echo "window click test: passed"
