#!/usr/bin/env bash
# The real window under Xvfb: a click sent by xdotool presses the fixture
# page's Play button (the log records every press).
set -euo pipefail
holdfire=$1
source "$(dirname "$0")/real_window.sh"
start_game --scene FixturePage
sleep 1.5
# The Play button sits in the middle, 91 % of the way down the page.
click 270 1063
sleep 1
kill $game
wait $game || true
grep -q "Pressed Play" "$work/data/holdfire.log"
echo "window click test: passed"
