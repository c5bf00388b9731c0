"""URBAN: asphalt under a warm grey sky. A marked street down the lane with
kerbs and pavements, rubble at its sides, towers on the horizon; blocks with
windows, street lamps, buses and barriers on the flanks."""

import numpy as np

from kit import Model, box, cone, cylinder, export, merge, tapered_box
from kit import palette as P

from . import pieces, terrain

ZONE = "URBAN"

SETTINGS = {
    "day": {
        "Atmosphere": {"m_SkyTop": "#8E97A3", "m_SkyHorizon": "#CFC4B6", "m_SkyBottom": "#A8A198",
                       "m_FogColor": "#CFC4B6", "m_FogStart": 50, "m_FogEnd": 520,
                       "m_AmbientSky": "#8E8C88", "m_AmbientGround": "#5A5652"},
        "Light": {"m_Color": "#FFE2C2", "m_Intensity": 1.0, "rotation": [42, 30, 0]},
    },
    "night": {
        "Atmosphere": {"m_SkyTop": "#0E1528", "m_SkyHorizon": "#3A3F5E", "m_SkyBottom": "#2A2C3A",
                       "m_FogColor": "#3A3F5E", "m_FogStart": 40, "m_FogEnd": 400,
                       "m_AmbientSky": "#55648E", "m_AmbientGround": "#3A3A46"},
        "Light": {"m_Color": "#AFC2FF", "m_Intensity": 0.55, "rotation": [45, -30, 0]},
    },
}

RUBBLE = [(0.3, 2.3, 1, 0.5), (0.3, 4.1, 2, 2.6), (0.25, 7.7, 3, 1.1)]
PATCHES = [(1.0, 2.5, 1, 0.8), (0.8, 4.3, 2, 1.9), (0.5, 1.7, 3, 4.4)]
LINES = (0.0, 0.3, 7.2, 7.6, 8.0, 8.6, 13.0)


def height(x, z):
    kerb = np.where((np.abs(x) >= 8.0) & (np.abs(x) <= 16.0), 0.0, 0.0)
    return kerb + terrain.side_relief(x, z, rise=2.6, terms=RUBBLE)


def paint(x, z, y):
    ax = np.abs(x)
    out = np.tile(np.array(P.PAVEMENT), (len(x), 1))
    spots = terrain.waves(x, z, PATCHES)
    out[(spots > 0.9) & (ax > 16)] = P.CONCRETE
    out[(spots < -1.2) & (ax > 16)] = P.MUD
    out[(spots > 1.6) & (ax > 20)] = P.BRICK
    far = terrain.smoothstep(150, terrain.EDGE, ax)[:, None]
    out = out * (1 - far) + np.array(P.ASPHALT) * far
    out[ax < 13.0] = P.PAVEMENT
    out[ax < 8.6] = P.CONCRETE_LIGHT
    out[ax < 8.0] = P.ASPHALT
    out[(ax > 7.2) & (ax < 7.6)] = P.LINE_YELLOW
    dash = (np.floor(z / 5.0) % 2) == 0
    out[(ax < 0.3) & dash] = P.LINE_WHITE
    return out


@export("zones/urban/ground")
def ground():
    return terrain.ground_model(Model("UrbanGround", "ground", None), height, paint, lines=LINES)


@export("zones/urban/edge")
def edge():
    return terrain.edge_model(Model("UrbanEdge", "ground", None), height, paint)


def tower(size, i):
    w, tall = 22 + 26 * size, 40 + 90 * size
    color = (P.PLASTER, P.CONCRETE, P.HANGAR, P.BRICK)[i % 4]
    parts = [box((w, tall, w * 0.8), P.shade(color, 0.85), center=(0, tall / 2, 0))]
    for k in range(2):  # bands of windows
        parts.append(box((w + 0.4, tall * 0.18, w * 0.8 + 0.4), P.WINDOW, center=(0, tall * (0.35 + 0.3 * k), 0)))
    if i % 3 == 0:
        parts.append(cylinder(0.6, tall * 0.2, P.GUNMETAL, 4).moved(w * 0.2, tall * 1.1, 0))
    return merge(parts)


@export("zones/urban/skyline")
def skyline():
    shapes = terrain.ring(44, tower, radius=(300, 430), seed=51)
    return terrain.skyline_model(Model("UrbanSkyline", "skyline", None), shapes, P.ASPHALT, height=80)


def _block(name, w, floors, d, color, lit):
    """A block of flats: floors of windows on the front and sides, a roof
    ledge; the lit windows are the `Lamp` node."""
    fh = 3.0
    h = floors * fh + 0.8
    parts = [box((w, h, d), color, 0.15, center=(0, h / 2, 0)), box((w + 0.4, 0.5, d + 0.4), P.shade(color, 0.8), 0.1,
                                                                     center=(0, h, 0))]
    glass, glow = [], []
    cols = int(w // 2.6)
    for f in range(floors):
        for c in range(cols):
            x = (c - (cols - 1) / 2) * 2.6
            y = 1.9 + f * fh
            pane = box((1.3, 1.5, 0.1), P.WINDOW, center=(x, y, d / 2 + 0.02))
            (glow if (f * 3 + c * 5) % 7 in lit else glass).append(pane)
    parts += glass
    model = pieces.prop(name, parts, height=h)
    light = merge(glow).tinted(1.0)
    light.colors[:] = P.GLOW_YELLOW
    model.part("Lamp", light.glowing(), pivot=(0, 0, d / 2))
    model.require("Lamp")
    return model


@export("zones/urban/block")
def block():
    return _block("UrbanBlock", 10.5, 4, 8.0, P.PLASTER, lit=(1, 4))


@export("zones/urban/block_tall")
def block_tall():
    return _block("UrbanBlockTall", 8.0, 7, 8.0, P.BRICK, lit=(2, 5))


@export("zones/urban/lamp")
def lamp():
    parts, light = pieces.lamp_post(5.0, P.GUNMETAL_DARK)
    return pieces.lamp_model("UrbanLamp", parts, light, 5.0)


@export("zones/urban/bus")
def bus():
    """A burnt-out bus, its wheels in place."""
    parts = [box((2.6, 2.6, 10.0), P.GOLD_DARK, 0.2, center=(0, 1.9, 0)),
             box((2.7, 0.9, 9.4), P.WINDOW, center=(0, 2.55, 0.1)),
             box((2.7, 0.25, 10.1), P.shade(P.GOLD_DARK, 0.7), center=(0, 1.1, 0)),
             box((2.2, 0.8, 0.1), P.WINDOW, center=(0, 2.6, 5.02))]
    for z in (-3.4, 3.2):
        for x in (-1.2, 1.2):
            parts.append(cylinder(0.55, 0.4, P.BLACK, 7).rotated(z=90).moved(x, 0.55, z))
    return pieces.prop("UrbanBus", parts, height=3.2)


@export("zones/urban/barrier")
def barrier():
    """Two concrete road barriers, one knocked askew."""
    def one():
        return [tapered_box((0.9, 2.8), (0.35, 2.8), 1.1, P.CONCRETE_LIGHT).moved(0, 0.55, 0),
                box((0.92, 0.2, 2.82), P.LINE_WHITE, center=(0, 0.85, 0))]
    parts = one() + [p.rotated(y=20).moved(0.4, 0, 3.0) for p in one()]
    return pieces.prop("UrbanBarrier", parts, height=1.1)


@export("zones/urban/hydrant")
def hydrant():
    parts = [cylinder(0.3, 1.0, P.RUST, 7).moved(0, 0.5, 0), cylinder(0.34, 0.15, P.RUST, 7).moved(0, 1.05, 0),
             cone(0.3, 0.3, P.RUST, 7).moved(0, 1.25, 0), cylinder(0.12, 0.8, P.STEEL, 5).rotated(z=90).moved(0, 0.7, 0)]
    return pieces.prop("UrbanHydrant", parts, height=1.3)


@export("zones/urban/dumpster")
def dumpster():
    parts = [tapered_box((3.0, 1.6), (3.2, 1.9), 1.5, P.OLIVE_DARK).moved(0, 0.95, 0),
             box((3.3, 0.12, 2.0), P.GUNMETAL, center=(0, 1.75, -0.05)).rotated(x=-12, about=(0, 1.75, -1.0)),
             box((3.0, 0.15, 0.15), P.GUNMETAL, center=(0, 0.2, 0.7)), box((3.0, 0.15, 0.15), P.GUNMETAL, center=(0, 0.2, -0.7))]
    return pieces.prop("UrbanDumpster", parts, height=1.9)


@export("zones/urban/cones")
def cones():
    parts = []
    for k, (x, z) in enumerate(((0, 0), (0.9, 0.5), (-0.8, 0.7))):
        parts += [cone(0.3, 0.85, P.GLOW_ORANGE, 6).moved(x, 0.48, z), box((0.6, 0.06, 0.6), P.GLOW_ORANGE, center=(x, 0.03, z)),
                  cylinder(0.2, 0.1, P.WHITE, 6).moved(x, 0.55, z)]
    return pieces.prop("UrbanCones", parts, height=0.9)


@export("zones/urban/rubble")
def rubble():
    rng = np.random.RandomState(3)
    parts = [box((rng.uniform(0.6, 1.4), rng.uniform(0.3, 0.7), rng.uniform(0.6, 1.4)),
                 (P.CONCRETE, P.BRICK, P.PLASTER)[k % 3], 0.06, center=(0, 0.2, 0))
             .rotated(x=rng.uniform(-20, 20), y=rng.uniform(0, 90)).moved(rng.uniform(-1.6, 1.6), 0.1 * k, rng.uniform(-1.2, 1.2))
             for k in range(7)]
    parts.append(cylinder(0.06, 2.4, P.RUST, 4).rotated(z=70).moved(0.3, 0.6, 0))
    return pieces.prop("UrbanRubble", parts, height=1.0)


@export("zones/urban/crates")
def crates():
    parts = pieces.crate(1.5, P.WOOD) + [p.rotated(y=12).moved(1.7, 0, -0.2) for p in pieces.crate(1.5, P.WOOD)]
    parts.append(box((3.4, 0.25, 1.8), P.shade(P.WOOD, 0.8), center=(0.8, 0.12, 0)))
    return pieces.prop("UrbanCrates", [p.moved(0, 0.25, 0) if i < len(parts) - 1 else p for i, p in enumerate(parts)],
                       height=1.8)


@export("zones/urban/cover")
def cover():
    """The player's cover: concrete barriers with sandbags stacked along
    their top, across a street."""
    parts = []
    for k, x in enumerate((-3.3, 0.0, 3.3)):
        angle = (-14, 0, 14)[k]
        slab = [tapered_box((1.0, 3.2), (0.4, 3.2), 1.2, P.CONCRETE_LIGHT).rotated(y=90).moved(0, 0.6, 0),
                box((3.22, 0.22, 1.02), P.LINE_WHITE, center=(0, 0.95, 0))]
        parts += [p.rotated(y=angle).moved(x, 0, 2.6 - abs(x) * 0.15) for p in slab]
    parts += [p.moved(0, 1.2, 2.6) for p in pieces.sandbag_row(5, 1, length=1.05, color=P.CANVAS)]
    return pieces.prop("UrbanCover", parts, height=1.7, kind="cover")
