# Shared by the sheets drawn from play (combat.sh, events.sh, meta_pages.sh,
# pages.sh): each plays the release build through playtest, mostly at the
# three screen shapes below, makes rows of the shots with montage, and stacks
# the rows into one JPEG in docs/pictures/. Sourced, not run; needs
# ImageMagick.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
playtest=build/release/playtest
# 9:21, 9:16 and 3:4, in the order of the rows.
sheet_sizes=(540x1260 540x960 720x960)
# Scratch space for the shots and rows, gone when the script ends; with
# SHEET_SHOTS=DIR they are kept there, to choose the frames from.
if [ -n "${SHEET_SHOTS:-}" ]; then
    shots=$SHEET_SHOTS
    mkdir -p "$shots"
else
    shots=$(mktemp -d)
    trap 'rm -rf "$shots"' EXIT
fi

# sheet_row ROW BACKGROUND TILE GEOMETRY PICTURES... [MONTAGE OPTIONS...]: one
# row of pictures, TILE and GEOMETRY as montage takes them.
sheet_row() {
    local row=$1 background=$2 tile=$3 geometry=$4
    shift 4
    montage "$@" -tile "$tile" -geometry "$geometry" -background "$background" "$row"
}

# sheet_stack NAME.jpg BACKGROUND RESIZE QUALITY ROW...: the rows one under
# the other, left-aligned, into docs/pictures/NAME.jpg.
sheet_stack() {
    local name=$1 background=$2 resize=$3 quality=$4
    shift 4
    mkdir -p docs/pictures
    convert "$@" -background "$background" -gravity west -append -resize "$resize" -quality "$quality" \
        "docs/pictures/$name"
}
