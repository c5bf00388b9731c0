#!/usr/bin/env bash
# Draws the contact sheets in docs/pictures/ with the game's own renderer:
# each content/scenes/Sheet_<Name>.json becomes docs/pictures/<name>.png, and
# every zone's preview scene, by day and by night, goes on zones.png.
# Needs a display (or Xvfb) and ImageMagick for the zone montage.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p docs/pictures
/usr/bin/python3 tools/sheets/make_sheet_scenes.py
for scene in content/scenes/Sheet_*.json; do
    name=$(basename "$scene" .json)
    name=${name#Sheet_}
    case "$name" in
        People) size=1600x900 ;;
        Clips) size=1600x600 ;;
        Machines) size=1500x1250 ;;
        Icons) size=1800x1000 ;;
        *) size=900x1200 ;;
    esac
    build/release/playtest --size "$size" --scene "Sheet_$name" -e "wait 0.6; shot docs/pictures/${name,,}.png"
done

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
tiles=()
for time in "" _Night; do
    for zone in SAND URBAN SNOW JUNGLE BEACH AIRPORT BATTLEFIELD; do
        build/release/playtest --size 360x640 --scene "ArtZone_$zone$time" -e "wait 0.3; shot $shots/$zone$time.png"
        tiles+=("$shots/$zone$time.png")
    done
done
montage "${tiles[@]}" -tile 7x2 -geometry +2+2 -background '#202833' docs/pictures/zones.png
# Keep the pictures small: the repository carries them.
convert docs/pictures/zones.png -resize 60% -quality 82 docs/pictures/zones.jpg
rm docs/pictures/zones.png
convert docs/pictures/icons.png -colors 255 PNG8:docs/pictures/icons.png
