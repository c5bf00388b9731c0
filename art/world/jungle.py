"""JUNGLE: deep green under a hazy yellow sky. A red mud track down the lane,
overgrown banks, green hills crowned with trees on the horizon; palms, ferns,
stone ruins and bamboo huts on the flanks."""

import numpy as np

from kit import Model, box, capsule, cone, cylinder, export, icosphere, merge, tapered_box, wedge
from kit import palette as P

from . import pieces, terrain

ZONE = "JUNGLE"

SETTINGS = {
    "day": {
        "Atmosphere": {"m_SkyTop": "#9FC7A0", "m_SkyHorizon": "#E9DC9A", "m_SkyBottom": "#B4B680",
                       "m_FogColor": "#E9DC9A", "m_FogStart": 45, "m_FogEnd": 480,
                       "m_AmbientSky": "#8C9868", "m_AmbientGround": "#45503A"},
        "Light": {"m_Color": "#FFE9A8", "m_Intensity": 0.9, "rotation": [55, 20, 0]},
    },
    "night": {
        "Atmosphere": {"m_SkyTop": "#0C1A2A", "m_SkyHorizon": "#2D4A5A", "m_SkyBottom": "#233A34",
                       "m_FogColor": "#2D4A5A", "m_FogStart": 35, "m_FogEnd": 360,
                       "m_AmbientSky": "#4470B0", "m_AmbientGround": "#2A3C4C"},
        "Light": {"m_Color": "#9CBAFF", "m_Intensity": 0.75, "rotation": [45, -35, 0]},
    },
}

HILLS = [(0.4, 1.7, 1, 2.2), (0.3, 3.1, 2, 0.9), (0.2, 6.3, 3, 1.4)]
PATCHES = [(1.0, 2.1, 1, 1.2), (0.8, 3.7, 2, 3.1), (0.5, 1.3, 3, 0.4)]


def height(x, z):
    return terrain.side_relief(x, z, rise=4.0, terms=HILLS)


def paint(x, z, y):
    ax = np.abs(x)
    out = np.tile(np.array(P.JUNGLE_DARK), (len(x), 1))
    crest = np.clip(y / 10.0, 0, 1)[:, None]
    out = out * (1 - crest) + np.array(P.JUNGLE) * crest
    spots = terrain.waves(x, z, PATCHES)
    out[(spots > 1.0) & (ax > 6)] = P.shade(P.JUNGLE_DARK, 0.85)
    out[(spots < -1.3) & (ax > 6)] = P.MOSS
    out[(spots > 1.7) & (ax > 8) & (ax < 30)] = P.mix(P.RED_MUD, P.MUD, 0.6)
    far = terrain.smoothstep(150, terrain.EDGE, ax)[:, None]
    out = out * (1 - far) + np.array(P.JUNGLE_DARK) * far
    out[ax < 5.5] = P.MOSS
    out[ax < 4.0] = P.mix(P.RED_MUD, P.MUD, 0.6)
    out[(ax > 1.8) & (ax < 2.6)] = P.shade(P.MUD, 0.85)
    return out


@export("zones/jungle/ground")
def ground():
    return terrain.ground_model(Model("JungleGround", "ground", None), height, paint)


@export("zones/jungle/edge")
def edge():
    return terrain.edge_model(Model("JungleEdge", "ground", None), height, paint)


def hill(size, i):
    """A green hill wearing a few round crowns of trees."""
    w, tall = 70 + 60 * size, 25 + 35 * size
    parts = [cone(w / 2, tall, P.JUNGLE_DARK, 6, top_radius=w * 0.18).moved(0, tall / 2, 0)]
    for k in range(3):
        r = w * (0.12 + 0.04 * k)
        parts.append(icosphere(r, P.shade(P.JUNGLE, 0.9 + 0.08 * k)).scaled(1, 0.7, 1)
                     .moved((k - 1) * w * 0.16, tall + r * 0.2 - k * 3, (k % 2) * 4))
    return merge(parts).scaled(1, 1, 0.6)


@export("zones/jungle/skyline")
def skyline():
    shapes = terrain.ring(26, hill, seed=41)
    shapes += terrain.ring(16, lambda size, i: cone(25 + 15 * size, 18 + 12 * size, P.JUNGLE, 5, top_radius=4)
                           .scaled(1, 1, 0.5), radius=(280, 330), seed=42, y=0.0)
    return terrain.skyline_model(Model("JungleSkyline", "skyline", None), shapes, P.JUNGLE_DARK)


def palm_shape(tall=7.5, lean=12.0, leaf=P.LEAF, trunk=P.BAMBOO):
    parts = []
    for k in range(5):  # trunk rings, leaning as they rise
        y = k * tall / 5
        parts.append(cone(0.42 - 0.04 * k, tall / 5 + 0.05, P.shade(trunk, 0.9 + 0.04 * (k % 2)), 6,
                          top_radius=0.36 - 0.04 * k).moved(0, y + tall / 10, 0).rotated(z=lean, about=(0, 0, 0)))
    top = np.array([-np.sin(np.radians(lean)) * tall, np.cos(np.radians(lean)) * tall, 0])
    for k in range(6):
        frond = wedge((0.9, 0.16, 3.4), P.shade(leaf, 0.9 + 0.05 * (k % 3)), 0.1).moved(0, 0, 1.7)
        parts.append(frond.rotated(x=-32).rotated(y=60 * k + 15).moved(*top))
    parts.append(icosphere(0.45, P.DEAD_WOOD).moved(*(top - [0, 0.2, 0])))
    return parts


@export("zones/jungle/palm")
def palm():
    return pieces.prop("JunglePalm", palm_shape(), height=8.0)


@export("zones/jungle/fern")
def fern():
    parts = [wedge((0.6, 0.12, 1.8), P.shade(P.LEAF, 0.85 + 0.05 * (k % 3)), 0.05).moved(0, 0, 0.9)
             .rotated(x=-35 - 10 * (k % 2)).rotated(y=45 * k).moved(0, 0.15, 0) for k in range(8)]
    return pieces.prop("JungleFern", parts, height=1.4)


@export("zones/jungle/tree")
def tree():
    parts = [cone(0.7, 8.0, P.DEAD_WOOD, 6, top_radius=0.35).moved(0, 4.0, 0)]
    for k, (x, y, z, r) in enumerate(((0, 8.5, 0, 2.8), (1.8, 7.4, 0.6, 2.0), (-1.7, 7.6, -0.4, 2.1))):
        parts.append(icosphere(r, P.shade(P.JUNGLE, 0.95 + 0.07 * k), 1 if k == 0 else 0).scaled(1, 0.75, 1)
                     .moved(x, y, z))
    for a in (0, 120, 240):  # buttress roots
        parts.append(wedge((0.3, 1.4, 1.4), P.DEAD_WOOD, 0.0).rotated(y=180).moved(0, 0.7, 0.7).rotated(y=a))
    return pieces.prop("JungleTree", parts, height=10.0)


@export("zones/jungle/ruin")
def ruin():
    """A stone gateway with a fallen block: part of a lost temple."""
    stone = P.RUIN_STONE
    parts = [box((1.6, 5.0, 1.6), stone, 0.15, center=(-2.4, 2.5, 0)), box((1.6, 3.6, 1.6), stone, 0.15, center=(2.4, 1.8, 0)),
             box((6.6, 1.2, 1.9), P.shade(stone, 0.92), 0.15, center=(-0.6, 5.6, 0)).rotated(z=-8, about=(-2.4, 5.0, 0)),
             box((2.2, 1.2, 1.6), P.shade(stone, 0.9), 0.15, center=(3.6, 0.6, 1.8)).rotated(y=25),
             box((7.5, 0.5, 2.4), P.shade(stone, 0.85), 0.1, center=(0, 0.25, 0)),
             box((1.7, 0.5, 1.7), P.MOSS, 0.1, center=(-2.4, 5.1, 0.05)),
             box((1.2, 1.2, 0.1), P.shade(stone, 0.7), center=(-2.4, 3.0, 0.82))]
    return pieces.prop("JungleRuin", parts, height=6.0)


@export("zones/jungle/bamboo_hut")
def bamboo_hut():
    w, d = 5.0, 4.4
    parts = [box((w + 0.6, 0.3, d + 0.6), P.BAMBOO, center=(0, 1.2, 0))]
    for x in (-w / 2, w / 2):
        for z in (-d / 2, d / 2):
            parts.append(cylinder(0.16, 4.2, P.BAMBOO, 5).moved(x, 2.1, z))
    parts += [box((w, 2.2, 0.15), P.shade(P.BAMBOO, 0.8), center=(0, 2.45, -d / 2)),
              box((0.15, 2.2, d), P.shade(P.BAMBOO, 0.85), center=(-w / 2, 2.45, 0)),
              tapered_box((w + 1.6, d + 1.6), (0.6, 0.6), 2.4, P.THATCH).moved(0, 4.6, 0),
              box((1.4, 0.15, 1.2), P.BAMBOO, center=(1.2, 0.7, d / 2 + 0.9))]
    model = pieces.prop("JungleBambooHut", parts, height=5.8)
    lantern = icosphere(0.28, P.GLOW_ORANGE).moved(1.6, 3.2, d / 2 + 0.2).glowing()
    model.part("Lamp", lantern, pivot=(1.6, 3.2, d / 2 + 0.2))
    model.require("Lamp")
    return model


@export("zones/jungle/bamboo")
def bamboo():
    rng = np.random.RandomState(7)
    parts = []
    for k in range(7):
        tall = rng.uniform(4, 7)
        x, z = rng.uniform(-1, 1), rng.uniform(-1, 1)
        parts.append(cylinder(0.13, tall, P.shade(P.BAMBOO, rng.uniform(0.85, 1.05)), 5).moved(x, tall / 2, z)
                     .rotated(x=rng.uniform(-6, 6), z=rng.uniform(-6, 6)))
        parts.append(wedge((0.3, 0.06, 1.0), P.LEAF, 0.1).rotated(y=rng.uniform(0, 360)).moved(x, tall - 0.3, z))
    return pieces.prop("JungleBamboo", parts, height=7.0)


@export("zones/jungle/rock")
def rock():
    parts = [pieces.rock(1.7, P.RUIN_STONE, 0.7, seed=44, subdivisions=1),
             box((1.6, 0.3, 1.3), P.MOSS, 0.1, center=(0, 1.62, 0))]
    return pieces.prop("JungleRock", parts, height=2.2)


@export("zones/jungle/log")
def log():
    parts = [cylinder(0.55, 6.0, P.DEAD_WOOD, 7).rotated(z=90).moved(0, 0.5, 0),
             cylinder(0.3, 1.4, P.DEAD_WOOD, 5).rotated(z=40).moved(1.2, 1.1, 0.2),
             box((1.6, 0.2, 0.9), P.MOSS, 0.06, center=(-1.0, 1.05, 0))]
    return pieces.prop("JungleLog", parts, height=1.5)


@export("zones/jungle/crates")
def crates():
    parts = pieces.crate(1.5) + [p.rotated(y=-20).moved(1.8, 0, 0.3) for p in pieces.crate(1.3)]
    parts.append(capsule(0.4, 1.6, P.OLIVE, 6).rotated(z=90).moved(0.2, 1.9, 0))
    return pieces.prop("JungleCrates", parts, height=2.3)


@export("zones/jungle/lamp")
def lamp():
    """A bamboo torch with a burning head."""
    parts = [cylinder(0.12, 3.0, P.BAMBOO, 5).moved(0, 1.5, 0), cone(0.3, 0.5, P.THATCH, 5).moved(0, 3.1, 0)]
    flame = cone(0.25, 0.7, P.GLOW_ORANGE, 5).moved(0, 3.65, 0).glowing()
    return pieces.lamp_model("JungleLamp", parts, flame, 3.0)


@export("zones/jungle/cover")
def cover():
    """The player's cover: sandbags behind a barricade of logs."""
    parts = pieces.cover_arc(P.CANVAS, rows=3, posts=P.DEAD_WOOD)
    for k, x in enumerate((-2.6, 2.6)):
        parts.append(cylinder(0.32, 5.0, P.shade(P.DEAD_WOOD, 1 + 0.1 * k), 7).rotated(z=90).moved(x, 1.4, 2.8))
    return pieces.prop("JungleCover", parts, height=1.6, kind="cover")


@export("zones/jungle/grass")
def grass():
    return pieces.grass_patch("JungleGrass", P.LEAF, P.MOSS, seed=61)
