#!/usr/bin/env bash
# Closing the game and starting it again continues where the player was: a
# won mission stays won, and the next start offers the one after it.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$playtest" --seed 3 --data-dir "$data" -e 'reach 1; wait 2' >/dev/null 2>&1
"$playtest" --seed 3 --data-dir "$data" -e 'wait 8; expect mission 1; expect state TITLE_SCREEN; expect errors 0' >/dev/null 2>&1
echo "continue test: passed"
