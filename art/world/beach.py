"""BEACH: cream sand and aqua shallows under a bright cyan sky. A track of
wet sand down the lane, the sea on +x of the files (the player's left, as the
engine mirrors x), dunes on the other side, islands on the horizon; surf,
piers, landing craft and bunkers on the flanks."""

import numpy as np

from kit import Model, box, cone, cylinder, export, merge, sphere, tapered_box, wedge
from kit import palette as P

from . import pieces, terrain
from .jungle import palm_shape

ZONE = "BEACH"

SETTINGS = {
    "day": {
        "Atmosphere": {"m_SkyTop": "#1FB4E8", "m_SkyHorizon": "#C4F0F4", "m_SkyBottom": "#7FD3D6",
                       "m_FogColor": "#C4F0F4", "m_FogStart": 90, "m_FogEnd": 650,
                       "m_AmbientSky": "#7FA4B0", "m_AmbientGround": "#5E5646"},
        "Light": {"m_Color": "#FFF0D2", "m_Intensity": 0.95, "rotation": [52, 30, 0]},
    },
    "night": {
        "Atmosphere": {"m_SkyTop": "#081A38", "m_SkyHorizon": "#28507E", "m_SkyBottom": "#1C3A54",
                       "m_FogColor": "#28507E", "m_FogStart": 50, "m_FogEnd": 460,
                       "m_AmbientSky": "#4872B4", "m_AmbientGround": "#2E3E58"},
        "Light": {"m_Color": "#A0BEFF", "m_Intensity": 0.65, "rotation": [45, -30, 0]},
    },
}

DUNES = [(0.3, 1.5, 1, 2.4), (0.25, 3.3, 2, 0.6), (0.15, 6.1, 3, 3.7)]
PATCHES = [(1.0, 1.5, 1, 2.7), (0.8, 3.9, 2, 1.1), (0.5, 0.7, 3, 0.2)]
SEA_Y = -0.4
SHORE = 21.0  # the water starts this far to the right of the lane


def height(x, z):
    land = terrain.side_relief(x, z, rise=3.0, terms=DUNES)
    shore = SHORE + 3.0 * np.sin(2 * np.pi * z / terrain.TILE)
    beach = -terrain.smoothstep(terrain.LANE, shore + 2, x) * 0.4
    return np.where(x < 0, land, np.where(x < shore + 2, beach, SEA_Y))


def paint(x, z, y):
    ax = np.abs(x)
    out = np.tile(np.array(P.mix(P.CREAM, P.SAND, 0.6)), (len(x), 1))
    spots = terrain.waves(x, z, PATCHES)
    out[(spots > 1.0) & (ax > 6)] = P.CREAM
    out[(spots < -1.2) & (ax > 6)] = P.SAND
    out[(spots > 1.6) & (x < -20)] = P.GRASS
    shore = SHORE + 3.0 * np.sin(2 * np.pi * z / terrain.TILE)
    out[(x > shore - 4) & (x > 0)] = P.WET_SAND
    out[(x > shore - 0.5) & (x > 0)] = P.FOAM
    out[(x > shore + 2) & (x > 0)] = P.AQUA
    out[(x > 70) & (spots > 0.6)] = P.AQUA_DEEP
    out[x > 160] = P.AQUA_DEEP
    far = terrain.smoothstep(150, terrain.EDGE, ax)[:, None] * (x < 0)[:, None]
    out = out * (1 - far) + np.array(P.SAND) * far
    out[ax < 4.0] = P.WET_SAND
    out[(ax > 1.8) & (ax < 2.6)] = P.shade(P.WET_SAND, 0.88)
    return out


@export("zones/beach/ground")
def ground():
    return terrain.ground_model(Model("BeachGround", "ground", None), height, paint)


@export("zones/beach/edge")
def edge():
    return terrain.edge_model(Model("BeachEdge", "ground", None), height, paint)


def island(size, i):
    w, tall = 60 + 70 * size, 14 + 30 * size
    parts = [cone(w / 2, tall, P.shade(P.JUNGLE, 0.9), 6, top_radius=w * 0.15).moved(0, tall / 2, 0),
             cylinder(w / 2 + 4, 1.5, P.CREAM, 6).moved(0, 0.0, 0)]
    if i % 4 == 0:  # a sea stack
        parts.append(cone(6, tall * 1.3, P.ROCK, 5, top_radius=3).moved(w * 0.6, tall * 0.65, 0))
    return merge(parts).scaled(1, 1, 0.55)


@export("zones/beach/skyline")
def skyline():
    # islands only out at sea and along the coast; the dunes' side gets low hills
    shapes = [s for s in terrain.ring(26, island, seed=71)]
    return terrain.skyline_model(Model("BeachSkyline", "skyline", None), shapes, P.AQUA_DEEP)


@export("zones/beach/surf")
def surf():
    """A breaking wave's foam line, to lay along the water's edge (+x is the
    sea): flat, just above the sea's surface."""
    parts = []
    for k in range(6):
        parts.append(wedge((2.6, 0.35, 1.4), P.FOAM if k % 2 else P.shade(P.FOAM, 0.93), 0.2)
                     .rotated(y=-90).moved(0.6 * (k % 2), 0.15, (k - 2.5) * 2.5))
    parts.append(box((1.6, 0.1, 15.0), P.AQUA, center=(2.4, 0.05, 0)))
    return pieces.prop("BeachSurf", parts, height=0.5)


@export("zones/beach/pier")
def pier():
    """A wooden pier running out to sea along +x, a lamp at its end."""
    parts = [box((16.0, 0.35, 3.0), P.WOOD, 0.05, center=(8.0, 1.4, 0))]
    for x in (0.5, 5.5, 10.5, 15.5):
        for z in (-1.3, 1.3):
            parts.append(cylinder(0.22, 2.4, P.DEAD_WOOD, 6).moved(x, 0.6, z))
    for k in range(5):
        parts.append(box((0.3, 0.38, 3.0), P.shade(P.WOOD, 0.8), center=(1.5 + k * 3.3, 1.42, 0)))
    parts.append(box((0.15, 1.0, 0.15), P.DEAD_WOOD, center=(15.5, 2.1, 1.3)))
    model = pieces.prop("BeachPier", parts, height=2.6)
    model.part("Lamp", sphere(0.25, P.GLOW_YELLOW, 6, 3).moved(15.5, 2.8, 1.3).glowing(), pivot=(15.5, 2.8, 1.3))
    model.require("Lamp")
    return model


@export("zones/beach/landing_craft")
def landing_craft():
    """A beached landing craft, ramp down toward +z."""
    hull = P.OLIVE_DARK
    parts = [tapered_box((4.2, 9.0), (4.8, 9.4), 2.2, hull).moved(0, 1.1, 0),
             box((4.4, 0.2, 8.6), P.shade(hull, 0.7), center=(0, 0.45, 0)),
             box((1.6, 1.6, 1.6), P.OLIVE, 0.1, center=(0, 2.9, -3.4)),
             box((1.2, 0.5, 0.1), P.WINDOW, center=(0, 3.2, -2.58)),
             wedge((4.2, 0.3, 3.0), P.OLIVE, 0.0).rotated(y=0).moved(0, 0.15, 6.1),
             box((4.9, 0.3, 0.3), P.ALLY_BLUE_DARK, center=(0, 2.1, 0))]
    return pieces.prop("BeachLandingCraft", parts, height=3.4)


@export("zones/beach/bunker")
def bunker():
    """A concrete bunker with a firing slit; the slit glows at night."""
    parts = [tapered_box((7.0, 6.0), (5.6, 4.8), 3.0, P.CONCRETE).moved(0, 1.5, 0),
             box((6.0, 0.5, 5.2), P.shade(P.CONCRETE, 0.9), 0.15, center=(0, 3.2, 0)),
             box((3.6, 0.5, 0.4), P.BLACK, center=(0, 2.0, 2.6)),
             wedge((7.2, 1.2, 2.0), P.SAND, 0.0).moved(0, 0.6, -3.5).rotated(y=180, about=(0, 0, -3.5))]
    model = pieces.prop("BeachBunker", parts, height=3.4)
    slit = box((3.2, 0.2, 0.05), P.GLOW_ORANGE, center=(0, 1.95, 2.42)).glowing()
    model.part("Lamp", slit, pivot=(0, 1.95, 2.42))
    model.require("Lamp")
    return model


@export("zones/beach/hedgehog")
def hedgehog():
    """A steel beach obstacle: three crossed girders."""
    parts = [box((0.25, 0.25, 3.0), P.RUST, center=(0, 0, 0)).rotated(x=a, y=b).moved(0, 1.0, 0)
             for a, b in ((35, 0), (-35, 60), (35, 120))]
    return pieces.prop("BeachHedgehog", parts, height=2.0)


@export("zones/beach/palm")
def palm():
    return pieces.prop("BeachPalm", palm_shape(8.5, 18.0, P.LEAF, P.SAND_DARK), height=9.0)


@export("zones/beach/rock")
def rock():
    parts = [pieces.rock(1.9, P.ROCK, 0.6, seed=73, subdivisions=1),
             pieces.rock(0.9, P.shade(P.ROCK, 0.9), 0.7, seed=74).moved(1.9, 0, -0.5)]
    return pieces.prop("BeachRock", parts, height=2.0)


@export("zones/beach/umbrella")
def umbrella():
    parts = [cylinder(0.07, 3.0, P.WHITE, 5).moved(0, 1.5, 0), cone(1.8, 0.7, P.GLOW_ORANGE, 8).moved(0, 3.0, 0),
             cone(1.82, 0.1, P.WHITE, 8, top_radius=1.7).moved(0, 2.65, 0),
             box((1.0, 0.12, 2.0), P.ALLY_BLUE, center=(1.2, 0.06, 0.4))]
    return pieces.prop("BeachUmbrella", parts, height=3.4)


@export("zones/beach/crates")
def crates():
    parts = pieces.crate(1.4) + [p.rotated(y=30).moved(1.6, 0, 0.5) for p in pieces.crate(1.2)]
    parts.append(cylinder(0.55, 0.5, P.GLOW_ORANGE, 8).rotated(x=90).moved(-1.3, 0.55, 0.4))  # a life ring
    return pieces.prop("BeachCrates", parts, height=1.5)


@export("zones/beach/lamp")
def lamp():
    parts, light = pieces.lamp_post(4.0, P.WOOD)
    return pieces.lamp_model("BeachLamp", parts, light, 4.0)


@export("zones/beach/cover")
def cover():
    """The player's cover: a sandbag arc in the dunes, with a steel obstacle."""
    parts = pieces.cover_arc(P.CANVAS, posts=P.DEAD_WOOD)
    return pieces.prop("BeachCover", parts, height=1.6, kind="cover")


@export("zones/beach/grass")
def grass():
    return pieces.grass_patch("BeachGrass", P.mix(P.OLIVE_LIGHT, P.SAND, 0.3), P.SAND_DARK, seed=64)
