#!/usr/bin/env python3
"""Writes the contact-sheet scenes that tools/setup/sheets.sh draws.

Sheet_Machines  every machine model, each scaled into its own cell of a grid
Sheet_Clips     the basic soldier in every clip, one controller per clip
Sheet_Icons     every interface picture on a canvas grid, at its own aspect

The models are read only for their bounds (glTF accessor min/max), so a new
model or picture appears on the next run without touching this file.
"""
import json
import math
import os
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

CLIPS = ["idle", "aim", "run", "crouch", "flinch", "attack", "shoot", "throw", "hang", "fall",
         "death_0", "death_1", "death_2", "victory", "shrug", "ride"]


def glb_bounds(path):
    """The model's bounds over every POSITION accessor, node transforms ignored
    except translations of top-level nodes (enough for a sheet)."""
    with open(path, "rb") as f:
        data = f.read()
    length = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20:20 + length])
    lo = [math.inf] * 3
    hi = [-math.inf] * 3
    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            acc = doc["accessors"][prim["attributes"]["POSITION"]]
            for i in range(3):
                lo[i] = min(lo[i], acc["min"][i])
                hi[i] = max(hi[i], acc["max"][i])
    return lo, hi


def scene_head(camera_pos, camera_rot, fov):
    return [
        {"name": "Camera", "position": camera_pos, "rotation": camera_rot,
         "Camera": {"m_FieldOfView": fov, "m_Far": 500}},
        {"name": "Sun", "rotation": [45, 25, 0], "Light": {"m_Intensity": 1.0, "m_Shadows": True}},
        {"name": "Air", "Atmosphere": {"m_SkyTop": "#6FA8DC", "m_SkyHorizon": "#DDE7EE",
                                       "m_SkyBottom": "#C9CED3", "m_Fog": False}},
    ]


def write_scene(name, objects):
    path = os.path.join(CONTENT, "scenes", f"Sheet_{name}.json")
    with open(path, "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


def machines():
    folder = os.path.join(CONTENT, "models", "machines")
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".glb"))
    columns, cell = 5, 10.0
    rows = math.ceil(len(names) / columns)
    objects = scene_head([0, 0, -85], [0, 0, 0], 32)
    for i, name in enumerate(names):
        lo, hi = glb_bounds(os.path.join(folder, name + ".glb"))
        size = max(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2])
        scale = 0.8 * cell / size
        centre = [(lo[k] + hi[k]) * 0.5 * scale for k in range(3)]
        col, row = i % columns, i // columns
        x = (col - (columns - 1) / 2) * cell
        y = ((rows - 1) / 2 - row) * cell * 0.8
        # Three-quarter view: nose toward the camera and to the left.
        objects.append({"name": name, "position": [x - centre[0], y - centre[1], -centre[2]],
                        "rotation": [20, 150, 0], "scale": [scale] * 3,
                        "MeshRenderer": {"m_Model": f"models/machines/{name}"}})
    write_scene("Machines", objects)


def clips():
    folder = os.path.join(CONTENT, "data", "animators", "sheet")
    os.makedirs(folder, exist_ok=True)
    columns, cell = 8, 3.2
    objects = scene_head([0, 4.0, -52], [0, 0, 0], 11)
    for i, clip in enumerate(CLIPS):
        with open(os.path.join(folder, f"{clip}.json"), "w") as f:
            json.dump({"type": "AnimatorController", "m_DefaultState": clip,
                       "m_States": [{"m_Name": clip, "m_Clip": clip}]}, f, indent=1)
            f.write("\n")
        col, row = i % columns, i // columns
        person = "motorcycle_rider" if clip == "ride" else "soldier_basic"
        objects.append({"name": clip, "position": [(col - (columns - 1) / 2) * cell, 4.6 - row * 4.6, 0],
                        "rotation": [0, 150, 0], "children": {"Model": {
                            "SkinnedMeshRenderer": {"m_Model": f"models/people/{person}"},
                            "Animator": {"m_Controller": f"animators/sheet/{clip}"}}}})
    write_scene("Clips", objects)


def icons():
    ui = os.path.join(CONTENT, "ui")
    sprites = []
    for folder in sorted(os.listdir(ui)):
        if folder in ("brand", "zone") or not os.path.isdir(os.path.join(ui, folder)):
            continue
        for dirpath, _, files in sorted(os.walk(os.path.join(ui, folder))):
            for name in sorted(files):
                if name.endswith(".svg"):
                    rel = os.path.relpath(os.path.join(dirpath, name[:-4]), ui)
                    sprites.append(rel.replace(os.sep, "/"))
    cells = {
        sprite.replace("/", "_"): {
            "RectTransform": {},
            "Image": {"m_Sprite": sprite, "m_PreserveAspect": True, "m_RaycastTarget": False}}
        for sprite in sprites}
    page = {"name": "Icons", "RectTransform": {}, "Canvas": {"m_ReferenceResolution": [1800, 1500]},
            "children": {
                "Background": {"RectTransform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
                               "Image": {"m_Color": "#5E7A96", "m_RaycastTarget": False}},
                "Grid": {"RectTransform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [-20, -20]},
                         "GridLayoutGroup": {"m_CellSize": [76, 76], "m_Spacing": [6, 6], "m_ConstraintCount": 21},
                         "children": cells}}}
    write_scene("Icons", [page])


if __name__ == "__main__":
    machines()
    clips()
    icons()
    print("sheet scenes written", file=sys.stderr)
