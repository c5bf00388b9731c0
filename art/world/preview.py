#!/usr/bin/python3
"""Writes content/scenes/ArtZone_<ZONE>.json and ArtZone_<ZONE>_Night.json:
one stage of a zone seen from the player's place behind the cover, its
props strewn on the flanks, a few soldiers in the lane for scale. For
looking at a zone in the game's renderer:

    art/world/preview.py [zone ...]        (after art/make)
    holdfire --scene ArtZone_SAND

The scenes are for looking only; stage scenes are laid by the level data.
"""

import json
import pathlib
import sys

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from sheets.gltf_scene import Scene  # noqa: E402

CONTENT = ART.parent / "content"
PLAYER_Z = 5.0
LAYERS = ("ground", "edge", "skyline", "cover")


def _mesh(name, model, position, yaw=0.0):
    return {"name": name, "position": [round(float(v), 2) for v in position], "rotation": [0, round(float(yaw), 1), 0],
            "MeshRenderer": {"m_Model": model}}


def _width(model):
    tris, _, _ = Scene(CONTENT / f"{model}.glb").triangles()
    p = tris.reshape(-1, 3)
    return float(max(p[:, 0].max() - p[:, 0].min(), p[:, 2].max() - p[:, 2].min()))


def _props(models, seed):
    """Flank spots for every prop, twice over: small ones near the lane,
    large ones further out."""
    rng = np.random.RandomState(seed)
    out = []
    for round_ in range(3):
        for i, model in enumerate(models):
            w = _width(model)
            side = 1 if (i + round_) % 2 else -1
            near = 12 + w / 2 if w < 8 else 30 + w / 2
            x = side * rng.uniform(near, near + 14)
            z = rng.uniform(15, 180)
            out.append(_mesh(f"{model.split('/')[-1]}_{round_}", model, (x, 0, z), rng.uniform(0, 360)))
    return out


def scene(zone, settings, time):
    folder = f"models/zones/{zone}"
    objects = [
        {"name": "Camera", "position": [0, 3.4, PLAYER_Z - 2.4], "rotation": [10, 0, 0],
         "Camera": {"m_FieldOfView": 60}},
        {"name": "Sun", "rotation": settings[time]["Light"]["rotation"],
         "Light": {k: v for k, v in settings[time]["Light"].items() if k != "rotation"} | {"m_Shadows": True}},
        {"name": "Air", "Atmosphere": settings[time]["Atmosphere"]},
    ]
    for z in (-200, -100, 0, 100, 200):
        objects.append(_mesh(f"Ground_{z}", f"{folder}/ground", (0, 0, z)))
        objects.append(_mesh(f"Edge_{z}", f"{folder}/edge", (0, 0, z)))
    objects.append(_mesh("Skyline", f"{folder}/skyline", (0, 0, 0)))
    objects.append(_mesh("Cover", f"{folder}/cover", (0, 0, PLAYER_Z)))
    props = [m for m in settings["models"] if m.split("/")[-1] not in LAYERS]
    objects += _props(props, seed=len(zone))
    for i, (x, z) in enumerate(((-3, 30), (2, 38), (5, 55), (-6, 70))):
        objects.append({"name": f"Soldier_{i}", "position": [x, 0, z], "rotation": [0, 180, 0],
                        "SkinnedMeshRenderer": {"m_Model": "models/people/soldier_basic"}})
    return {"objects": objects}


MACHINES = [  # (model, x, y, z, yaw): ground ones near, bosses and aircraft behind
    ("motorcycle", -9, 0, 16, 150), ("car", -3, 0, 18, 160), ("jeep", 4, 0, 18, 200), ("player_car", 11, 0, 17, 210),
    ("truck", -12, 0, 30, 150), ("tank", 0, 0, 32, 180), ("drone", 10, 5, 24, 200), ("allied_drone", -6, 6, 24, 160),
    ("helicopter", 14, 9, 40, 210), ("player_helicopter", -16, 9, 42, 150), ("fighter", 0, 16, 46, 180),
    ("boss_tank", -16, 0, 62, 160), ("boss_helicopter", 16, 14, 66, 200), ("boss_tower", 2, 0, 80, 180),
    ("boss_tower_urban", 24, 0, 92, 200), ("boss_plane", -10, 30, 110, 170), ("bomber", 10, 22, 70, 190),
]


def machines_scene():
    """Every machine over the desert, for looking at them in the game."""
    settings = json.loads((CONTENT / "models" / "zones" / "sand.json").read_text())
    base = scene("sand", settings, "day")
    keep = [o for o in base["objects"] if o["name"] in ("Sun", "Air", "Skyline") or o["name"].startswith(("Ground", "Edge"))]
    camera = {"name": "Camera", "position": [0, 9, -14], "rotation": [12, 0, 0], "Camera": {"m_FieldOfView": 60}}
    parts = []
    for name, x, y, z, yaw in MACHINES:
        parts += _machine(name, (x, y, z), yaw)
    return {"objects": [camera] + keep + parts}


def _machine(name, at, yaw):
    """One object per drawn node, as a template builds a machine (so that
    turrets and rotors can turn), leaving out the hidden wreck pieces."""
    model = f"models/machines/{name}"
    scene = Scene(CONTENT / f"{model}.glb")
    world = scene.world()
    turn = np.radians(yaw)
    objects = []
    for i, node in enumerate(scene.nodes):
        if "mesh" not in node or scene._under_wreck(i):
            continue
        px, py, pz = world[i][:3, 3]
        px = -px  # the engine mirrors x when it loads a model
        wx = at[0] + px * np.cos(turn) + pz * np.sin(turn)
        wz = at[2] - px * np.sin(turn) + pz * np.cos(turn)
        o = _mesh(f"{name}_{node['name']}", model, (wx, at[1] + py, wz), yaw)
        o["MeshRenderer"]["m_Mesh"] = node["name"]
        objects.append(o)
    return objects


def main(zones):
    (CONTENT / "scenes" / "ArtMachines.json").write_text(json.dumps(machines_scene(), indent=1) + "\n")
    for zone in zones:
        settings = json.loads((CONTENT / "models" / "zones" / f"{zone}.json").read_text())
        for time, suffix in (("day", ""), ("night", "_Night")):
            target = CONTENT / "scenes" / f"ArtZone_{settings['zone']}{suffix}.json"
            target.write_text(json.dumps(scene(zone, settings, time), indent=1) + "\n")
            print(f"wrote {target.relative_to(ART.parent)}")


if __name__ == "__main__":
    main(sys.argv[1:] or sorted(p.stem for p in (CONTENT / "models" / "zones").glob("*.json")))
