"""SAND: ochre desert under a pale turquoise sky. A packed-dirt road down the
lane, dunes at its sides, mesas on the horizon; adobe walls, cacti and oil
pumps on the flanks."""

import numpy as np

from kit import Model, bake, box, capsule, cone, cylinder, export, merge, sphere, tapered_box, wedge
from kit import palette as P

from . import pieces, terrain

ZONE = "SAND"

# Atmosphere and sun for the stage scenes, by day and by night (see make.py)
SETTINGS = {
    "day": {
        "Atmosphere": {"m_SkyTop": "#5DBFCB", "m_SkyHorizon": "#D5ECE2", "m_SkyBottom": "#D8C9A2",
                       "m_FogColor": "#D5ECE2", "m_FogStart": 80, "m_FogEnd": 620,
                       "m_AmbientSky": "#7F98A4", "m_AmbientGround": "#62503E"},
        "Light": {"m_Color": "#FFE6BC", "m_Intensity": 0.95, "rotation": [48, 35, 0]},
    },
    "night": {
        "Atmosphere": {"m_SkyTop": "#0D1A36", "m_SkyHorizon": "#2F4C72", "m_SkyBottom": "#243149",
                       "m_FogColor": "#2F4C72", "m_FogStart": 50, "m_FogEnd": 460,
                       "m_AmbientSky": "#4268B4", "m_AmbientGround": "#323A5C"},
        "Light": {"m_Color": "#9AB6FF", "m_Intensity": 0.7, "rotation": [40, -30, 0]},
    },
}

DUNES = [(0.35, 1.3, 1, 0.4), (0.25, 2.9, 2, 1.9), (0.15, 5.1, 3, 4.0)]
PATCHES = [(1.0, 1.7, 1, 0.3), (0.8, 3.3, 2, 2.2), (0.5, 0.9, 3, 5.1)]


def height(x, z):
    return terrain.side_relief(x, z, rise=3.2, terms=DUNES)


def paint(x, z, y):
    ax = np.abs(x)
    base = np.array(P.mix(P.SAND, P.SAND_DARK, 0.55))
    out = np.tile(base, (len(x), 1))
    crest = np.clip(y / 9.0, 0, 1)[:, None]
    out = out * (1 - crest) + np.array(P.SAND) * crest
    spots = terrain.waves(x, z, PATCHES)
    out[(spots > 1.0) & (ax > 6)] = P.SAND_DARK
    out[(spots < -1.2) & (ax > 6)] = P.SAND
    out[(spots > 1.55) & (ax > 18) & (ax < 150)] = P.DRY_BRUSH
    far = terrain.smoothstep(150, terrain.EDGE, ax)[:, None]
    out = out * (1 - far) + np.array(P.SAND_DARK) * far
    out[ax < 5.5] = P.SAND
    out[ax < 4.0] = P.DIRT
    out[(ax > 1.8) & (ax < 2.6)] = P.shade(P.DIRT, 0.84)
    return out


@export("zones/sand/ground")
def ground():
    return terrain.ground_model(Model("SandGround", "ground", None), height, paint)


@export("zones/sand/edge")
def edge():
    return terrain.edge_model(Model("SandEdge", "ground", None), height, paint)


def mesa_shape(width, tall, bands=(P.MESA, P.MESA_DARK, P.MESA, P.SAND_DARK), segments=7, cap=P.MESA):
    """Stacked strata narrowing to a flat top; wider along x."""
    parts, y, r = [], 0.0, width / 2
    steps = [0.38, 0.24, 0.22, 0.16]
    for color, share in zip(bands, steps):
        h = tall * share
        top = r * (0.93 if share != steps[-1] else 0.8)
        parts.append(cone(r, h, color, segments, top_radius=top).moved(0, y + h / 2, 0))
        y += h
        r = top
    parts.append(cylinder(r * 1.02, tall * 0.03, cap, segments).moved(0, y, 0))
    return merge(parts).scaled(1.0, 1.0, 0.55)


@export("zones/sand/skyline")
def skyline():
    shapes = terrain.ring(28, lambda size, i: mesa_shape(50 + 60 * size, 14 + 30 * size), seed=11)
    shapes += terrain.ring(22, lambda size, i: cone(30 + 30 * size, 7 + 6 * size, P.SAND_DARK, 5, top_radius=8)
                           .scaled(1, 1, 0.4), radius=(300, 360), seed=12, y=2.0)
    return terrain.skyline_model(Model("SandSkyline", "skyline", None), shapes, P.SAND_DARK)


@export("zones/sand/mesa")
def mesa():
    return pieces.prop("SandMesa", [mesa_shape(26, 16, segments=7)], height=16)


def _saguaro(tall=5.2, arm_left=0.55, arm_right=0.35):
    skin = P.CACTUS
    parts = [capsule(0.45, tall, skin, segments=8, rings=2).moved(0, tall / 2, 0)]
    for side, at in ((1, arm_left), (-1, arm_right)):
        if at <= 0:
            continue
        y = tall * at
        parts.append(capsule(0.28, 1.1, skin, segments=6).rotated(z=90).moved(side * 0.75, y, 0))
        parts.append(capsule(0.28, 1.6, skin, segments=6).moved(side * 1.15, y + 0.65, 0))
    parts.append(cylinder(0.55, 0.2, P.SAND_DARK, segments=8).moved(0, 0.05, 0))
    return parts


@export("zones/sand/cactus")
def cactus():
    return pieces.prop("SandCactus", _saguaro(), height=5.5)


@export("zones/sand/cactus_small")
def cactus_small():
    parts = []
    for i, (x, z, s) in enumerate(((0, 0, 1.0), (0.7, 0.3, 0.7), (-0.5, 0.5, 0.6))):
        parts.append(sphere(0.5 * s, P.shade(P.CACTUS, 1.0 + 0.1 * i), segments=7, rings=4, squash=1.3)
                     .moved(x, 0.6 * s, z))
        parts.append(sphere(0.12 * s, P.PLASTER, segments=5, rings=2).moved(x, 1.25 * s, z))
    return pieces.prop("SandCactusSmall", parts, height=1.3)


def _adobe_block(w, h, d, color=P.ADOBE):
    return box((w, h, d), color, 0.12, center=(0, h / 2, 0))


@export("zones/sand/adobe_wall")
def adobe_wall():
    parts = [_adobe_block(3.0, 3.0, 0.8).moved(-2.5, 0, 0), _adobe_block(2.2, 2.4, 0.8).moved(0.1, 0, 0),
             _adobe_block(2.8, 2.9, 0.8).moved(2.6, 0, 0),
             box((0.7, 0.45, 0.5), P.shade(P.ADOBE, 0.85), 0.08, center=(0.9, 0.22, 0.6))]
    for x in (-3.4, -1.6, 2.0, 3.3):
        parts.append(box((0.2, 0.2, 1.1), P.WOOD, center=(x, 2.6 if abs(x) > 3 else 2.1, 0)))
    model = pieces.prop("SandAdobeWall", parts, height=3.0)
    light = sphere(0.2, P.GLOW_YELLOW, segments=6, rings=3).moved(-2.5, 2.3, 0.62).glowing()
    bracket = box((0.12, 0.3, 0.3), P.GUNMETAL, center=(-2.5, 2.55, 0.5))
    model.part("Lamp", merge([light, bracket]), pivot=(-2.5, 2.3, 0.62))
    model.require("Lamp")
    return model


@export("zones/sand/adobe_house")
def adobe_house():
    w, h, d = 7.0, 4.4, 6.0
    parts = [_adobe_block(w, h, d), box((w + 0.3, 0.5, d + 0.3), P.shade(P.ADOBE, 0.92), 0.1, center=(0, h, 0)),
             box((1.4, 2.4, 0.2), P.shade(P.WOOD, 0.7), center=(-1.4, 1.2, d / 2)),
             box((1.2, 1.0, 0.2), P.GUNMETAL_DARK, center=(1.6, 2.5, d / 2)),
             box((1.4, 0.15, 0.35), P.WOOD, center=(1.6, 1.95, d / 2 + 0.1)),
             box((0.2, 1.0, 1.2), P.GUNMETAL_DARK, center=(w / 2, 2.5, 0))]
    for x in (-2.6, -0.9, 0.9, 2.6):
        parts.append(box((0.25, 0.25, 0.9), P.WOOD, center=(x, h - 0.5, d / 2 + 0.3)))
    model = pieces.prop("SandAdobeHouse", parts, height=h)
    glow = box((1.0, 0.8, 0.06), P.GLOW_ORANGE, center=(1.6, 2.5, d / 2 + 0.09)).glowing()
    model.part("Lamp", glow, pivot=(1.6, 2.5, d / 2 + 0.09))
    model.require("Lamp")
    return model


@export("zones/sand/oil_pump")
def oil_pump():
    """A pump jack: the beam rocks about x at the top of the frame (node
    `Beam`), the crank turns about x (node `Crank`)."""
    model = Model("SandOilPump", "prop", None)
    frame = [box((1.6, 0.4, 8.0), P.GUNMETAL, 0.06, center=(0, 0.2, 0.6)),
             tapered_box((1.6, 0.5), (0.3, 0.3), 4.2, P.RUST).moved(0, 2.4, 0.2),
             box((1.2, 1.1, 1.4), P.GUNMETAL, 0.08, center=(0, 0.95, -2.6)),
             cylinder(0.5, 0.5, P.STEEL, 8).moved(0, 0.65, 4.1),
             cylinder(0.14, 1.4, P.STEEL, 6).moved(0, 1.3, 4.1)]
    model.part("Body", bake(frame, height=4.5))
    pivot = (0, 4.5, 0.2)
    beam = [box((0.45, 0.5, 6.0), P.GOLD_DARK, 0.06, center=(0, 4.5, 0.4)),
            wedge((0.6, 1.8, 1.0), P.GOLD_DARK, 0.3).moved(0, 4.1, 3.8),
            box((0.08, 2.6, 0.08), P.STEEL, center=(0, 2.2, 4.1))]
    model.part("Beam", bake(beam, height=5.0), pivot=pivot)
    crank_at = (0, 1.5, -1.6)
    crank = [box((0.3, 2.2, 0.3), P.GUNMETAL, center=(x, 1.5, -1.6)) for x in (-0.7, 0.7)]
    crank += [box((0.35, 0.9, 1.2), P.RUST, 0.08, center=(x, 0.75, -1.6)) for x in (-0.7, 0.7)]
    crank.append(cylinder(0.22, 1.6, P.STEEL, 8).rotated(z=90).moved(0, 1.5, -1.6))
    model.part("Crank", bake(crank, height=3.0), pivot=crank_at)
    model.require("Beam", "Crank")
    return model


@export("zones/sand/rock")
def rock():
    return pieces.prop("SandRock", [pieces.rock(1.6, P.ROCK, 0.65, seed=3, subdivisions=1)], height=2.0)


@export("zones/sand/rock_flat")
def rock_flat():
    parts = [pieces.rock(2.4, P.MESA_DARK, 0.35, seed=5), pieces.rock(1.0, P.ROCK, 0.6, seed=6).moved(2.2, 0, 0.8)]
    return pieces.prop("SandRockFlat", parts, height=1.6)


@export("zones/sand/sandbags")
def sandbags():
    return pieces.prop("SandSandbags", pieces.sandbag_row(4, 2, color=P.CANVAS), height=0.8)


@export("zones/sand/crates")
def crates():
    parts = pieces.crate(1.6) + [p.rotated(y=20).moved(1.9, 0, 0.3) for p in pieces.crate(1.4)]
    parts += [p.rotated(y=-10).moved(0.2, 1.6, 0) for p in pieces.crate(1.2)]
    return pieces.prop("SandCrates", parts, height=3.0)


@export("zones/sand/barrels")
def barrels():
    parts = pieces.barrel() + [p.moved(1.2, 0, 0.3) for p in pieces.barrel(color=P.OLIVE_DARK)]
    parts += [p.rotated(z=90).moved(0.9, 0.55, 1.5) for p in pieces.barrel(color=P.RUST)]
    return pieces.prop("SandBarrels", parts, height=1.8)


@export("zones/sand/brush")
def brush():
    parts = [cone(0.7, 1.0, P.DRY_BRUSH, 5).rotated(x=18 * (i - 1), z=22 * (i - 1)).moved(0.4 * (i - 1), 0.45, 0)
             for i in range(3)]
    return pieces.prop("SandBrush", parts, height=1.0)


@export("zones/sand/lamp")
def lamp():
    parts, light = pieces.lamp_post(4.2, P.WOOD)
    return pieces.lamp_model("SandLamp", parts, light, 4.2)


@export("zones/sand/cover")
def cover():
    """The player's cover: a sandbag arc in front of the player's feet (the
    origin), its middle 2.6 ahead and its top at 1.45."""
    parts = pieces.cover_arc(P.CANVAS)
    parts.append(box((1.2, 0.7, 0.9), P.OLIVE_DARK, 0.08, center=(-3.2, 1.8, 2.2)))
    return pieces.prop("SandCover", parts, height=1.6, kind="cover")
