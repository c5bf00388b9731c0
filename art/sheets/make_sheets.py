#!/usr/bin/python3
"""Draws contact sheets of the models art/make wrote, for looking at while
the game's own renderer cannot draw a model sheet yet:
art/sheets/make_sheets.py [OUT_DIR [person ...]] (OUT_DIR is build/sheets
unless given; the pictures are never committed).

Sheets: the line-up of every person (with 40-pixel silhouettes beneath),
every clip of one person over time, and the guns."""

import pathlib
import sys

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

import numpy as np  # noqa: E402

from sheets.gltf_scene import Scene  # noqa: E402
from sheets.raster import Canvas, view_matrix  # noqa: E402

MODELS = ART.parent / "content" / "models"


def lineup(out, folder="people", clip="idle", yaw=-30.0, cell=180, only=None):
    files = sorted((MODELS / folder).glob("*.glb"))
    if only:
        files = [f for f in files if any(o in f.stem for o in only)]
    small = 40
    canvas = Canvas(cell * len(files), cell + small + 30)
    view = view_matrix(yaw)
    for i, f in enumerate(files):
        scene = Scene(f)
        tris, cols, glow = scene.triangles(clip if clip in scene.clips else None, 0.0)
        canvas.draw(tris, cols, glow, view, cell / 4.2, (cell * i + cell / 2, cell - 8))
        canvas.draw(tris, cols, glow, view, small / 3.6, (cell * i + cell / 2, cell + small + 10),
                    silhouette=(0.1, 0.1, 0.12))
    canvas.save(out)


def silhouettes(out, folder="people", clip="run", zoom=4):
    """Each person 40 pixels tall, black, from three sides and mid-stride,
    drawn four times larger: can each kind be told from the others?"""
    files = sorted((MODELS / folder).glob("*.glb"))
    cell = 48
    yaws = (0.0, -90.0, -35.0)
    canvas = Canvas(cell * len(files), cell * len(yaws), background=(0.9, 0.9, 0.9))
    for i, f in enumerate(files):
        scene = Scene(f)
        tris, cols, glow = scene.triangles(clip, scene.duration(clip) * 0.25)
        for r, yaw in enumerate(yaws):
            canvas.draw(tris, cols, glow, view_matrix(yaw, 5.0), 40 / 3.5, (cell * i + cell / 2, cell * r + 44),
                        silhouette=(0.1, 0.1, 0.12))
    big = Canvas(canvas.w * zoom, canvas.h * zoom)
    big.rgb = np.repeat(np.repeat(canvas.rgb, zoom, axis=0), zoom, axis=1)
    big.save(out)


def clips_sheet(out, path, frames=5, yaw=-60.0, cell=150):
    scene = Scene(path)
    names = list(scene.clips)
    canvas = Canvas(cell * frames, cell * len(names))
    view = view_matrix(yaw)
    for row, name in enumerate(names):
        d = scene.duration(name)
        for k in range(frames):
            t = d * k / (frames - 1)
            tris, cols, glow = scene.triangles(name, t)
            canvas.fill(0, row * cell + cell - 6, cell * frames, row * cell + cell - 4, (0.45, 0.5, 0.4))
            canvas.draw(tris, cols, glow, view, cell / 4.6, (k * cell + cell / 2, row * cell + cell - 6))
    canvas.save(out)


def objects_sheet(out, folder, yaw=-35.0, pitch=15.0, cell=260, columns=4, fit=True):
    files = sorted((MODELS / folder).glob("*.glb"))
    rows = (len(files) + columns - 1) // columns
    canvas = Canvas(cell * columns, cell * rows)
    view = view_matrix(yaw, pitch)
    for i, f in enumerate(files):
        tris, cols, glow = Scene(f).triangles()
        p = tris.reshape(-1, 3) @ view.T
        lo, hi = p.min(axis=0), p.max(axis=0)
        scale = 0.85 * cell / max(hi[0] - lo[0], hi[1] - lo[1])
        centre = (lo + hi) / 2
        r, c = divmod(i, columns)
        origin = (c * cell + cell / 2 - centre[0] * scale, r * cell + cell / 2 + centre[1] * scale)
        canvas.draw(tris, cols, glow, view, scale, origin)
    canvas.save(out)


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ART.parent / "build" / "sheets")
    out.mkdir(parents=True, exist_ok=True)
    lineup(out / "people.png")
    lineup(out / "people_back.png", yaw=150.0)
    silhouettes(out / "people_silhouettes.png")
    lineup(out / "people_enemies.png", cell=320, only=["soldier"])
    lineup(out / "people_allies.png", cell=320, only=["player", "crew", "narrator", "rider"])
    for name in sys.argv[2:] or ["soldier_basic"]:
        clips_sheet(out / f"clips_{name}.png", MODELS / "people" / f"{name}.glb")
    if (MODELS / "guns").exists():
        objects_sheet(out / "guns.png", "guns", yaw=-120.0)
        # from behind and above the grip: the side the player looks at
        objects_sheet(out / "guns_player_view.png", "guns", yaw=160.0, pitch=28.0)
    print(f"sheets in {out}")


if __name__ == "__main__":
    main()
