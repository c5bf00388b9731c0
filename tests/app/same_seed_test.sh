#!/usr/bin/env bash
# The same seed, clock and script give the same game: two runs of a fight
# end with the same checksum of the save and of every live object's pose.
set -euo pipefail
holdfire=$1
playtest="$(dirname "$holdfire")/playtest"
run() {
    "$playtest" --seed 7 --clock 2027-01-08T21:00:00Z -e 'fight 12; report' 2>/dev/null |
        grep '"event":"report"' | sed 's/.*"checksum":"\([0-9a-f]*\)".*/\1/'
}
first=$(run)
second=$(run)
echo "checksums: $first $second"
[ -n "$first" ] && [ "$first" = "$second" ]
