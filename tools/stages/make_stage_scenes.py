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
makes can be drawn and none that is gone stays listed, and the obstacle
sets of every zone (content/templates/obstacles/sets/, with each zone's own
cover in obstacles/zones/).
"""

import json
import math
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

def zone_dressing(zone, large, medium, small, landmark, grass=False):
    z = f"zones/{zone}/"
    dressing = {"ground": [z + "ground", z + "edge"], "skyline": z + "skyline", "cover": z + "cover",
                "landmark": [z + n for n in landmark], "large": [z + n for n in large],
                "medium": [z + n for n in medium], "small": [z + n for n in small]}
    if grass:
        dressing["grass"] = z + "grass"
    return dressing


DRESSINGS.update({
    "Snow": zone_dressing("snow", ["cabin", "radar_dish", "cabin", "pine_tall"],
                          ["fence", "log_pile", "crates", "ice_rock"],
                          ["barrels", "crates", "ice_rock", "lamp", "log_pile", "pine", "barrels"],
                          ["pine_tall", "radar_dish"]),
    "Jungle": zone_dressing("jungle", ["bamboo_hut", "tree", "bamboo_hut", "palm"],
                            ["log", "crates", "rock", "bamboo"],
                            ["fern", "crates", "rock", "lamp", "log", "fern", "bamboo"],
                            ["ruin", "tree", "palm"], grass=True),
    "Urban": zone_dressing("urban", ["block", "bus", "block_tall", "dumpster"],
                           ["dumpster", "barrier", "crates", "rubble"],
                           ["cones", "hydrant", "lamp", "crates", "rubble", "barrier", "cones"],
                           ["block_tall", "block"]),
    # The control tower is tall enough to stand in the view from the flank: it
    # stands with the hangars, out on the skyline.
    "Airport": zone_dressing("airport", ["fuel_tank", "baggage_cart", "fuel_tank", "barrier"],
                             ["barrier", "baggage_cart", "fuel_tank", "barrier"],
                             ["runway_light", "lamp", "windsock", "barrier", "runway_light", "baggage_cart"],
                             ["hangar", "control_tower", "parked_plane"], grass=True),
    "Beach": zone_dressing("beach", ["bunker", "palm", "bunker", "palm"],
                           ["hedgehog", "crates", "rock", "umbrella"],
                           ["rock", "umbrella", "lamp", "crates", "hedgehog", "palm"],
                           ["landing_craft", "pier", "surf"], grass=True),
    "Battlefield": zone_dressing("battlefield", ["ruined_wall", "dead_tree", "ruined_wall", "fire_barrel"],
                                 ["sandbags", "crates", "hedgehog", "wire"],
                                 ["wire", "fire_barrel", "crater", "sandbags", "crates", "dead_tree"],
                                 ["trench", "dead_tree"], grass=True),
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


# Kinds that come along the ground on wheels and tracks, and the fliers.
ROAD = ["TANK", "HUMMER", "TROOP_TRUCK"]
AIR = ["HELICOPTER", "PLANE", "SHOOTER_DRONE", "AIRFIGHT_HELICOPTER"]
# Every special wave a stage on foot can take: the tower stands in the
# watch-tower holder, the fliers come from the sky points, the rest by road.
SPECIALS = ["PARATROOPER", "TANK", "PLANE", "WATCH_TOWER", "HELICOPTER", "TROOP_TRUCK"]


def road_group(weight=1, z=96):
    """A road down the middle for tanks, jeeps and trucks, and their escort."""
    return {"weight": weight, "points": {
        "Road": spawn((0, 0, z), ROAD + FOOT, (0, 0, -(z - 40)), target_size=(4, 0.5, 2),
                      area=(4, 2))}}


def gunship_point(x=0, z=140, stop=50):
    """An enemy helicopter comes straight in along z and hovers at `stop`."""
    return spawn((x, 0, z), ["HELICOPTER"], (0, 0, stop - z), target_size=(0, 0.5, 0), area=(0, 4))


def sky_group(weight=1):
    """Fliers: helicopters hover in from ahead, planes pass over from far."""
    return {"weight": weight, "points": {
        "Sky_L": spawn((-24, 0, 130), ["SHOOTER_DRONE", "AIRFIGHT_HELICOPTER"], (12, 0, -80),
                       target_size=(8, 0.5, 8), area=(8, 6)),
        "Sky_R": spawn((24, 0, 130), ["SHOOTER_DRONE", "AIRFIGHT_HELICOPTER"], (-12, 0, -80),
                       target_size=(8, 0.5, 8), area=(8, 6)),
        "Sky_Gunship": gunship_point(),
        "Sky_Far": spawn((0, 0, 420), ["PLANE"], (0, 0, -420), target_size=(0, 0.5, 0), area=(20, 0))}}


for _layout in LAYOUTS.values():
    _layout["groups"] = _layout["groups"] + [road_group(), sky_group()]
    _layout["specials"] = SPECIALS


# Obstacle sets: cover on both sides of the lane, a few steps ahead of where
# the enemies stop, that they run round, hack down or (under the destruction
# rules) that the player's fire wears down. A set never stands on the run
# from one stage to the next (|x| < RUN_HALF_WIDTH), on a spawn area or a
# target area, nor on a dressing prop; stage_obstacles() refuses a layout
# where one would. Every piece stands on the ground (y = 0).
OBSTACLES = ROOT / "content" / "templates" / "obstacles"
RUN_HALF_WIDTH = 3.0

# Footprints of the obstacle pieces: collider centre and size in the
# piece's own frame (the templates' colliders are these).
GENERIC_PIECES = {
    "block": ("obstacles/concrete_block", (0, 1.0, 0), (3.04, 2.0, 2.04)),
    "barricade": ("obstacles/barricade", (0, 1.3, -0.19), (5.02, 2.6, 0.62)),
    "barrels": ("obstacles/barrels", (0, 0.8, 0.5), (2.26, 1.6, 2.06)),
}

# Each zone's own cover, which bullets never break: (prop, impact, collider centre, size),
# measured from the prop's model.
ZONE_COVER = {
    "Sand": ("sandbags", "IMPACT_GROUND_FX", (0, 0.37, 0), (4.4, 0.74, 0.6)),
    "Snow": ("log_pile", "IMPACT_WOOD_FX", (0, 1.08, 0), (2.86, 2.15, 3.5)),
    "Jungle": ("log", "IMPACT_WOOD_FX", (0, 0.9, -0.03), (6.0, 1.8, 1.05)),
    "Urban": ("barrier", "IMPACT_ROCK_FX", (0.4, 0.55, 1.54), (1.82, 1.1, 5.89)),
    "Airport": ("barrier", "IMPACT_ROCK_FX", (0, 0.52, 0), (6.1, 1.05, 0.9)),
    "Beach": ("hedgehog", "IMPACT_METAL_FX", (0, 1.0, 0), (2.38, 1.96, 2.6)),
    "Battlefield": ("sandbags", "IMPACT_GROUND_FX", (0, 0.37, -0.2), (4.38, 0.74, 1.04)),
}
# A zone cover that is long along its own z is turned across the lane.
ZONE_COVER_TURN = {"Urban": 90}

# The sets, in the holder's frame (+z ahead): piece, x, z, yaw. "cover" is
# the zone's own. Plain sets stand under the fire (only soldiers hack the
# barricades down, and vehicles ram anything); the destructible ones break
# into their pieces under the player's fire.
PLAIN_SETS = {
    "flanks": [("cover", -5.8, 2, 10), ("block", 5.2, 3, -18), ("cover", 5.8, 10, -8)],
    "stagger": [("block", -5.0, 1.5, 14), ("cover", 5.8, 5, -6), ("barricade", -5.9, 11, 0)],
    "posts": [("block", -4.9, 2, -16), ("block", 4.9, 2, 16), ("barrels", -5.2, 10, 25), ("cover", 5.8, 11, -4)],
}
DESTRUCTIBLE_SETS = {
    "barricades": [("barricade", -5.9, 1, 0), ("barrels", 5.0, 3, 20), ("barricade", 5.9, 11, 0),
                   ("barrels", -5.0, 10, -15)],
    "barrels": [("barrels", -5.0, 0, 0), ("barricade", 5.9, 5, 0), ("barrels", -5.2, 10, 35), ("cover", 5.8, 12, 6)],
}

# Where each kind of stage on foot holds its set (the holder's z) when not
# the stage's default of 34: a sniper's set stands far out, where its
# enemies come. Level types missing here get none: fliers pass over the
# ground, a car chase rolls its road past, a convoy's road is the fight, and
# a boss tank, wider than the run, would stick between the two sides.
OBSTACLE_HOLDERS = {"NORMAL": None, "SNIPER": 96}
DEFAULT_HOLDER_Z = 34


def zone_cover_template(zone):
    return f"obstacles/zones/{zone.lower()}_{ZONE_COVER[zone][0]}"


def piece_footprint(zone, piece):
    if piece == "cover":
        _, _, centre, size = ZONE_COVER[zone]
        return zone_cover_template(zone), centre, size, ZONE_COVER_TURN.get(zone, 0)
    template, centre, size = GENERIC_PIECES[piece]
    return template, centre, size, 0


def set_template(zone, name):
    return f"obstacles/sets/{zone.lower()}_{name}"


def set_pieces(zone, pieces):
    """(child name, template, x, z, yaw, centre, size) of every piece of a set."""
    made, counts = [], {}
    for piece, x, z, yaw in pieces:
        template, centre, size, turn = piece_footprint(zone, piece)
        if piece == "cover":
            # The zone's cover hugs the run, whatever its width: x gives the side.
            x0, _, x1, _ = footprint_box(0, 0, yaw + turn, centre, size)
            x = round(RUN_HALF_WIDTH + 0.3 - x0 if x > 0 else -(RUN_HALF_WIDTH + 0.3) - x1, 2)
        counts[piece] = counts.get(piece, 0) + 1
        made.append((f"{piece.capitalize()}_{counts[piece]}", template, x, z, yaw + turn, centre, size))
    return made


def set_text(zone, name, pieces):
    children = {child: {"extends": template, "position": [x, 0, z], "rotation": [0, yaw, 0]}
                for child, template, x, z, yaw, _, _ in set_pieces(zone, pieces)}
    return json.dumps({"name": f"{zone}{name.capitalize()}", "children": children}, indent=1) + "\n"


def zone_cover_text(zone):
    prop, impact, centre, size = ZONE_COVER[zone]
    top = centre[1] + size[1] / 2
    cover = {
        "name": f"Obstacle{zone}{''.join(w.capitalize() for w in prop.split('_'))}",
        "extends": f"zones/{zone.lower()}/{prop}",
        "layer": 15,
        "BoxCollider": {"m_Size": list(size), "m_Center": list(centre)},
        "cDecal": {"m_DecalType": impact, "m_SFX": "IMPACT_CONCRETE_FX" if "ROCK" in impact else impact},
        # Plain cover: bullets never wear it down; a soldier held up by it
        # hacks it down in a few blows, and a vehicle rams it away whole.
        "cObstacle": {"m_HP": "./HP", "m_StartHP": 6, "m_TakeDamageFromBullets": False, "m_IsIndestructible": False,
                      "m_Decal": ".", "m_Renderers": ["."], "m_DisableOnDestroy": ["."]},
        "children": {"HP": {"extends": "combat/hp_bar", "position": [0, round(top + 0.8, 2), 0],
                            "scale": [0.4, 0.4, 0.4], "cHP": {"m_HideHPBar": False}}},
    }
    return json.dumps(cover, indent=1) + "\n"


def obstacle_files():
    """Every obstacle template the maker owns: path -> text."""
    files = {}
    for zone in DRESSINGS:
        files[OBSTACLES / "zones" / f"{zone.lower()}_{ZONE_COVER[zone][0]}.json"] = zone_cover_text(zone)
        for name, pieces in {**PLAIN_SETS, **DESTRUCTIBLE_SETS}.items():
            files[OBSTACLES / "sets" / f"{zone.lower()}_{name}.json"] = set_text(zone, name, pieces)
    return files


def footprint_box(x, z, yaw, centre, size):
    """World-aligned (x0, z0, x1, z1) of a piece's collider turned by yaw about its origin."""
    a = math.radians(yaw)
    c, s = math.cos(a), math.sin(a)
    cx, cz = x + centre[0] * c + centre[2] * s, z - centre[0] * s + centre[2] * c
    hx = abs(c) * size[0] / 2 + abs(s) * size[2] / 2
    hz = abs(s) * size[0] / 2 + abs(c) * size[2] / 2
    return cx - hx, cz - hz, cx + hx, cz + hz


FLYING_BOSSES = ["BOSS_HELICOPTER", "BOSS_PLANE"]
SLOT_RADIUS = {"small": 1.2, "medium": 3.0, "large": 6.0, "landmark": 8.0}


def overlaps(box, other):
    return box[0] < other[2] and other[0] < box[2] and box[1] < other[3] and other[1] < box[3]


def keep_clear(layout):
    """Boxes (x0, z0, x1, z1) a set must stay out of: the spawn and target
    areas and the dressing props of a layout."""
    boxes = []
    for group in layout["groups"]:
        for name, point in group["points"].items():
            px, _, pz = point["position"]
            ax, az = point["cEnemySpawnPoint"]["m_SpawnArea"]
            boxes.append((f"spawn {name}", (px - ax / 2 - 1, pz - az / 2 - 1, px + ax / 2 + 1, pz + az / 2 + 1)))
            target = point["cEnemySpawnPoint"].get("m_TargetArea")
            # Fliers stop in the air: only where soldiers and vehicles stop counts.
            kinds = set(point["cEnemySpawnPoint"].get("m_EnemiesTypes", []))
            fliers = bool(kinds) and kinds <= set(AIR + FLYING_BOSSES)
            if target and not fliers:
                tx, tz = px + target["center"][0], pz + target["center"][2]
                sx, sz = target["size"][0], target["size"][2]
                boxes.append((f"target of {name}", (tx - sx / 2, tz - sz / 2, tx + sx / 2, tz + sz / 2)))
    for role, x, z, _ in layout["slots"]:
        r = SLOT_RADIUS[role]
        boxes.append((f"{role} prop at ({x}, {z})", (x - r, z - r, x + r, z + r)))
    return boxes


# Sets found in the way while the scenes are made; main() writes and
# passes nothing while there is one.
FAULTS = []


def stage_obstacles(zone, level_type, layout_name, layout):
    """The cStage fields and holder position that place a zone's sets in a
    layout, or None for a level type without sets. Records in FAULTS every
    piece that would stand in the way."""
    if level_type not in OBSTACLE_HOLDERS:
        return None
    holder_z = OBSTACLE_HOLDERS[level_type] or DEFAULT_HOLDER_Z
    clear = keep_clear(layout)
    for name, pieces in {**PLAIN_SETS, **DESTRUCTIBLE_SETS}.items():
        for child, _, x, z, yaw, centre, size in set_pieces(zone, pieces):
            box = footprint_box(x, z + holder_z, yaw, centre, size)
            where = f"{zone} {level_type} {layout_name}: set {name}, {child}"
            if box[0] < RUN_HALF_WIDTH and box[2] > -RUN_HALF_WIDTH:
                FAULTS.append(f"{where} stands on the run between stages")
            for what, other in clear:
                if overlaps(box, other):
                    FAULTS.append(f"{where} stands on the {what}")
    fields = {"m_ObstacleSets": [set_template(zone, n) for n in PLAIN_SETS],
              "m_ObstacleSets_DestructibleAB": [set_template(zone, n) for n in DESTRUCTIBLE_SETS]}
    return fields, holder_z


def yaw_towards(dx, dz):
    return round(math.degrees(math.atan2(dx, dz)), 2)


def loop(centre, radius, height, count, clockwise=True, depth=None):
    """A closed flying loop of waypoints in travel order. Each waypoint's
    forward axis points back along the loop, against the way of travel.
    The loop is `radius` across x and `depth` along z (as round by default):
    the fliers that hunt the helicopter must not fall far behind it."""
    depth = radius if depth is None else depth
    points = {}
    cx, cz = centre
    refs = []
    for i in range(count):
        a = 2 * math.pi * i / count * (1 if clockwise else -1)
        b = 2 * math.pi * (i + 1) / count * (1 if clockwise else -1)
        x, z = cx + radius * math.sin(a), cz - depth * math.cos(a)
        nx, nz = cx + radius * math.sin(b), cz - depth * math.cos(b)
        name = f"Point_{i}"
        points[name] = {"position": [round(x, 2), height, round(z, 2)],
                        "rotation": [0, yaw_towards(x - nx, z - nz), 0], "cPathWayPoint": {}}
        refs.append(f"./{name}")
    return {"cHelicopterPath": {"m_PathPoints": refs}, "children": points}


def structure(template, x, z, yaw=180, register=True):
    made = {"extends": template, "position": [x, 0, z], "rotation": [0, yaw, 0]}
    if register:
        # The camp's own soldiers come with the waves, not out of its huts.
        made["cStructure"] = {"m_AutoRegister": True, "m_SpawnEnemies": False}
    return made


def camp_cannon(x, z):
    # A camp's guns open up from further off and fire faster than a lone
    # cannon, so that a crew who only flies past is brought down.
    made = structure("structures/cannon", x, z)
    made["cStructure"].update({"m_StartHP": 100, "m_AttackRange": 100, "m_FireRate": [0.5, 0.7], "m_Damage": 12})
    return made


# SNIPER: a long view down a valley; the enemies keep far and small, in
# the open beyond the first stretch.
SNIPER_LAYOUTS = {
    "A": {
        "grounds": 2,
        "specials": [],
        "groups": [
            {"weight": 2, "points": {
                "Ridge_L": spawn((-14, 0, 150), FOOT, (4, 0, -30), target_size=(10, 0.5, 10), area=(10, 6)),
                "Ridge_R": spawn((14, 0, 160), FOOT, (-4, 0, -30), target_size=(10, 0.5, 10), area=(10, 6))}},
            {"weight": 1, "points": {
                "Far": spawn((0, 0, 185), FOOT, (0, 0, -40), target_size=(20, 0.5, 10), area=(20, 4))}},
        ],
        "slots": [("large", -26, 40, 90), ("large", 27, 60, -90), ("large", -30, 120, 90), ("large", 32, 140, -90),
                  ("medium", -14, 30, 80), ("medium", 15, 46, -100), ("medium", -18, 110, 0), ("medium", 20, 126, 0),
                  ("small", -9, 38, 0), ("small", 10, 70, 30), ("small", -11, 96, 60), ("small", 12, 104, 10),
                  ("small", -8, 132, 0), ("small", 9, 176, 0),
                  ("landmark", -48, 80, 80), ("landmark", 50, 110, -100), ("landmark", -44, 170, 90)],
    },
    "B": {
        "grounds": 2,
        "specials": [],
        "groups": [
            {"weight": 1, "points": {
                "Houses_L": spawn((-22, 0, 135), FOOT, (10, 0, -20), target_size=(8, 0.5, 8), area=(6, 10)),
                "Houses_R": spawn((22, 0, 145), FOOT, (-10, 0, -20), target_size=(8, 0.5, 8), area=(6, 10)),
                "Gate": spawn((0, 0, 175), FOOT, (0, 0, -35), target_size=(14, 0.5, 8), area=(10, 4))}},
        ],
        "slots": [("large", -28, 120, 90), ("large", 30, 128, -90), ("large", -30, 170, 90), ("large", 30, 178, -90),
                  ("large", -24, 36, 80), ("medium", 16, 30, -90), ("medium", -15, 62, 90),
                  ("medium", 16, 86, -90), ("small", -9, 48, 0), ("small", 10, 58, 40), ("small", -10, 80, 20),
                  ("small", 11, 112, 70), ("small", -36, 96, 0), ("small", 38, 70, 0),
                  ("landmark", -50, 60, 90), ("landmark", 48, 150, -90)],
    },
}

# HELICOPTER: the player's helicopter flies straight on over an enemy camp
# three stretches long; every structure ahead must fall or be passed.
HELICOPTER_LAYOUTS = {
    "A": {
        "grounds": 3,
        "cover": False,
        "specials": [],
        "groups": [
            {"weight": 2, "points": {
                "Camp_L": spawn((-16, 0, 150), ["BASIC", "BIG", "ROCKET_LAUNCHER", "SHOOTER"], (6, 0, -10),
                                target_size=(8, 0.5, 8), area=(8, 20)),
                "Camp_R": spawn((16, 0, 210), ["BASIC", "BIG", "ROCKET_LAUNCHER", "SHOOTER"], (-6, 0, -10),
                                target_size=(8, 0.5, 8), area=(8, 20))}},
            {"weight": 1, "points": {
                "Air_L": spawn((-30, 20, 200), ["SHOOTER_DRONE"], (14, 0, -60),
                               target_size=(8, 0.5, 10), area=(6, 10)),
                "Air_R": spawn((30, 20, 240), ["SHOOTER_DRONE"], (-14, 0, -60),
                               target_size=(8, 0.5, 10), area=(6, 10))}},
        ],
        "slots": [("large", -34, 30, 90), ("large", 36, 70, -90), ("large", -36, 130, 90), ("large", 38, 190, -90),
                  ("large", -34, 250, 90), ("medium", -24, 90, 0), ("medium", 26, 120, 0), ("medium", -26, 220, 0),
                  ("medium", 24, 270, 0), ("small", -8, 60, 0), ("small", 9, 110, 0), ("small", -10, 170, 0),
                  ("small", 8, 230, 0), ("landmark", -50, 100, 90), ("landmark", 50, 160, -90),
                  ("landmark", -48, 260, 90)],
        "extra": {"Camp": {"children": {
            "Cannon_1": camp_cannon(-12, 80),
            "oil_1": structure("structures/oil_tank", 14, 110),
            "WatchTower_1": structure("structures/watch_tower", -14, 150),
            "Barracks_1": structure("structures/barracks", 16, 185),
            "Cannon_2": camp_cannon(10, 225),
            "oil_2": structure("structures/oil_tank", -16, 255),
            "Cannon_3": camp_cannon(14, 280)}}},
    },
    "B": {
        "grounds": 3,
        "cover": False,
        "specials": [],
        "groups": [
            {"weight": 1, "points": {
                "Road_L": spawn((-8, 0, 170), ["BASIC", "BIG", "ROCKET_LAUNCHER", "SHOOTER"], (2, 0, -10),
                                target_size=(6, 0.5, 8), area=(6, 30)),
                "Road_R": spawn((8, 0, 220), ["BASIC", "BIG", "ROCKET_LAUNCHER", "SHOOTER"], (-2, 0, -10),
                                target_size=(6, 0.5, 8), area=(6, 30)),
                "Air": spawn((0, 20, 250), ["SHOOTER_DRONE"], (0, 0, -70),
                             target_size=(16, 0.5, 10), area=(16, 10))}},
        ],
        "slots": [("large", 34, 40, -90), ("large", -36, 90, 90), ("large", 36, 150, -90), ("large", -38, 200, 90),
                  ("large", 34, 260, -90), ("medium", 24, 100, 0), ("medium", -24, 140, 0), ("medium", 26, 210, 0),
                  ("small", -9, 40, 0), ("small", 10, 130, 0), ("small", -8, 200, 0), ("small", 9, 260, 0),
                  ("landmark", 50, 80, -90), ("landmark", -50, 180, 90), ("landmark", 48, 270, -90)],
        "extra": {"Camp": {"children": {
            "oil_1": structure("structures/oil_tank", -14, 90),
            "oil_2": structure("structures/oil_tank", -18, 102),
            "Cannon_1": camp_cannon(12, 130),
            "Barracks_1": structure("structures/barracks", -16, 170),
            "WatchTower_1": structure("structures/watch_tower", 14, 205),
            "Cannon_2": camp_cannon(-10, 240),
            "Barracks_2": structure("structures/barracks", 16, 265),
            "Cannon_3": camp_cannon(-14, 285)}}},
    },
}

# CONVOY: a road crosses the view from right to left; the vehicles drive
# on it toward -x in formation and are gone past the left edge.
def convoy_point(z, spread):
    return spawn((58, 0, z), ROAD, (-116, 0, 0), target_size=(0, 0.5, spread), area=(0, spread))


CONVOY_LAYOUTS = {
    "A": {
        "specials": [],
        "groups": [{"weight": 1, "points": {"Convoy": convoy_point(56, 16)}}],
        "slots": [("large", -30, 24, 90), ("large", 32, 28, -90), ("large", -28, 92, 180), ("large", 30, 96, 180),
                  ("medium", -16, 20, 80), ("medium", 18, 22, -100), ("medium", -6, 84, 0), ("medium", 12, 88, 0),
                  ("small", -9, 30, 0), ("small", 10, 32, 30), ("small", -20, 78, 0), ("small", 22, 80, 0),
                  ("landmark", -46, 110, 80), ("landmark", 48, 116, -100)],
    },
    "B": {
        "specials": [],
        "groups": [{"weight": 1, "points": {"Convoy": convoy_point(64, 12)}}],
        "slots": [("large", -26, 30, 90), ("large", 28, 34, -90), ("large", -34, 94, 180), ("large", 8, 98, 180),
                  ("medium", -14, 26, 80), ("medium", 16, 24, -100), ("medium", -16, 86, 0), ("medium", 26, 90, 0),
                  ("small", -8, 38, 0), ("small", 9, 40, 30), ("small", -2, 82, 0), ("small", 36, 84, 0),
                  ("landmark", -48, 114, 80), ("landmark", 46, 110, -100)],
    },
}


# AIR_FIGHT: the helicopter circles the stage; enemy helicopters, drones
# and planes come at it from every side.
def air_fight_groups():
    return [
        {"weight": 2, "points": {
            "Gunships_N": spawn((0, 30, 150), ["AIRFIGHT_HELICOPTER", "SHOOTER_DRONE"], (0, 0, -90),
                                target_size=(40, 0.5, 20), area=(30, 10)),
            "Gunships_W": spawn((-90, 30, 60), ["AIRFIGHT_HELICOPTER", "SHOOTER_DRONE"], (70, 0, 0),
                                target_size=(20, 0.5, 40), area=(10, 30)),
            "Gunships_E": spawn((90, 30, 60), ["AIRFIGHT_HELICOPTER", "SHOOTER_DRONE"], (-70, 0, 0),
                                target_size=(20, 0.5, 40), area=(10, 30))}},
        {"weight": 1, "points": {
            "Planes": spawn((0, 0, 420), ["PLANE"], (0, 0, -420), target_size=(0, 0.5, 0), area=(40, 0)),
            "Gunship": gunship_point(0, 160, 80),
            # Gunships that come with the planes, from ahead.
            "Escort": spawn((0, 34, 160), ["AIRFIGHT_HELICOPTER", "SHOOTER_DRONE"], (0, 0, -90),
                            target_size=(40, 0.5, 16), area=(30, 10))}},
    ]


AIR_FIGHT_LAYOUTS = {
    "A": {
        "cover": False,
        "specials": [],
        "groups": air_fight_groups(),
        "slots": [("large", -24, 30, 90), ("large", 24, 44, -90), ("large", -26, 74, 90), ("large", 27, 92, -90),
                  ("medium", -13, 24, 80), ("medium", 13, 58, -100), ("medium", -14, 50, 95),
                  ("small", -9, 40, 0), ("small", 10, 78, 30), ("small", -34, 58, 0), ("small", 36, 66, 0),
                  ("landmark", -46, 60, 80), ("landmark", 48, 30, -100), ("landmark", 44, 88, -80)],
        # The helicopter faces the loop's origin: set far ahead, it keeps the
        # player looking up the stage, where the enemies come from.
        "extra": {"FlightLoop": dict(loop((0, -120), 50, 0, 8, depth=16), position=[0, 32, 150])},
    },
    "B": {
        "cover": False,
        "specials": [],
        "groups": air_fight_groups(),
        "slots": [("large", -30, 40, 60), ("large", 30, 50, -60), ("large", -28, 90, 120), ("large", 32, 96, -120),
                  ("medium", 0, 60, 0), ("medium", -18, 24, 90), ("medium", 19, 30, -90),
                  ("small", -10, 46, 0), ("small", 10, 58, 45), ("small", -38, 70, 0), ("small", 40, 76, 0),
                  ("landmark", -48, 30, 90), ("landmark", 50, 70, -90)],
        "extra": {"FlightLoop": dict(loop((0, -118), 44, 0, 6, clockwise=False, depth=14), position=[0, 40, 150])},
    },
}


# BASE_ASSAULT: a base of floors stacked in a tower block, taken from the
# top down while the helicopter circles 30 above the open floor. Each floor
# carries the deck of the floor above as its roof, and the floors above sit
# on that roof: opening a floor takes away the roof and what stood on it.
FLOOR_HEIGHT = 12


def base_floors(floors):
    def floor(i):
        # A floor's generator stands at the middle of its deck (decks run 100 from their origin).
        made = {"position": [0, 0, 0 if i == 0 else 50], "cObstacleGenerator": {}}
        if i + 1 < floors:
            made["cObstacleGenerator"] = {"m_DestroyableWall": "./Roof"}
            made["children"] = {"Roof": {"extends": "structures/base_floor", "position": [0, FLOOR_HEIGHT, -50],
                                         "children": {f"Floor_{i + 1}": floor(i + 1)}}}
        return made
    refs = ["./Base/Floor_0"]
    for i in range(1, floors):
        refs.append(refs[-1] + f"/Roof/Floor_{i}")
    base = {"position": [0, 0, 70], "children": {"Deck": {"extends": "structures/base_floor", "position": [0, 0, -50]},
                                                 "Floor_0": floor(0)}}
    return base, refs


def base_assault_layout(floors, slots, radius):
    base, refs = base_floors(floors)
    top = FLOOR_HEIGHT * (floors - 1)
    return {
        "cover": False,
        "specials": [],
        # Fliers only: the floors' barracks and towers send out the soldiers.
        "groups": [{"weight": 1, "points": {
            "Drones_L": spawn((-20, top + 14, 150), ["SHOOTER_DRONE", "AIRFIGHT_HELICOPTER"], (14, 0, -70),
                              target_size=(10, 0.5, 10), area=(10, 10)),
            "Drones_R": spawn((20, top + 14, 160), ["SHOOTER_DRONE", "AIRFIGHT_HELICOPTER"], (-14, 0, -80),
                              target_size=(10, 0.5, 10), area=(10, 10))}}],
        "slots": slots,
        # The loop is moved above the open floor's middle, which the
        # helicopter faces; its waypoints keep it on the near side.
        # It starts where the top floor puts it, so the helicopter joins it at height.
        "extra": {"Base": base,
                  "BaseLoop": dict(loop((0, -70), radius, 0, 8, depth=14), position=[0, top + 30, 70])},
        "root_components": {"cEnemyBase": {"m_ObstaclesSteps": refs, "m_HelicopterPath": "./BaseLoop"}},
    }


BASE_ASSAULT_LAYOUTS = {
    "A": base_assault_layout(3, [("large", -44, 30, 90), ("large", 46, 60, -90), ("large", -46, 110, 90),
                                 ("medium", -38, 80, 0), ("medium", 40, 100, 0), ("small", -36, 14, 0),
                                 ("small", 38, 16, 0), ("landmark", -54, 60, 80), ("landmark", 54, 110, -100)], 50),
    "B": base_assault_layout(3, [("large", 44, 30, -90), ("large", -46, 70, 90), ("large", 46, 120, -90),
                                 ("medium", 38, 90, 0), ("medium", -40, 110, 0), ("small", 36, 14, 0),
                                 ("small", -38, 16, 0), ("landmark", 54, 60, -80), ("landmark", -54, 100, 100)], 45),
}


# CAR_CHASE: the player's car holds still while the road rolls past; the
# road is six pieces of ground, each dressed on its flanks.
def road_piece(dressing, k):
    small, medium, large = dressing["small"], dressing["medium"], dressing["large"]
    return {"position": [0, 0, -100 * k], "children": {
        "Ground": {"extends": dressing["ground"][0]}, "Edge": {"extends": dressing["ground"][1]},
        "Large_L": {"extends": large[k % len(large)], "position": [-28, 0, 30], "rotation": [0, 90, 0]},
        "Large_R": {"extends": large[(k + 1) % len(large)], "position": [30, 0, 70], "rotation": [0, -90, 0]},
        "Medium_L": {"extends": medium[k % len(medium)], "position": [-16, 0, 66], "rotation": [0, 80, 0]},
        "Medium_R": {"extends": medium[(k + 2) % len(medium)], "position": [17, 0, 20], "rotation": [0, -80, 0]},
        "Small_L": {"extends": small[k % len(small)], "position": [-11, 0, 48], "rotation": [0, 0, 0]},
        "Small_R": {"extends": small[(k + 3) % len(small)], "position": [11, 0, 84], "rotation": [0, 30, 0]}}}


ROAD_PIECES = 6


# The road chains its pieces backwards from the first one (each a piece's
# length behind the one before) and rolls them away from the player, so the
# first piece lies far up the road: from it back to behind the car there is
# ground under every spawn point from the first frame on.
ROAD_FRONT = 200


def car_chase_road(dressing):
    return {"position": [0, 0, ROAD_FRONT], "cScrollingTerrain": {
        "_TerrainObjects": [f"./Piece_{k}" for k in range(ROAD_PIECES)], "distance": 100, "scrollSpeed": 22},
        "children": {f"Piece_{k}": road_piece(dressing, k) for k in range(ROAD_PIECES)}}


# The chasers hold this far up the road and fire from there (the attack zone
# moves with them): ahead of the car's nose, where the view looks along the
# road, not down beside the wheels.
CHASE_LINE = 28


def car_chase_crew():
    """The crew keep up behind the player's car, out of the view: on foot in
    front of it they would stand on the rolling road, in the way."""
    seat = [-2.5, 0, -6]
    children = {}
    for crew in ("CrewRifle", "CrewAntiAir", "CrewExplosive"):
        children[crew] = {"position": seat}
        children[f"{crew}Start"] = {"position": seat}
        children[f"{crew}End"] = {"position": seat}
    return {"children": children}


CAR_CHASE_LAYOUTS = {
    "A": {
        "bare": True,
        "cover": False,
        "specials": [],
        "groups": [
            {"weight": 2, "points": {
                "Chasers_L": spawn((-7, 0, 100), ["MOTORCYCLE", "CAR", "HUMMER", "BASIC", "FAST"],
                                   (2, 0, CHASE_LINE - 100), target_size=(4, 0.5, 8), area=(3, 8)),
                "Chasers_R": spawn((7, 0, 100), ["MOTORCYCLE", "CAR", "HUMMER", "BASIC", "FAST"],
                                   (-2, 0, CHASE_LINE - 100), target_size=(4, 0.5, 8), area=(3, 8))}},
            {"weight": 1, "points": {
                "Air": spawn((0, 20, 140), ["SHOOTER_DRONE"], (0, 0, -90),
                             target_size=(16, 0.5, 10), area=(16, 10)),
                "Gunship": gunship_point(0, 160, 60)}},
        ],
        "slots": [],
        "stage": {"m_ScrollingTerrain": "./Road"},
        "extra": {"Road": car_chase_road, "Helpers": car_chase_crew(),
                  "AttackZone": {"position": [0, 1.5, CHASE_LINE]},
                  # Cars and motorcycles of their own come up the middle, from
                  # further back than the chasers on the flanks: spawned into
                  # one another, two vehicles push one of them through the road.
                  "VehicleSpawn": {"position": [0, 0, 120], "cEnemySpawnPoint": {
                      "m_SpawnArea": [4, 8], "m_TargetArea": {"center": [0, 0, CHASE_LINE - 120],
                                                             "size": [6, 0.5, 8]}}}},
    },
}

TYPES = {
    "Normal": ("NORMAL", LAYOUTS),
    "Sniper": ("SNIPER", SNIPER_LAYOUTS),
    "Helicopter": ("HELICOPTER", HELICOPTER_LAYOUTS),
    "Convoy": ("CONVOY", CONVOY_LAYOUTS),
    "AirFight": ("AIR_FIGHT", AIR_FIGHT_LAYOUTS),
    "BaseAssault": ("BASE_ASSAULT", BASE_ASSAULT_LAYOUTS),
    "CarChase": ("CAR_CHASE", CAR_CHASE_LAYOUTS),
}


# Patches of tall grass in and beside the lane, where the enemies come and
# the player's misses land: fire bullets set them alight. Only zones whose
# ground grows grass have them.
GRASS_PATCHES = [(-6, 46), (5, 54), (-2, 66), (8, 76), (-8, 88)]


def dress(layout, dressing):
    """The dressing children of a layout: ground, skyline, cover and slots."""
    if layout.get("bare"):
        # The ground comes with the layout (a rolling road).
        dressed = {"Skyline": {"extends": dressing["skyline"]}}
    else:
        dressed = {"Ground": {"extends": dressing["ground"][0]}, "Edge": {"extends": dressing["ground"][1]},
                   "Skyline": {"extends": dressing["skyline"]}}
    if layout.get("cover", True):
        # The cover's origin is at the player's feet.
        dressed["Cover"] = {"extends": dressing["cover"], "position": [0, 0, 8]}
    # Longer stages lay more ground ahead, and push the skyline back with it.
    for k in range(1, layout.get("grounds", 1)):
        dressed[f"Ground_{k + 1}"] = {"extends": dressing["ground"][0], "position": [0, 0, 100 * k]}
        dressed[f"Edge_{k + 1}"] = {"extends": dressing["ground"][1], "position": [0, 0, 100 * k]}
    if layout.get("grounds", 1) > 1:
        dressed["Skyline"]["position"] = [0, 0, 100 * (layout["grounds"] - 1)]
    if "grass" in dressing and not layout.get("bare"):
        for k, (x, z) in enumerate(GRASS_PATCHES):
            dressed[f"Grass_{k + 1}"] = {"extends": dressing["grass"], "position": [x, 0, z],
                                         "rotation": [0, 37 * k, 0]}
    used = {}
    for role, x, z, yaw in layout["slots"]:
        choices = dressing[role]
        k = used.get(role, 0)
        used[role] = k + 1
        dressed[f"{role.capitalize()}_{k + 1}"] = {"extends": choices[k % len(choices)], "position": [x, 0, z],
                                                     "rotation": [0, yaw, 0]}
    return dressed


def stage_scene(zone, type_name, layout_name, layout, dressing):
    name = f"Stage_{zone}_{type_name}_{layout_name}"
    level_type = TYPES[type_name][0]
    points, groups = {}, []
    for g in layout["groups"]:
        refs = []
        for point_name, point in g["points"].items():
            points[point_name] = point
            refs.append(f"./SpawnPoints/{point_name}")
        groups.append({"GroupWeighting": g["weight"], "EnemySpawnPoints": refs})
    stage = {"m_SpawnPointGroups": groups,
             "m_SupportedSpecialWaves": layout.get("specials", ["PARATROOPER"])}
    stage.update(layout.get("stage", {}))
    children = {"SpawnPoints": {"children": points}, "Dressing": {"children": dress(layout, dressing)}}
    obstacles = stage_obstacles(zone, level_type, layout_name, layout)
    if obstacles:
        fields, holder_z = obstacles
        stage.update(fields)
        if holder_z != DEFAULT_HOLDER_Z:
            children["Obstacles"] = {"position": [0, 0, holder_z]}
    for child, make in layout.get("extra", {}).items():
        children[child] = make(dressing) if callable(make) else make
    root = {"name": name, "extends": "stages/stage_base", "cStage": stage}
    root.update(layout.get("root_components", {}))
    root["children"] = children
    return name, {"objects": [root]}


def every_layout():
    """(type name, level type, layout name, layout) for every layout written."""
    for type_name, (level_type, layouts) in TYPES.items():
        for layout_name, layout in layouts.items():
            yield type_name, level_type, layout_name, layout


def stage_list():
    stages = []
    for zone in DRESSINGS:
        for type_name, level_type, layout_name, layout in every_layout():
            stages.append({"SceneName": f"Stage_{zone}_{type_name}_{layout_name}",
                           "m_StageVarietyAB": layout.get("variety", False), "MinLevelUnlock": 1, "Weighting": 1,
                           "m_LevelTypesSupported": [level_type], "DisableStage": False})
    # The boss stages are kept by hand: one per zone.
    for zone in DRESSINGS:
        stages.append({"SceneName": f"Stage_{zone}_Boss_A", "m_StageVarietyAB": False, "MinLevelUnlock": 1,
                       "Weighting": 1, "m_LevelTypesSupported": ["BOSS"], "DisableStage": False})
    return stages


def stage_list_text():
    manager = json.loads(LEVEL_MANAGER.read_text())
    manager["cLevelManager"]["m_Stages"] = stage_list()
    return json.dumps(manager, indent=2) + "\n"


def main(argv):
    check = "--check" in argv
    files = obstacle_files()
    for zone, dressing in DRESSINGS.items():
        for type_name, _, layout_name, layout in every_layout():
            name, scene = stage_scene(zone, type_name, layout_name, layout, dressing)
            files[SCENES / f"{name}.json"] = json.dumps(scene, indent=1) + "\n"
    if FAULTS:
        print("obstacle sets in the way:", *FAULTS, sep="\n  ")
        return 1
    files[LEVEL_MANAGER] = stage_list_text()
    stale = []
    for path, text in files.items():
        if check:
            if not path.exists() or path.read_text() != text:
                stale.append(path.name)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    if stale:
        print("stage scenes out of date (run tools/stages/make_stage_scenes.py):", ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
