#!/usr/bin/env bash
# Copies the game's fonts out of Debian's font packages into content/fonts,
# where the text engine looks for them. The files are never committed; this
# script remakes the folder and copies only what is missing or out of date.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
target="$root/content/fonts"
mkdir -p "$target"

# The fallback chain, in order: the heavy display face for Latin and
# Cyrillic first, then faces for the other scripts the game is translated to.
fonts=(
    /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf
    /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
)

missing=0
for font in "${fonts[@]}"; do
    if [ ! -f "$font" ]; then
        echo "fonts: $font is not installed (see packages.txt)" >&2
        missing=1
        continue
    fi
    cp -u "$font" "$target/"
done
exit $missing
