#!/usr/bin/python3
"""Writes the interface art as SVG into content/ui/, with skin.json beside it.

skin.json lists every picture by name with its file, its size in reference
pixels and, for the sliced parts, the slice borders (left, top, right,
bottom). The window icon is also written as PNG, rasterised by the same
library the game uses.

    make.py                   write what changed
    make.py --check           also fail on a picture the game's renderer refuses or leaves empty
    make.py --force           rewrite every file
    make.py --sheet FILE.png  also draw a contact sheet of the small pictures
"""

import argparse
import json
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import brand  # noqa: E402
import glyphs  # noqa: E402
import hud  # noqa: E402
import icons  # noqa: E402
import items  # noqa: E402
import raster  # noqa: E402
import skin  # noqa: E402
import zones  # noqa: E402


# Where a picture is anchored, as fractions of its size, when not at its centre:
# the map pins stand on their point.
PIVOTS = {"hud/marker_mission": [0.5, 0.96], "hud/marker_boss": [0.5, 0.96],
          "hud/marker_done": [0.5, 0.96], "hud/hand": [0.41, 0.06]}


def collect():
    """name -> (Svg, slice borders or None)."""
    parts = {f"skin/{k}": v for k, v in skin.all_parts().items()}
    parts.update({f"skin/{k}": v for k, v in glyphs.sliced_parts().items()})
    for module in (hud, icons, items, zones, brand, glyphs):
        parts.update({(k if "/" in k else f"hud/{k}"): (v, None)
                      for k, v in module.all_parts().items()})
    return parts


def write(out_dir, force=False):
    entries = {}
    for name, (svg, borders) in sorted(collect().items()):
        path = os.path.join(out_dir, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = svg.text()
        old = open(path).read() if os.path.exists(path) else None
        if force or old != text:
            with open(path, "w") as f:
                f.write(text)
        entry = {"file": f"ui/{name}.svg", "size": [svg.width, svg.height]}
        if borders:
            entry["slice"] = list(borders)
        if name in PIVOTS:
            entry["pivot"] = PIVOTS[name]
        entries[name] = entry
    remove_stale(out_dir, {os.path.join(out_dir, n + ".svg") for n in entries})
    icon = collect()["brand/icon"][0]
    if raster.svg_to_png(icon.text(), os.path.join(out_dir, "brand", "icon.png"), 256, 256):
        entries["brand/icon_png"] = {"file": "ui/brand/icon.png", "size": [256, 256]}
    with open(os.path.join(out_dir, "skin.json"), "w") as f:
        json.dump({"reference_height": 1920, "pictures": entries}, f, indent=1)
    return entries


def remove_stale(out_dir, keep):
    """Drop pictures that a script no longer makes, so nothing refers to them by mistake."""
    for folder, _, files in os.walk(out_dir):
        for f in files:
            path = os.path.join(folder, f)
            if f.endswith(".svg") and path not in keep:
                os.remove(path)


def contact_sheet(parts, path, cell=96, columns=16):
    """Every small picture at phone size, on the navy panel colour."""
    import numpy as np
    import tempfile
    sys.path.insert(0, os.path.join(HERE, "..", "sound"))
    from spectrogram import write_png

    names = [n for n, (s, _) in sorted(parts.items()) if max(s.width, s.height) <= 256]
    rows = (len(names) + columns - 1) // columns
    sheet = np.zeros((rows * cell, columns * cell, 3))
    sheet[:] = (0x22, 0x37, 0x5A)
    with tempfile.TemporaryDirectory() as tmp:
        for i, name in enumerate(names):
            svg = parts[name][0]
            k = (cell - 8) / max(svg.width, svg.height)
            w, h = max(1, int(svg.width * k)), max(1, int(svg.height * k))
            png = os.path.join(tmp, "one.png")
            if not raster.svg_to_png(svg.text(), png, w, h):
                print(f"ui: {name}: the renderer refused it", file=sys.stderr)
                continue
            rgba = read_png(png)
            y0, x0 = (i // columns) * cell + (cell - h) // 2, (i % columns) * cell + (cell - w) // 2
            a = rgba[..., 3:4] / 255.0
            region = sheet[y0: y0 + h, x0: x0 + w]
            region[:] = region * (1 - a) + rgba[..., :3] * a
    write_png(path, sheet)


def read_png(path):
    """Reads back an RGBA PNG written by SDL_image (8-bit, non-interlaced)."""
    import struct
    import zlib
    import numpy as np
    data = open(path, "rb").read()
    pos, idat, w, h, ctype = 8, b"", 0, 0, 6
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos: pos + 8])
        body = data[pos + 8: pos + 8 + length]
        if kind == b"IHDR":
            w, h, _, ctype = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 4 if ctype == 6 else 3
    raw = np.frombuffer(zlib.decompress(idat), dtype=np.uint8).reshape(h, 1 + w * bpp)
    out = np.zeros((h, w * bpp), dtype=np.int32)
    for y in range(h):
        f, line = raw[y, 0], raw[y, 1:].astype(np.int32)
        prev = out[y - 1] if y else np.zeros_like(line)
        if f == 0:
            out[y] = line
        elif f == 2:
            out[y] = (line + prev) & 255
        else:  # sub, average and paeth need a running left neighbour
            row = np.zeros_like(line)
            for x in range(len(line)):
                left = row[x - bpp] if x >= bpp else 0
                up, ul = prev[x], (prev[x - bpp] if x >= bpp else 0)
                if f == 1:
                    p = left
                elif f == 3:
                    p = (left + up) // 2
                else:
                    pa, pb, pc = abs(up - ul), abs(left - ul), abs(left + up - 2 * ul)
                    p = left if pa <= pb and pa <= pc else (up if pb <= pc else ul)
                row[x] = (line[x] + p) & 255
            out[y] = row
    img = out.reshape(h, w, bpp)
    if bpp == 3:
        img = np.concatenate([img, np.full((h, w, 1), 255)], axis=2)
    return img


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "content", "ui"))
    parser.add_argument("--sheet", metavar="FILE.png")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--force", action="store_true")
    args = parser.parse_args()
    started = time.perf_counter()
    out_dir = os.path.abspath(args.out)
    entries = write(out_dir, args.force)
    print(f"ui: wrote {len(entries)} pictures in {time.perf_counter() - started:.1f} s")
    if args.sheet:
        contact_sheet(collect(), args.sheet)
    if args.check:
        refused = refused_pictures(collect())
        for name in refused:
            print(f"ui: {name}: the renderer refused it", file=sys.stderr)
        return 1 if refused else 0
    return 0


def refused_pictures(parts):
    """Names of pictures the game's SVG renderer refuses or draws as nothing."""
    import tempfile
    refused = []
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "one.png")
        for name, (svg, _) in sorted(parts.items()):
            if not raster.svg_to_png(svg.text(), png, 32, 32) or read_png(png)[..., 3].max() == 0:
                refused.append(name)
    return refused


if __name__ == "__main__":
    sys.exit(main())
