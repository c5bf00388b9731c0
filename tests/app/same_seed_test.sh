#!/usr/bin/env bash
# The same seed, clock and script give the same game: runs of a fight end
# with the same checksum of the save and of every live object's pose. A run
# that names no clock starts on the same fixed one, however much later it
# runs (the game seeds its shuffle bags from the time of day).
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
run() {
    "$playtest" --seed 7 "$@" -e 'fight 12; report' 2>/dev/null |
        grep '"event":"report"' | sed 's/.*"checksum":"\([0-9a-f]*\)".*/\1/'
}
first=$(run --clock 2027-01-08T21:00:00Z)
second=$(run --clock 2027-01-08T21:00:00Z)
sleep 1
unnamed=$(run)
later=$(run --clock 2027-01-08T21:00:05Z)
echo "checksums: $first $second, no clock $unnamed, five seconds on $later"
[ -n "$first" ] && [ "$first" = "$second" ] && [ "$first" = "$unnamed" ]
# The check has teeth only if the start clock moves the fight at all.
[ "$first" != "$later" ]
