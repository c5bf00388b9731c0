#!/usr/bin/python3
"""Writes the stage scenes: every layout in every zone dressing.

A layout says where things stand in a stage about 100 long (+z ahead): the
player's cover, the spawn points of the lane, and slots on the flanks and
the skyline, each slot naming a role ("large", "small", "landmark", ...).
A dressing says which of a zone's templates play each role. A new zone is
a new dressing; a new layout serves every zone.

    tools/stages/make_stage_scenes.py           write content/scenes/Stage_*.json
    tools/stages/make_stage_scenes.py --check   fail when a written scene is stale

It also writes the level manager's list of stages, so that every scene it
makes can be drawn and none that is gone stays listed.
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SCENES = ROOT / "content" / "scenes"
LEVEL_MANAGER = ROOT / "content" / "templates" / "flow" / "level_manager.json"

# Foot soldiers of the lane and of the flanks; the first group admits every
# kind a wave may bring, so any wave finds a group.
FOOT = ["BASIC", "BIG", "FAST", "SHOOTER", "ROCKET_LAUNCHER", "PARATROOPER"]

DRESSINGS = {
    "Sand": {
        "ground": ["zones/sand/ground", "zones/sand/edge"],  # laid at the stage root, unturned
        "skyline": "zones/sand/skyline",
        "cover": "zones/sand/cover",
        "landmark": ["zones/sand/mesa"],
        "large": ["zones/sand/adobe_house", "zones/sand/oil_pump", "zones/sand/adobe_house", "zones/sand/adobe_wall"],
        "medium": ["zones/sand/adobe_wall", "zones/sand/crates", "zones/sand/rock_flat", "zones/sand/oil_pump"],
        "small": ["zones/sand/cactus", "zones/sand/barrels", "zones/sand/rock", "zones/sand/brush",
                  "zones/sand/cactus_small", "zones/sand/sandbags", "zones/sand/lamp"],
    },
}

def zone_dressing(zone, large, medium, small, landmark):
    z = f"zones/{zone}/"
    return {"ground": [z + "ground", z + "edge"], "skyline": z + "skyline", "cover": z + "cover",
            "landmark": [z + n for n in landmark], "large": [z + n for n in large],
            "medium": [z + n for n in medium], "small": [z + n for n in small]}


DRESSINGS.update({
    "Snow": zone_dressing("snow", ["cabin", "radar_dish", "cabin", "pine_tall"],
                          ["fence", "log_pile", "crates", "ice_rock"],
                          ["barrels", "crates", "ice_rock", "lamp", "log_pile", "pine", "barrels"],
                          ["pine_tall", "radar_dish"]),
    "Jungle": zone_dressing("jungle", ["bamboo_hut", "tree", "bamboo_hut", "palm"],
                            ["log", "crates", "rock", "bamboo"],
                            ["fern", "crates", "rock", "lamp", "log", "fern", "bamboo"],
                            ["ruin", "tree", "palm"]),
    "Urban": zone_dressing("urban", ["block", "bus", "block_tall", "dumpster"],
                           ["dumpster", "barrier", "crates", "rubble"],
                           ["cones", "hydrant", "lamp", "crates", "rubble", "barrier", "cones"],
                           ["block_tall", "block"]),
    # The control tower is tall enough to stand in the view from the flank: it
    # stands with the hangars, out on the skyline.
    "Airport": zone_dressing("airport", ["fuel_tank", "baggage_cart", "fuel_tank", "barrier"],
                             ["barrier", "baggage_cart", "fuel_tank", "barrier"],
                             ["runway_light", "lamp", "windsock", "barrier", "runway_light", "baggage_cart"],
                             ["hangar", "control_tower", "parked_plane"]),
    "Beach": zone_dressing("beach", ["bunker", "palm", "bunker", "palm"],
                           ["hedgehog", "crates", "rock", "umbrella"],
                           ["rock", "umbrella", "lamp", "crates", "hedgehog", "palm"],
                           ["landing_craft", "pier", "surf"]),
    "Battlefield": zone_dressing("battlefield", ["ruined_wall", "dead_tree", "ruined_wall", "fire_barrel"],
                                 ["sandbags", "crates", "hedgehog", "wire"],
                                 ["wire", "fire_barrel", "crater", "sandbags", "crates", "dead_tree"],
                                 ["trench", "dead_tree"]),
})


def spawn(position, kinds, target_centre, target_size=(12, 0.5, 10), area=(10, 4), weighting=1):
    return {"position": list(position),
            "cEnemySpawnPoint": {"m_EnemiesTypes": kinds, "m_SpawnArea": list(area), "m_Weighting": weighting,
                                 "m_TargetArea": {"center": list(target_centre), "size": list(target_size)}}}


# Each layout: spawn points by group, then dressing slots (role, x, z, yaw).
# The lane (|x| < 12) stays clear between the cover and the spawns; the
# flanks are crowded to the edge of the view, the skyline closes the end.
LAYOUTS = {
    "A": {  # a straight road between two rows of houses
        "groups": [
            {"weight": 3, "points": {
                "Lane_L": spawn((-6, 0, 88), FOOT, (2, 0, -62)),
                "Lane_C": spawn((0, 0, 94), FOOT, (0, 0, -68)),
                "Lane_R": spawn((6, 0, 88), FOOT, (-2, 0, -62))}},
            {"weight": 1, "points": {
                "Flank_L": spawn((-20, 0, 66), ["BASIC", "BIG", "FAST"], (14, 0, -42), area=(6, 8)),
                "Flank_R": spawn((20, 0, 66), ["BASIC", "BIG", "FAST"], (-14, 0, -42), area=(6, 8))}},
        ],
        "slots": [("large", -24, 30, 90), ("large", 24, 44, -90), ("large", -26, 74, 90), ("large", 27, 92, -90),
                  ("medium", -13, 24, 80), ("medium", 13, 58, -100), ("medium", -14, 50, 95),
                  ("medium", 14, 36, -85), ("small", -9, 40, 0), ("small", 10, 78, 30), ("small", -10, 62, 60),
                  ("small", 9, 30, 10), ("small", -34, 58, 0), ("small", 36, 66, 0),
                  ("landmark", -46, 60, 80), ("landmark", 48, 30, -100), ("landmark", 44, 88, -80)],
    },
    "B": {  # an open square: enemies come round a wall in the middle
        "groups": [
            {"weight": 2, "points": {
                "Lane_L": spawn((-10, 0, 84), FOOT, (6, 0, -58)),
                "Lane_R": spawn((10, 0, 84), FOOT, (-6, 0, -58))}},
            {"weight": 2, "points": {
                "Far": spawn((0, 0, 96), FOOT, (0, 0, -70), area=(16, 4))}},
            {"weight": 1, "points": {
                "Side_L": spawn((-26, 0, 60), ["BASIC", "BIG"], (20, 0, -36), area=(4, 10)),
                "Side_R": spawn((26, 0, 60), ["BASIC", "BIG"], (-20, 0, -36), area=(4, 10))}},
        ],
        "slots": [("medium", 0, 70, 0), ("large", -30, 40, 60), ("large", 30, 50, -60), ("large", -28, 90, 120),
                  ("large", 32, 96, -120), ("medium", -18, 24, 90), ("medium", 19, 30, -90),
                  ("small", -10, 46, 0), ("small", 10, 58, 45), ("small", -9, 28, 20), ("small", 11, 34, 80),
                  ("small", -38, 70, 0), ("small", 40, 76, 0), ("medium", -22, 108, 0), ("medium", 22, 112, 0),
                  ("landmark", -48, 30, 90), ("landmark", 50, 70, -90)],
    },
    "C": {  # a dry valley that bends: houses left, rocks and pumps right
        "groups": [
            {"weight": 3, "points": {
                "Bend": spawn((8, 0, 92), FOOT, (-6, 0, -66), area=(12, 4)),
                "Lane_L": spawn((-4, 0, 80), FOOT, (2, 0, -54))}},
            {"weight": 1, "points": {
                "Houses": spawn((-22, 0, 72), ["BASIC", "BIG", "FAST"], (16, 0, -46), area=(6, 10))}},
        ],
        "slots": [("large", -22, 26, 80), ("large", -25, 56, 95), ("large", -21, 84, 85), ("large", 30, 70, -90),
                  ("medium", 18, 22, -70), ("medium", 16, 46, -95), ("medium", 20, 100, -80),
                  ("medium", -14, 100, 0), ("small", 9, 34, 0), ("small", -10, 40, 30), ("small", 11, 60, 70),
                  ("small", -9, 66, 10), ("small", 36, 40, 0), ("small", -36, 44, 0),
                  ("landmark", 46, 50, -95), ("landmark", -50, 86, 85)],
    },
    "Variety": {  # a checkpoint: barriers across the road, enemies from both far corners
        "variety": True,
        "groups": [
            {"weight": 2, "points": {
                "Corner_L": spawn((-14, 0, 92), FOOT, (8, 0, -64), area=(8, 4)),
                "Corner_R": spawn((14, 0, 92), FOOT, (-8, 0, -64), area=(8, 4))}},
            {"weight": 1, "points": {
                "Gate": spawn((0, 0, 98), FOOT, (0, 0, -72), area=(10, 2))}},
        ],
        "slots": [("medium", -6, 52, 0), ("medium", 6, 58, 0), ("large", -24, 36, 90), ("large", 24, 36, -90),
                  ("large", -28, 84, 90), ("large", 28, 80, -90), ("medium", -16, 74, 90), ("medium", 17, 96, -90),
                  ("small", -10, 30, 0), ("small", 10, 26, 40), ("small", -9, 66, 15), ("small", 10, 70, 60),
                  ("small", -36, 50, 0), ("small", 38, 60, 0),
                  ("landmark", -48, 70, 90), ("landmark", 50, 40, -90)],
    },
}


def stage_scene(zone, layout_name, layout, dressing):
    name = f"Stage_{zone}_Normal_{layout_name}"
    points, groups = {}, []
    for g in layout["groups"]:
        refs = []
        for point_name, point in g["points"].items():
            points[point_name] = point
            refs.append(f"./SpawnPoints/{point_name}")
        groups.append({"GroupWeighting": g["weight"], "EnemySpawnPoints": refs})
    dressed = {"Ground": {"extends": dressing["ground"][0]}, "Edge": {"extends": dressing["ground"][1]},
               "Skyline": {"extends": dressing["skyline"]},
               # The cover's origin is at the player's feet.
               "Cover": {"extends": dressing["cover"], "position": [0, 0, 8]}}
    used = {}
    for role, x, z, yaw in layout["slots"]:
        choices = dressing[role]
        k = used.get(role, 0)
        used[role] = k + 1
        dressed[f"{role.capitalize()}_{k + 1}"] = {"extends": choices[k % len(choices)], "position": [x, 0, z],
                                                     "rotation": [0, yaw, 0]}
    root = {"name": name, "extends": "stages/stage_base",
            "cStage": {"m_SpawnPointGroups": groups, "m_SupportedSpecialWaves": ["PARATROOPER"]},
            "children": {"SpawnPoints": {"children": points}, "Dressing": {"children": dressed}}}
    return name, {"objects": [root]}


def stage_list():
    stages = []
    for zone in DRESSINGS:
        for layout_name, layout in LAYOUTS.items():
            stages.append({"SceneName": f"Stage_{zone}_Normal_{layout_name}",
                           "m_StageVarietyAB": layout.get("variety", False), "MinLevelUnlock": 1, "Weighting": 1,
                           "m_LevelTypesSupported": ["NORMAL"], "DisableStage": False})
    return stages


def stage_list_text():
    manager = json.loads(LEVEL_MANAGER.read_text())
    manager["cLevelManager"]["m_Stages"] = stage_list()
    return json.dumps(manager, indent=2) + "\n"


def write_stage_list():
    LEVEL_MANAGER.write_text(stage_list_text())


def main(argv):
    check = "--check" in argv
    stale = []
    for zone, dressing in DRESSINGS.items():
        for layout_name, layout in LAYOUTS.items():
            name, scene = stage_scene(zone, layout_name, layout, dressing)
            text = json.dumps(scene, indent=1) + "\n"
            path = SCENES / f"{name}.json"
            if check:
                if not path.exists() or path.read_text() != text:
                    stale.append(path.name)
            else:
                path.write_text(text)
    if not check:
        write_stage_list()
    elif LEVEL_MANAGER.read_text() != stage_list_text():
        stale.append(LEVEL_MANAGER.name)
    if stale:
        print("stage scenes out of date (run tools/stages/make_stage_scenes.py):", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
