#!/usr/bin/env bash
# Draws the contact sheets in docs/pictures/ with the game's own renderer:
# each content/scenes/Sheet_<Name>.json becomes docs/pictures/<name>.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
mkdir -p docs/pictures
for scene in content/scenes/Sheet_*.json; do
    name=$(basename "$scene" .json)
    name=${name#Sheet_}
    case "$name" in
        People) size=1600x900 ;;
        *) size=900x1200 ;;
    esac
    build/release/playtest --size "$size" --scene "Sheet_$name" -e "wait 0.2; shot docs/pictures/${name,,}.png"
done
