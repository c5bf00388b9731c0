"""AIRPORT: marked concrete under a clear blue sky. A taxiway down the lane
with its centre line and edge lights, grass beyond the aprons, hangars and
low hills on the horizon; hangars, a control tower, parked planes and fuel
tanks on the flanks."""

import numpy as np

from kit import Model, bake, box, cone, cylinder, export, merge, sphere, tapered_box, wedge
from kit import palette as P

from . import pieces, terrain

ZONE = "AIRPORT"

SETTINGS = {
    "day": {
        "Atmosphere": {"m_SkyTop": "#3C8FE0", "m_SkyHorizon": "#BFE1F5", "m_SkyBottom": "#B8C0C4",
                       "m_FogColor": "#BFE1F5", "m_FogStart": 90, "m_FogEnd": 680,
                       "m_AmbientSky": "#8AA4C0", "m_AmbientGround": "#5E6458"},
        "Light": {"m_Color": "#FFF0D6", "m_Intensity": 1.0, "rotation": [50, 25, 0]},
    },
    "night": {
        "Atmosphere": {"m_SkyTop": "#0A1834", "m_SkyHorizon": "#2C4C7C", "m_SkyBottom": "#252D3E",
                       "m_FogColor": "#2C4C7C", "m_FogStart": 50, "m_FogEnd": 480,
                       "m_AmbientSky": "#5370A6", "m_AmbientGround": "#373C4A"},
        "Light": {"m_Color": "#AEC4FF", "m_Intensity": 0.55, "rotation": [45, -30, 0]},
    },
}

BERMS = [(0.3, 1.1, 1, 0.2), (0.2, 2.7, 2, 1.6), (0.15, 5.3, 3, 3.0)]
PATCHES = [(1.0, 1.9, 1, 0.5), (0.8, 3.1, 2, 2.9), (0.5, 1.2, 3, 1.7)]
LINES = (0.0, 0.35, 9.0, 9.6, 12.0, 20.0, 22.0)


def height(x, z):
    return terrain.side_relief(x, z, rise=1.6, terms=BERMS) * (np.abs(x) > 22)


def paint(x, z, y):
    ax = np.abs(x)
    out = np.tile(np.array(P.GRASS), (len(x), 1))
    spots = terrain.waves(x, z, PATCHES)
    out[(spots > 1.0) & (ax > 22)] = P.OLIVE_LIGHT
    out[(spots < -1.3) & (ax > 22)] = P.shade(P.GRASS, 0.85)
    far = terrain.smoothstep(150, terrain.EDGE, ax)[:, None]
    out = out * (1 - far) + np.array(P.shade(P.GRASS, 0.9)) * far
    out[ax < 22] = P.CONCRETE
    slabs = (np.floor(z / 10.0) + np.floor(x / 12.0)) % 2 == 0
    out[(ax < 22) & slabs] = P.shade(P.CONCRETE, 0.94)
    out[ax < 12.0] = P.TARMAC
    out[(ax > 9.0) & (ax < 9.6)] = P.LINE_WHITE
    dash = (np.floor(z / 5.0) % 2) == 0
    out[(ax < 0.35) & dash] = P.LINE_YELLOW
    return out


@export("zones/airport/ground")
def ground():
    return terrain.ground_model(Model("AirportGround", "ground", None), height, paint, lines=LINES)


@export("zones/airport/edge")
def edge():
    return terrain.edge_model(Model("AirportEdge", "ground", None), height, paint)


def far_shape(size, i):
    if i % 3 == 0:  # a hangar's vault
        w = 40 + 30 * size
        return pieces.vault(w / 2, w * 1.4, P.HANGAR, 5, squash=0.55)
    w, tall = 80 + 60 * size, 15 + 20 * size
    return cone(w / 2, tall, P.shade(P.GRASS, 0.8), 6, top_radius=w * 0.25).moved(0, tall / 2, 0).scaled(1, 1, 0.5)


@export("zones/airport/skyline")
def skyline():
    shapes = terrain.ring(30, far_shape, radius=(330, 430), seed=61)
    return terrain.skyline_model(Model("AirportSkyline", "skyline", None), shapes, P.shade(P.GRASS, 0.9))


@export("zones/airport/hangar")
def hangar():
    w, d = 16.0, 14.0
    parts = [pieces.vault(w / 2, d, P.HANGAR, 8, squash=0.7).moved(0, 0.5, 0),
             box((w + 0.2, 0.3, 0.4), P.shade(P.HANGAR, 0.8), center=(0, 0.6, d / 2)),
             box((w * 0.72, 5.0, 0.2), P.GUNMETAL, center=(0, 2.5, d / 2 + 0.05)),
             box((0.2, 5.0, 0.25), P.STEEL, center=(0, 2.5, d / 2 + 0.2)),
             box((w + 0.4, 0.6, d + 0.4), P.CONCRETE, center=(0, 0.3, 0))]
    model = pieces.prop("AirportHangar", parts, height=5.6)
    lamps = merge([sphere(0.25, P.GLOW_YELLOW, 5, 3).moved(x, 5.4, d / 2 + 0.3) for x in (-4, 4)]).glowing()
    model.part("Lamp", lamps, pivot=(0, 5.4, d / 2 + 0.3))
    model.require("Lamp")
    return model


@export("zones/airport/control_tower")
def control_tower():
    parts = [box((4.5, 3.0, 4.5), P.CONCRETE_LIGHT, 0.1, center=(0, 1.5, 0)),
             cylinder(1.3, 11.0, P.CONCRETE_LIGHT, 8).moved(0, 8.5, 0),
             tapered_box((3.6, 3.6), (4.6, 4.6), 2.4, P.WINDOW).moved(0, 15.2, 0),
             box((4.9, 0.5, 4.9), P.WHITE, 0.1, center=(0, 16.6, 0)), box((4.0, 0.5, 4.0), P.CONCRETE, center=(0, 13.8, 0)),
             cylinder(0.08, 2.5, P.GUNMETAL, 4).moved(1.2, 18.1, 0)]
    model = pieces.prop("AirportControlTower", parts, height=17.0)
    beacon = sphere(0.3, P.GLOW_ORANGE, 6, 3).moved(1.2, 19.4, 0).glowing()
    model.part("Lamp", beacon, pivot=(1.2, 19.4, 0))
    model.require("Lamp")
    return model


@export("zones/airport/parked_plane")
def parked_plane():
    """A twin-prop transport parked on the apron."""
    body = P.WHITE
    parts = [cylinder(1.1, 12.0, body, 8).rotated(x=90).moved(0, 2.2, 0),
             cone(1.1, 2.2, body, 8, top_radius=0.4).rotated(x=90).moved(0, 2.2, 7.1),
             cone(1.1, 3.2, body, 8, top_radius=0.3).rotated(x=-90).moved(0, 2.5, -7.6),
             box((16.0, 0.25, 2.2), P.STEEL, 0.08, center=(0, 2.9, 0.8)),
             box((5.5, 0.2, 1.4), P.STEEL, center=(0, 2.9, -8.4)),
             wedge((0.25, 3.0, 2.2), P.ALLY_BLUE, 0.1).moved(0, 4.4, -8.4),
             box((2.2, 0.3, 0.1), P.WINDOW, center=(0, 2.9, 8.1)),
             box((0.2, 0.2, 3.0), P.ALLY_BLUE, center=(1.05, 2.2, 0)), box((0.2, 0.2, 3.0), P.ALLY_BLUE, center=(-1.05, 2.2, 0))]
    for x in (-4.2, 4.2):
        parts += [cylinder(0.55, 2.6, P.GUNMETAL, 6).rotated(x=90).moved(x, 2.7, 1.6),
                  box((0.15, 2.6, 0.15), P.GUNMETAL_DARK, center=(x, 2.7, 2.95)),
                  cylinder(0.35, 0.3, P.BLACK, 6).rotated(z=90).moved(x * 0.5, 0.35, 0.6),
                  box((0.12, 1.4, 0.12), P.GUNMETAL, center=(x * 0.5, 1.0, 0.6))]
    parts.append(cylinder(0.3, 0.25, P.BLACK, 6).rotated(z=90).moved(0, 0.3, 6.0))
    parts.append(box((0.12, 1.3, 0.12), P.GUNMETAL, center=(0, 0.9, 6.0)))
    return pieces.prop("AirportParkedPlane", parts, height=4.0)


@export("zones/airport/fuel_tank")
def fuel_tank():
    parts = [cylinder(3.0, 5.0, P.WHITE, 10, bevel=0.2).moved(0, 2.6, 0), cylinder(3.05, 0.3, P.ALLY_BLUE_DARK, 10).moved(0, 3.6, 0),
             cone(3.0, 0.8, P.STEEL, 10, top_radius=0.6).moved(0, 5.5, 0), box((0.15, 5.4, 0.5), P.GUNMETAL, center=(2.9, 2.8, 0)),
             box((6.8, 0.3, 6.8), P.CONCRETE, center=(0, 0.15, 0))]
    return pieces.prop("AirportFuelTank", parts, height=6.0)


@export("zones/airport/baggage_cart")
def baggage_cart():
    parts = [box((2.2, 0.3, 3.4), P.GUNMETAL, center=(0, 0.7, 0)), box((1.8, 1.0, 1.3), P.CANVAS, 0.1, center=(0, 1.35, 0.7)),
             box((1.5, 0.8, 1.1), P.ALLY_BLUE_DARK, 0.1, center=(0.1, 1.25, -0.8)), box((0.12, 0.12, 1.4), P.GUNMETAL, center=(0, 0.5, 2.3))]
    for x in (-0.9, 0.9):
        for z in (-1.2, 1.2):
            parts.append(cylinder(0.3, 0.25, P.BLACK, 6).rotated(z=90).moved(x, 0.3, z))
    return pieces.prop("AirportBaggageCart", parts, height=1.9)


@export("zones/airport/windsock")
def windsock():
    parts = [cylinder(0.1, 5.0, P.WHITE, 5).moved(0, 2.5, 0), cylinder(0.5, 0.3, P.CONCRETE, 6).moved(0, 0.15, 0)]
    for k in range(3):
        parts.append(cone(0.45 - 0.08 * k, 0.9, (P.GLOW_ORANGE, P.WHITE, P.GLOW_ORANGE)[k], 6, top_radius=0.37 - 0.08 * k)
                     .rotated(z=-80).moved(0.6 + 0.85 * k, 4.8 - 0.08 * k, 0))
    return pieces.prop("AirportWindsock", parts, height=5.0)


@export("zones/airport/runway_light")
def runway_light():
    parts = [cylinder(0.2, 0.4, P.GUNMETAL, 6).moved(0, 0.2, 0), box((0.5, 0.1, 0.5), P.CONCRETE, center=(0, 0.05, 0))]
    model = Model("AirportRunwayLight", "prop", None)
    model.part("Body", bake(parts, height=0.5))
    model.part("Lamp", sphere(0.16, P.ALLY_BLUE, 6, 3).moved(0, 0.5, 0).glowing(), pivot=(0, 0.5, 0))
    model.require("Lamp")
    return model


@export("zones/airport/barrier")
def barrier():
    parts = []
    for k in range(3):
        parts += [box((2.0, 0.9, 0.5), (P.LINE_YELLOW, P.WHITE)[k % 2], 0.08, center=((k - 1) * 2.05, 0.6, 0)),
                  box((0.6, 0.15, 0.9), P.GUNMETAL, center=((k - 1) * 2.05, 0.075, 0))]
    return pieces.prop("AirportBarrier", parts, height=1.1)


@export("zones/airport/lamp")
def lamp():
    parts, light = pieces.lamp_post(6.0, P.STEEL)
    return pieces.lamp_model("AirportLamp", parts, light, 6.0)


@export("zones/airport/cover")
def cover():
    """The player's cover: sandbags between two fuel drums on the apron."""
    parts = pieces.cover_arc(P.CANVAS, rows=3, posts=P.GUNMETAL)
    for x in (-5.6, 5.6):
        parts += [p.moved(x, 0, 1.4) for p in pieces.barrel(color=P.ALLY_BLUE_DARK)]
    return pieces.prop("AirportCover", parts, height=1.6, kind="cover")


@export("zones/airport/grass")
def grass():
    return pieces.grass_patch("AirportGrass", P.GRASS, P.shade(P.GRASS, 0.8), seed=63)
