"""SNOW: blue-white drifts under a steel-blue sky. A slushy track down the
lane, ice showing through, snowy peaks on the horizon; pines, ice rocks,
log cabins and radar dishes on the flanks."""

import numpy as np

from kit import Model, bake, box, cone, cylinder, dish, export, merge, sphere, tapered_box
from kit import palette as P

from . import pieces, terrain

ZONE = "SNOW"

SETTINGS = {
    "day": {
        "Atmosphere": {"m_SkyTop": "#4F7CA8", "m_SkyHorizon": "#C9D8E6", "m_SkyBottom": "#DCE6EF",
                       "m_FogColor": "#C9D8E6", "m_FogStart": 60, "m_FogEnd": 560,
                       "m_AmbientSky": "#8EA2BC", "m_AmbientGround": "#6A7482"},
        "Light": {"m_Color": "#FFF1DE", "m_Intensity": 0.95, "rotation": [35, 40, 0]},
    },
    "night": {
        "Atmosphere": {"m_SkyTop": "#0B1630", "m_SkyHorizon": "#34507A", "m_SkyBottom": "#3A4A66",
                       "m_FogColor": "#34507A", "m_FogStart": 45, "m_FogEnd": 420,
                       "m_AmbientSky": "#5A73A6", "m_AmbientGround": "#3E4A62"},
        "Light": {"m_Color": "#B4CAFF", "m_Intensity": 0.6, "rotation": [42, -25, 0]},
    },
}

DRIFTS = [(0.3, 1.1, 1, 1.0), (0.25, 2.3, 2, 0.2), (0.2, 4.7, 3, 2.8)]
PATCHES = [(1.0, 1.3, 1, 2.0), (0.8, 2.9, 2, 0.7), (0.5, 1.1, 3, 3.3)]


def height(x, z):
    return terrain.side_relief(x, z, rise=3.6, terms=DRIFTS)


def paint(x, z, y):
    ax = np.abs(x)
    out = np.tile(np.array(P.SNOW), (len(x), 1))
    spots = terrain.waves(x, z, PATCHES)
    out[(spots > 1.0) & (ax > 6)] = P.SNOW_SHADE
    out[(spots < -1.3) & (ax > 6) & (ax < 40)] = P.ICE
    out[(spots > 1.6) & (ax > 20)] = P.ROCK
    far = terrain.smoothstep(150, terrain.EDGE, ax)[:, None]
    out = out * (1 - far) + np.array(P.SNOW_SHADE) * far
    out[ax < 5.5] = P.SNOW_SHADE
    out[ax < 4.0] = P.SLUSH
    out[(ax > 1.8) & (ax < 2.6)] = P.shade(P.SLUSH, 0.85)
    return out


@export("zones/snow/ground")
def ground():
    return terrain.ground_model(Model("SnowGround", "ground", None), height, paint)


@export("zones/snow/edge")
def edge():
    return terrain.edge_model(Model("SnowEdge", "ground", None), height, paint)


def peak(width, tall, segments=5):
    """A rock peak with a snow cap over its top half."""
    rock = cone(width / 2, tall, P.shade(P.ROCK, 0.85), segments).moved(0, tall / 2, 0)
    cap = cone(width / 4 + 0.5, tall / 2 + 0.4, P.SNOW, segments).moved(0, tall * 0.75 + 0.2, 0)
    return merge([rock, cap]).scaled(1.0, 1.0, 0.7)


@export("zones/snow/skyline")
def skyline():
    shapes = terrain.ring(30, lambda size, i: peak(60 + 60 * size, 40 + 70 * size), seed=21)
    shapes += terrain.ring(20, lambda size, i: cone(35 + 25 * size, 10 + 8 * size, P.SNOW_SHADE, 5, top_radius=6)
                           .scaled(1, 1, 0.45), radius=(290, 350), seed=22, y=0.0)
    return terrain.skyline_model(Model("SnowSkyline", "skyline", None), shapes, P.SNOW_SHADE)


def pine_shape(tall=7.0, tiers=3, color=P.PINE):
    parts = [cylinder(0.3, tall * 0.3, P.DEAD_WOOD, 6).moved(0, tall * 0.15, 0)]
    for t in range(tiers):
        r = 1.9 * (1 - t / (tiers + 0.5))
        h = tall * 0.42
        y = tall * 0.22 + t * tall * 0.24
        parts.append(cone(r, h, P.shade(color, 1 + 0.06 * t), 7).moved(0, y + h / 2, 0))
        parts.append(cone(r * 0.55, h * 0.35, P.SNOW, 7).moved(0, y + h * 0.82, 0))
    return parts


@export("zones/snow/pine")
def pine():
    return pieces.prop("SnowPine", pine_shape(), height=7.0)


@export("zones/snow/pine_tall")
def pine_tall():
    return pieces.prop("SnowPineTall", pine_shape(11.0, 4, P.PINE_DARK), height=11.0)


@export("zones/snow/ice_rock")
def ice_rock():
    parts = [pieces.rock(1.8, P.ICE, 0.8, seed=31), pieces.rock(1.0, P.SNOW_SHADE, 0.7, seed=32).moved(1.9, 0, 0.6),
             pieces.rock(0.7, P.ICE, 1.2, seed=33).moved(-1.5, 0, 0.9)]
    return pieces.prop("SnowIceRock", parts, height=2.4)


@export("zones/snow/cabin")
def cabin():
    w, h, d = 6.0, 3.0, 5.0
    parts = [box((w, 0.3, d + 0.4), P.ROCK, center=(0, 0.15, 0))]
    for i in range(5):  # log courses
        parts.append(box((w, 0.6, d), P.shade(P.WOOD, 0.9 + 0.05 * (i % 2)), 0.2, center=(0, 0.6 + i * 0.58, 0)))
    roof = tapered_box((w + 1.0, d + 1.2), (w + 1.0, 0.3), 2.2, P.shade(P.WOOD, 0.65)).moved(0, h + 1.4, 0)
    snow = tapered_box((w + 1.1, d + 1.3), (w + 1.1, 0.3), 0.4, P.SNOW).moved(0, h + 2.4, 0)
    parts += [roof, snow, box((1.2, 2.2, 0.2), P.shade(P.WOOD, 0.55), center=(-1.4, 1.4, d / 2)),
              box((0.7, 2.0, 0.7), P.ROCK, center=(w / 2 - 0.6, h + 1.8, -1.0))]
    model = pieces.prop("SnowCabin", parts, height=5.5)
    window = box((1.2, 0.9, 0.08), P.GLOW_ORANGE, center=(1.5, 1.9, d / 2 + 0.02)).glowing()
    model.part("Lamp", window, pivot=(1.5, 1.9, d / 2 + 0.02))
    model.require("Lamp")
    return model


@export("zones/snow/radar_dish")
def radar_dish():
    """A radar on a trestle; `Dish` turns about y."""
    model = Model("SnowRadarDish", "prop", None)
    legs = [box((0.25, 4.2, 0.25), P.GUNMETAL, center=(x, 2.0, z)).rotated(x=-6 * z, z=6 * x, about=(x, 0, z))
            for x in (-1, 1) for z in (-1, 1)]
    legs += [box((2.4, 0.6, 2.4), P.HANGAR, 0.08, center=(0, 4.2, 0)), box((2.3, 0.12, 0.12), P.GUNMETAL, center=(0, 2, 1.0))]
    model.part("Body", bake(legs, height=4.5))
    head = [dish(2.4, P.WHITE).rotated(x=70).moved(0, 5.6, 0.2),
            cylinder(0.3, 1.2, P.GUNMETAL, 6).moved(0, 4.9, 0),
            cylinder(0.1, 1.6, P.GUNMETAL_DARK, 5).rotated(x=70).moved(0, 6.3, 1.4),
            sphere(0.22, P.GLOW_ORANGE, 6, 3).moved(0, 6.55, 2.1).glowing()]
    model.part("Dish", bake(head, height=8.0), pivot=(0, 4.5, 0))
    model.require("Dish")
    return model


@export("zones/snow/log_pile")
def log_pile():
    parts = []
    for row, n in enumerate((4, 3, 2)):
        for i in range(n):
            x = (i - (n - 1) / 2) * 0.72
            parts.append(cylinder(0.36, 3.4, P.shade(P.WOOD, 0.85 + 0.06 * (i % 2)), 7).rotated(x=90)
                         .moved(x, 0.36 + row * 0.62, 0))
    parts.append(box((2.8, 0.3, 3.5), P.SNOW, 0.12, center=(0, 2.0, 0)))
    return pieces.prop("SnowLogPile", parts, height=2.2)


@export("zones/snow/fence")
def fence():
    parts = [box((0.22, 1.8, 0.22), P.DEAD_WOOD, center=(x, 0.9, 0)) for x in (-3, -1, 1, 3)]
    parts += [box((6.6, 0.18, 0.1), P.WOOD, center=(0, y, 0.12)) for y in (0.7, 1.4)]
    parts += [box((0.4, 0.12, 0.4), P.SNOW, center=(x, 1.86, 0)) for x in (-3, -1, 1, 3)]
    return pieces.prop("SnowFence", parts, height=1.8)


@export("zones/snow/crates")
def crates():
    parts = pieces.crate(1.6, P.OLIVE_DARK, P.GUNMETAL) + [p.rotated(y=15).moved(1.9, 0, 0.2) for p in
                                                            pieces.crate(1.3, P.OLIVE, P.GUNMETAL)]
    parts.append(box((1.7, 0.25, 1.7), P.SNOW, 0.1, center=(0, 1.7, 0)))
    return pieces.prop("SnowCrates", parts, height=1.9)


@export("zones/snow/barrels")
def barrels():
    parts = pieces.barrel(color=P.ALLY_BLUE_DARK) + [p.moved(1.2, 0, 0.4) for p in pieces.barrel(color=P.STEEL)]
    parts += [cylinder(0.5, 0.15, P.SNOW, 8).moved(0, 1.68, 0)]
    return pieces.prop("SnowBarrels", parts, height=1.8)


@export("zones/snow/lamp")
def lamp():
    parts, light = pieces.lamp_post(4.4, P.GUNMETAL)
    return pieces.lamp_model("SnowLamp", parts + [box((0.4, 0.12, 0.3), P.SNOW, center=(0, 4.4, 0.85))], light, 4.4)


@export("zones/snow/cover")
def cover():
    """The player's cover: white-sheeted sandbags under a crust of snow."""
    parts = pieces.cover_arc(P.SNOW_SHADE, posts=P.DEAD_WOOD)
    parts.append(box((3.0, 0.3, 0.7), P.SNOW, 0.12, center=(-1.5, 1.5, 2.6)))
    return pieces.prop("SnowCover", parts, height=1.6, kind="cover")
