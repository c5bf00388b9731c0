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
# The CJK face is some 20 MB for tens of thousands of glyphs; the game keeps
# the characters of its content's texts and the common ones of each CJK
# script (remade when a content file changes).
cjk=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
subset="$target/NotoSansCJK-Bold.otf"
if [ ! -f "$cjk" ]; then
    echo "fonts: $cjk is not installed (see packages.txt)" >&2
    missing=1
elif [ ! -f "$subset" ] || [ "$0" -nt "$subset" ] ||
    [ -n "$(find "$root/content" -name '*.json' -newer "$subset" -print -quit)" ]; then
    text=$(mktemp)
    /usr/bin/python3 - "$root/content" >"$text" <<'PY'
import json, os, sys
# Every character of every text in the content: the text table and any
# text written straight into a page or a template.
chars = set()
def walk(value):
    if isinstance(value, str):
        chars.update(value)
    elif isinstance(value, dict):
        for item in value.values():
            walk(item)
    elif isinstance(value, list):
        for item in value:
            walk(item)
for folder, _, files in os.walk(sys.argv[1]):
    for name in files:
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                walk(json.load(f))
# Beyond those, what players type as a name: Latin, CJK punctuation, kana,
# full-width forms, and the common characters of each CJK standard (the
# first level of GB 2312, JIS X 0208 and Big5, and the Hangul of KS X 1001).
chars |= {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0x3000, 0x3100)}
chars |= {chr(c) for c in range(0xFF00, 0xFFF0)}
def table(codec, rows, cells):
    for row in rows:
        for cell in cells:
            try:
                chars.update(bytes([row, cell]).decode(codec))
            except UnicodeDecodeError:
                pass
table("gb2312", range(0xB0, 0xD8), range(0xA1, 0xFF))
table("euc_jp", range(0xB0, 0xD0), range(0xA1, 0xFF))
table("euc_kr", range(0xB0, 0xC9), range(0xA1, 0xFF))
table("big5", range(0xA4, 0xC7), list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)))
sys.stdout.write("".join(sorted(c for c in chars if c >= " ")))
PY
    /usr/bin/python3 -m fontTools.subset "$cjk" --font-number=0 --text-file="$text" \
        --layout-features='*' --output-file="$subset"
    rm -f "$text" "$target/NotoSansCJK-Bold.ttc"
fi
exit $missing
