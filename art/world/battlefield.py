"""BATTLEFIELD: churned mud under a smoky orange sky. A rutted track with
puddles down the lane, shell-torn banks, a ruined town and smoke on the
horizon; trenches, wire, craters and dead trees on the flanks."""

import numpy as np

from kit import Model, box, cone, cylinder, export, icosphere, lathe, merge, tapered_box
from kit import palette as P

from . import pieces, terrain

ZONE = "BATTLEFIELD"

SETTINGS = {
    "day": {
        "Atmosphere": {"m_SkyTop": "#7A6A66", "m_SkyHorizon": "#E39A5C", "m_SkyBottom": "#8A6A50",
                       "m_FogColor": "#E39A5C", "m_FogStart": 40, "m_FogEnd": 460,
                       "m_AmbientSky": "#887060", "m_AmbientGround": "#4E3C2E"},
        "Light": {"m_Color": "#FFC890", "m_Intensity": 1.0, "rotation": [28, 40, 0]},
    },
    "night": {
        "Atmosphere": {"m_SkyTop": "#12142A", "m_SkyHorizon": "#4A3A4E", "m_SkyBottom": "#2C2630",
                       "m_FogColor": "#4A3A4E", "m_FogStart": 35, "m_FogEnd": 380,
                       "m_AmbientSky": "#4A62AE", "m_AmbientGround": "#363452"},
        "Light": {"m_Color": "#A4B8FF", "m_Intensity": 0.7, "rotation": [40, -30, 0]},
    },
}

BANKS = [(0.4, 2.1, 1, 1.4), (0.35, 4.9, 2, 0.2), (0.25, 8.3, 3, 2.2)]
PATCHES = [(1.0, 2.7, 1, 1.7), (0.8, 4.1, 2, 0.4), (0.5, 1.9, 3, 2.6)]


def height(x, z):
    return terrain.side_relief(x, z, rise=3.0, terms=BANKS)


def paint(x, z, y):
    ax = np.abs(x)
    out = np.tile(np.array(P.MUD), (len(x), 1))
    spots = terrain.waves(x, z, PATCHES)
    out[(spots > 0.9) & (ax > 6)] = P.MUD_DARK
    out[(spots < -1.2) & (ax > 6)] = P.OLIVE_DARK
    out[(spots > 1.6) & (ax > 14)] = P.shade(P.MUD, 0.8)
    far = terrain.smoothstep(150, terrain.EDGE, ax)[:, None]
    out = out * (1 - far) + np.array(P.MUD_DARK) * far
    out[ax < 5.5] = P.shade(P.MUD, 1.1)
    out[ax < 4.0] = P.shade(P.MUD, 0.92)
    out[(ax > 1.8) & (ax < 2.6)] = P.MUD_DARK
    puddle = (spots > 1.2) & (ax < 4.0)
    out[puddle] = P.mix(P.shade(P.WINDOW, 0.8), P.MUD_DARK, 0.55)  # muddy water: a bright one reads as a hole
    return out


@export("zones/battlefield/ground")
def ground():
    return terrain.ground_model(Model("BattlefieldGround", "ground", None), height, paint)


@export("zones/battlefield/edge")
def edge():
    return terrain.edge_model(Model("BattlefieldEdge", "ground", None), height, paint)


def ruin_or_smoke(size, i):
    if i % 3 == 0:  # a column of smoke, leaning with the wind
        return merge([cone(8 + 4 * k, 30, P.shade(P.ASH, 0.8 + 0.1 * k), 5, top_radius=10 + 4 * k)
                      .moved(k * 6, 15 + 26 * k, 0) for k in range(3)])
    w, tall = 20 + 30 * size, 15 + 30 * size
    parts = [box((w, tall, w * 0.5), P.shade(P.BRICK, 0.7), center=(0, tall / 2, 0)),
             box((w * 0.4, tall * 0.5, w * 0.5), P.shade(P.PLASTER, 0.6), center=(w * 0.6, tall * 0.25, 0)),
             tapered_box((w * 0.5, w * 0.5), (w * 0.1, w * 0.3), tall * 0.3, P.shade(P.BRICK, 0.6))
             .moved(-w * 0.2, tall * 1.15, 0)]
    return merge(parts)


@export("zones/battlefield/skyline")
def skyline():
    shapes = terrain.ring(33, ruin_or_smoke, seed=81)
    return terrain.skyline_model(Model("BattlefieldSkyline", "skyline", None), shapes, P.MUD_DARK)


@export("zones/battlefield/trench")
def trench():
    """A trench's parapet: planks and sandbags along x, 10 long, the ditch
    painted behind it (-z)."""
    parts = [box((10.0, 1.2, 0.2), P.WOOD, center=(0, 0.6, 0))]
    for x in (-4.8, -1.6, 1.6, 4.8):
        parts.append(box((0.25, 1.8, 0.25), P.DEAD_WOOD, center=(x, 0.9, 0.15)))
    parts += [p.moved(0, 1.2, 0.2) for p in pieces.sandbag_row(5, 1, length=1.05, color=P.CANVAS, bevel=0.1)]
    parts.append(box((10.0, 0.05, 1.8), P.MUD_DARK, center=(0, 0.02, -1.0)))
    return pieces.prop("BattlefieldTrench", parts, height=1.6)


@export("zones/battlefield/wire")
def wire():
    """Barbed wire on crossed stakes."""
    parts = []
    for x in (-3.0, 0.0, 3.0):
        parts += [box((0.12, 1.6, 0.12), P.DEAD_WOOD, center=(x, 0.75, 0)).rotated(z=a, about=(x, 0, 0))
                  for a in (-25, 25)]
    for k in range(5):  # coil as a row of thin rings
        ring = lathe([(0.5, -0.03), (0.55, -0.03), (0.55, 0.03), (0.5, 0.03), (0.5, -0.03)], P.GUNMETAL, 6)
        parts.append(ring.rotated(z=90).moved(-3.0 + k * 1.5, 0.55, 0))
    return pieces.prop("BattlefieldWire", parts, height=1.5)


@export("zones/battlefield/crater")
def crater():
    """A shell crater: a ring of thrown-up earth round a dark floor."""
    rim = lathe([(1.2, 0.0), (2.2, 0.5), (3.0, 0.35), (3.6, 0.0)], P.MUD, 10)
    floor = cylinder(1.25, 0.04, P.MUD_DARK, 10).moved(0, 0.02, 0)
    clods = [icosphere(0.3, P.MUD_DARK).moved(np.sin(a) * 3.4, 0.1, np.cos(a) * 3.4) for a in (0.4, 1.9, 3.3, 5.0)]
    return pieces.prop("BattlefieldCrater", [rim, floor] + clods, height=0.6)


@export("zones/battlefield/dead_tree")
def dead_tree():
    parts = [cone(0.5, 6.0, P.DEAD_WOOD, 6, top_radius=0.15).moved(0, 3.0, 0)]
    for y, a, l in ((3.6, 40, 2.4), (4.4, -50, 1.8), (2.8, 140, 1.6)):
        parts.append(cone(0.16, l, P.DEAD_WOOD, 5, top_radius=0.05).moved(0, l / 2, 0).rotated(z=a).moved(0, y, 0)
                     .rotated(y=a * 2))
    return pieces.prop("BattlefieldDeadTree", parts, height=6.0)


@export("zones/battlefield/hedgehog")
def hedgehog():
    parts = [box((0.3, 0.3, 3.2), P.RUST, center=(0, 0, 0)).rotated(x=a, y=b).moved(0, 1.1, 0)
             for a, b in ((35, 0), (-35, 60), (35, 120))]
    return pieces.prop("BattlefieldHedgehog", parts, height=2.2)


@export("zones/battlefield/ruined_wall")
def ruined_wall():
    parts = [box((3.0, 4.0, 0.7), P.BRICK, 0.08, center=(-2.0, 2.0, 0)), box((1.8, 2.2, 0.7), P.BRICK, 0.08, center=(0.5, 1.1, 0)),
             box((1.4, 3.0, 0.7), P.shade(P.BRICK, 0.9), 0.08, center=(2.3, 1.5, 0)),
             box((1.0, 0.8, 0.1), P.BLACK, center=(-2.2, 2.6, 0.36))]
    rng = np.random.RandomState(8)
    for k in range(5):
        parts.append(box((0.7, 0.35, 0.5), P.shade(P.BRICK, 0.85), 0.04, center=(rng.uniform(-2, 3), 0.17, rng.uniform(0.6, 1.6)))
                     .rotated(y=rng.uniform(0, 90), about=(0, 0, 1)))
    return pieces.prop("BattlefieldRuinedWall", parts, height=4.0)


@export("zones/battlefield/fire_barrel")
def fire_barrel():
    """A drum burning: the warm light of the night trenches."""
    parts = pieces.barrel(0.5, 1.3, P.RUST, P.GUNMETAL_DARK)
    flame = merge([cone(0.35, 0.9, P.GLOW_ORANGE, 5).moved(0, 1.75, 0),
                   cone(0.2, 0.6, P.GLOW_YELLOW, 5).moved(0.12, 1.7, 0.1)]).glowing()
    return pieces.lamp_model("BattlefieldFireBarrel", parts, flame, 1.3)


@export("zones/battlefield/sandbags")
def sandbags():
    return pieces.prop("BattlefieldSandbags", pieces.sandbag_row(4, 2, color=P.CANVAS, curve=40), height=0.8)


@export("zones/battlefield/crates")
def crates():
    parts = pieces.crate(1.2, P.OLIVE_DARK, P.GUNMETAL) + [p.rotated(y=25).moved(1.5, 0, 0.3) for p in
                                                            pieces.crate(1.2, P.OLIVE_DARK, P.GUNMETAL)]
    parts += [cylinder(0.2, 0.9, P.BRASS, 6).moved(-0.6 + 0.45 * k, 0.45, 1.3) for k in range(3)]  # spent shells
    return pieces.prop("BattlefieldCrates", parts, height=1.3)


@export("zones/battlefield/cover")
def cover():
    """The player's cover: a trench parapet of sandbags on timber."""
    parts = pieces.cover_arc(P.shade(P.CANVAS, 0.9), posts=P.DEAD_WOOD)
    parts.append(box((9.0, 0.5, 0.2), P.WOOD, center=(0, 0.25, 3.2)))
    return pieces.prop("BattlefieldCover", parts, height=1.6, kind="cover")


@export("zones/battlefield/grass")
def grass():
    return pieces.grass_patch("BattlefieldGrass", P.OLIVE_LIGHT, P.OLIVE_DARK, seed=62)
