"""Structures the player destroys (watch towers, cannons, barracks, oil
tanks), the floors of a base assault, obstacles on the lane, and the
diorama: the player's own base and the buildings raised on it.

Everything stands on y = 0 facing +z. Pieces thrown off on destruction are
Wreck_<n> (hidden until then); soldiers come out at Spawn_<n>.
"""

import math

from kit import Machine, Model, bake, box, cone, cylinder, dish, export, merge, sphere, tapered_box, wedge
from kit import palette as P

ENEMY_BODY, ENEMY_TRIM = P.CHARCOAL, P.ENEMY_RED


@export("structures/watch_tower")
def watch_tower():
    """A small timber tower: a rifleman stands at Spawn_0 on its platform."""
    m = Machine("WatchTower", "prop", 9.0, budget=900)
    legs = [box((0.4, 8.0, 0.4), P.WOOD, center=(x, 4.0, z)) for x in (-1.8, 1.8) for z in (-1.8, 1.8)]
    legs += [box((0.25, 0.25, 4.6), P.shade(P.WOOD, 0.8), center=(x, 3.0, 0)).rotated(x=40, about=(x, 3.0, 0))
             for x in (-1.8, 1.8)]
    deck = [box((4.8, 0.35, 4.8), P.shade(P.WOOD, 0.9), 0.05, center=(0, 8.0, 0)),
            box((4.8, 1.1, 0.2), ENEMY_BODY, center=(0, 8.7, 2.3)), box((0.2, 1.1, 4.8), ENEMY_BODY, center=(2.3, 8.7, 0)),
            box((0.2, 1.1, 4.8), ENEMY_BODY, center=(-2.3, 8.7, 0)),
            tapered_box((5.4, 5.4), (0.6, 0.6), 1.6, ENEMY_TRIM).moved(0, 11.6, 0)]
    deck += [box((0.2, 2.6, 0.2), P.WOOD, center=(x, 9.6, z)) for x in (-2.2, 2.2) for z in (-2.2, 2.2)]
    m.body(legs + deck)
    m.marker("Spawn_0", (0, 8.2, 0.6))
    m.wreck([tapered_box((5.4, 5.4), (0.6, 0.6), 1.6, ENEMY_TRIM).moved(0, 11.6, 0)], (0, 11.6, 0))
    m.wreck([box((4.8, 0.35, 4.8), P.WOOD, center=(0, 8.0, 0))], (0, 8.0, 0))
    m.wreck([box((0.4, 8.0, 0.4), P.WOOD, center=(1.8, 4.0, 1.8))], (1.8, 4.0, 1.8))
    return m.done()


@export("structures/cannon")
def cannon():
    """A field gun behind a shield: Turret turns about y, Barrel elevates
    about x, Muzzle at the tip."""
    m = Machine("Cannon", "prop", 3.0, budget=900)
    m.body([box((3.0, 0.4, 4.0), P.GUNMETAL_DARK, 0.1, center=(0, 0.2, -0.6)),
            box((0.3, 0.3, 3.6), ENEMY_BODY, center=(1.0, 0.4, -2.2)).rotated(y=12, about=(1.0, 0.4, -0.4)),
            box((0.3, 0.3, 3.6), ENEMY_BODY, center=(-1.0, 0.4, -2.2)).rotated(y=-12, about=(-1.0, 0.4, -0.4))])
    m.body([box((3.4, 2.2, 0.25), ENEMY_BODY, 0.06, center=(0, 1.9, 0.6)),
            box((3.45, 0.3, 0.3), ENEMY_TRIM, center=(0, 2.9, 0.6)),
            cylinder(0.9, 0.5, P.GUNMETAL, 8).moved(0, 0.9, 0)], name="Turret", pivot=(0, 0.6, 0))
    for x in (1.6, -1.6):
        m.wheel((x, 0.9, 0.0), 0.9, 0.35, parent="Turret")
    m.body([cylinder(0.28, 5.0, P.GUNMETAL_DARK, 8).rotated(x=90).moved(0, 1.6, 2.2),
            cylinder(0.4, 0.5, P.GUNMETAL_DARK, 8).rotated(x=90).moved(0, 1.6, 4.5),
            box((0.9, 0.8, 1.4), P.GUNMETAL, 0.1, center=(0, 1.6, -0.2))], name="Barrel", parent="Turret", pivot=(0, 1.6, 0))
    m.marker("Muzzle", (0, 1.6, 4.8), parent="Barrel")
    m.wreck([box((3.4, 2.2, 0.25), ENEMY_BODY, center=(0, 1.9, 0.6))], (0, 1.9, 0.6))
    m.wreck([cylinder(0.28, 5.0, P.GUNMETAL_DARK, 6).rotated(x=90).moved(0, 1.6, 2.2)], (0, 1.6, 2.2))
    return m.done()


@export("structures/barracks")
def barracks():
    """A long hut; soldiers run out of its door at Spawn_0 and Spawn_1."""
    m = Machine("Barracks", "prop", 5.0, budget=900)
    w, d = 12.0, 7.0
    m.body([box((w, 3.2, d), P.OLIVE_DARK, 0.12, center=(0, 1.6, 0)),
            pieces_vault(w, d), box((2.0, 2.4, 0.15), P.BLACK, center=(0, 1.2, d / 2)),
            box((w + 0.2, 0.5, d + 0.2), P.CONCRETE, center=(0, 0.25, 0)),
            box((2.8, 0.6, 0.1), ENEMY_TRIM, center=(0, 2.8, d / 2 + 0.02))]
           + [box((1.4, 0.9, 0.1), P.WINDOW, center=(x, 1.9, d / 2 + 0.02)) for x in (-4.0, -2.2, 2.2, 4.0)])
    m.marker("Spawn_0", (-0.5, 0.0, d / 2 + 1.0))
    m.marker("Spawn_1", (0.5, 0.0, d / 2 + 1.0))
    m.wreck([pieces_vault(w / 2, d).moved(-w / 4, 0, 0)], (-w / 4, 4.0, 0))
    m.wreck([pieces_vault(w / 2, d).moved(w / 4, 0, 0)], (w / 4, 4.0, 0))
    m.wreck([box((w, 3.2, 0.3), P.OLIVE_DARK, center=(0, 1.6, d / 2))], (0, 1.6, d / 2))
    return m.done()


def pieces_vault(w, d, color=ENEMY_BODY):
    """A pitched roof along x over a w x d hut."""
    return tapered_box((w + 0.6, d + 0.8), (w + 0.6, 0.4), 1.8, color).moved(0, 4.1, 0)


@export("structures/oil_tank")
def oil_tank():
    """A fuel tank that goes up in flames: its lid and two shell halves
    are wreck pieces."""
    m = Machine("OilTank", "prop", 7.0, budget=900)
    m.body([cylinder(3.4, 6.0, P.STEEL, 12, bevel=0.2).moved(0, 3.2, 0),
            cylinder(3.45, 0.4, ENEMY_TRIM, 12).moved(0, 4.2, 0),
            cone(3.4, 0.9, P.shade(P.STEEL, 0.85), 12, top_radius=0.7).moved(0, 6.65, 0),
            box((0.2, 6.6, 0.6), P.GUNMETAL, center=(3.5, 3.4, 0)),
            box((7.6, 0.4, 7.6), P.CONCRETE, center=(0, 0.2, 0))]
           + [box((0.5, 0.12, 0.5), P.GUNMETAL, center=(3.55, 0.8 + k * 0.9, 0)) for k in range(6)])
    m.wreck([cone(3.4, 0.9, P.STEEL, 10, top_radius=0.7).moved(0, 6.65, 0)], (0, 6.65, 0))
    for k, a in enumerate((0, 180)):
        half = [box((3.4, 6.0, 0.5), P.STEEL, center=(0, 3.2, 3.1)).rotated(y=a)]
        m.wreck(half, (3.1 * math.sin(math.radians(a)), 3.2, 3.1 * math.cos(math.radians(a))))
    return m.done()


@export("structures/base_floor")
def base_floor():
    """The floor of a base assault: a concrete yard 60 wide and 100 long
    (z from 0), slabs, a painted helipad, a low wall round the sides."""
    model = Model("BaseFloor", "ground", None)
    parts = []
    for i in range(6):
        for k in range(5):
            shade = 0.92 + 0.08 * ((i + k) % 2)
            parts.append(box((9.9, 0.3, 19.9), P.shade(P.CONCRETE, shade), center=(-25 + i * 10, 0.0, 10 + k * 20)))
    for z in range(0, 100, 10):
        parts.append(box((0.4, 0.04, 5.0), P.LINE_YELLOW, center=(0, 0.17, z + 5)))
    parts += [cylinder(6.0, 0.05, P.ASPHALT, 12).moved(-16, 0.17, 70), box((1.0, 0.06, 6.0), P.LINE_WHITE, center=(-17.5, 0.2, 70)),
              box((1.0, 0.06, 6.0), P.LINE_WHITE, center=(-14.5, 0.2, 70)), box((3.0, 0.06, 1.0), P.LINE_WHITE, center=(-16, 0.2, 70))]
    for x in (-30.5, 30.5):
        parts.append(box((1.0, 2.0, 100.0), P.CONCRETE_LIGHT, 0.1, center=(x, 1.0, 50)))
        parts += [box((1.1, 0.3, 2.0), ENEMY_TRIM, center=(x, 2.1, z)) for z in range(5, 100, 15)]
    model.part("Floor", bake(parts, height=2.0, ground_dark=0.9))
    return model


# Obstacles: plain ones stand for good; the rest break into Wreck pieces.
@export("obstacles/concrete_block")
def concrete_block():
    parts = [box((3.0, 2.0, 2.0), P.CONCRETE, 0.15, center=(0, 1.0, 0)),
             box((3.05, 0.3, 2.05), P.LINE_YELLOW, center=(0, 1.6, 0))]
    model = Model("ObstacleConcreteBlock", "prop", None)
    model.part("Body", bake(parts, height=2.0))
    return model


def _breaking(name, pieces, height):
    """An obstacle whose intact Body breaks into its pieces: each piece is
    also a Wreck_<n> node at its centre, hidden until the break."""
    m = Machine(name, "prop", height, budget=1000)
    m.body([p for p, _ in pieces])
    for mesh, centre in pieces:
        m.wreck([mesh], centre)
    return m.done()


@export("obstacles/barricade")
def barricade():
    planks = []
    for k in range(3):
        y = 0.6 + k * 0.7
        planks.append((box((5.0, 0.5, 0.25), P.shade(P.WOOD, 0.9 + 0.05 * k), 0.04, center=(0, y, 0))
                       .rotated(z=(k - 1) * 4, about=(0, y, 0)), (0, y, 0)))
    for x in (-2.0, 2.0):
        planks.append((box((0.4, 2.6, 0.4), P.DEAD_WOOD, center=(x, 1.3, -0.3)), (x, 1.3, -0.3)))
    return _breaking("ObstacleBarricade", planks, 2.6)


@export("obstacles/wall")
def wall():
    blocks = []
    for row in range(3):
        for i in range(4 - row % 2):
            x = (i - (3 - row % 2) / 2) * 1.5
            c = (x, 0.45 + row * 0.9, 0)
            blocks.append((box((1.45, 0.85, 1.0), P.shade(P.BRICK, 0.9 + 0.06 * ((i + row) % 3)), 0.06, center=c), c))
    return _breaking("ObstacleWall", blocks, 2.7)


@export("obstacles/barrels")
def barrels():
    drums = []
    for k, (x, z) in enumerate(((-0.6, 0), (0.6, 0), (0, 1.0))):
        drum = merge([cylinder(0.55, 1.6, P.RUST if k != 2 else P.GOLD_DARK, 8, bevel=0.04).moved(x, 0.8, z),
                      cylinder(0.57, 0.1, P.GUNMETAL, 8).moved(x, 0.8, z)])
        drums.append((drum, (x, 0.8, z)))
    return _breaking("ObstacleBarrels", drums, 1.6)


# The diorama: the player's own base, in our colours
@export("diorama/base")
def diorama_base():
    """A round island of ground with six building plots: Holder_0..5 are
    the centres of the pads (buildings stand on them at y = 0.6)."""
    m = Machine("DioramaBase", "prop", 2.0, budget=1500)
    parts = [cylinder(16.0, 1.2, P.GRASS, 16, bevel=0.3).moved(0, 0.0, 0),
             cylinder(15.0, 1.6, P.shade(P.MUD, 1.1), 16).moved(0, -1.2, 0),
             cone(14.0, 4.0, P.ROCK, 10, top_radius=6.0).rotated(x=180).moved(0, -4.0, 0)]
    spots = [(8.5 * math.sin(a), 8.5 * math.cos(a)) for a in [i * math.pi / 3 + math.pi / 6 for i in range(6)]]
    for x, z in spots:
        parts.append(box((6.0, 0.1, 6.0), P.CONCRETE, 0.04, center=(x, 0.65, z)))
    parts.append(cylinder(3.0, 0.06, P.CONCRETE_LIGHT, 10).moved(0, 0.62, 0))
    m.body(parts)
    for k, (x, z) in enumerate(spots):
        m.marker(f"Holder_{k}", (x, 0.6, z))
    return m.done(*(f"Holder_{k}" for k in range(6)))


def _building(name, parts, height, lamp=None):
    model = Model(name, "prop", None)
    model.part("Body", bake(parts, height=height))
    if lamp is not None:
        model.part("Lamp", lamp.glowing(), pivot=tuple((lamp.bounds()[0] + lamp.bounds()[1]) / 2))
    return model


@export("diorama/tent")
def tent():
    parts = [tapered_box((4.4, 5.0), (0.3, 5.0), 2.6, P.OLIVE).moved(0, 1.3, 0),
             box((1.2, 1.8, 0.05), P.OLIVE_DARK, center=(0, 0.9, 2.52)),
             box((0.15, 3.0, 0.15), P.WOOD, center=(0, 1.5, 2.6))]
    return _building("DioramaTent", parts, 2.8)


@export("diorama/bunker")
def bunker():
    parts = [tapered_box((5.0, 4.4), (4.0, 3.6), 2.2, P.CONCRETE).moved(0, 1.1, 0),
             box((4.2, 0.3, 3.8), P.OLIVE, center=(0, 2.35, 0)), box((2.4, 0.35, 0.1), P.BLACK, center=(0, 1.4, 2.1))]
    return _building("DioramaBunker", parts, 2.5)


@export("diorama/watch_tower")
def diorama_watch_tower():
    parts = [box((0.3, 5.0, 0.3), P.WOOD, center=(x, 2.5, z)) for x in (-1.2, 1.2) for z in (-1.2, 1.2)]
    parts += [box((3.2, 0.25, 3.2), P.WOOD, center=(0, 5.0, 0)), box((3.2, 0.8, 0.15), P.OLIVE, center=(0, 5.5, 1.5)),
              tapered_box((3.6, 3.6), (0.4, 0.4), 1.0, P.ALLY_BLUE).moved(0, 6.9, 0)]
    parts += [box((0.15, 1.6, 0.15), P.WOOD, center=(x, 5.9, z)) for x in (-1.4, 1.4) for z in (-1.4, 1.4)]
    return _building("DioramaWatchTower", parts, 7.4, lamp=sphere(0.25, P.GLOW_YELLOW, 6, 3).moved(1.4, 6.5, 1.4))


@export("diorama/helipad")
def helipad():
    parts = [cylinder(2.8, 0.2, P.ASPHALT, 12).moved(0, 0.1, 0), box((0.5, 0.06, 2.6), P.LINE_WHITE, center=(-0.8, 0.22, 0)),
             box((0.5, 0.06, 2.6), P.LINE_WHITE, center=(0.8, 0.22, 0)), box((1.6, 0.06, 0.5), P.LINE_WHITE, center=(0, 0.22, 0))]
    lights = merge([sphere(0.15, P.GLOW_YELLOW, 5, 2).moved(2.6 * math.sin(a), 0.25, 2.6 * math.cos(a))
                    for a in [k * math.pi / 3 for k in range(6)]])
    return _building("DioramaHelipad", parts, 0.3, lamp=lights)


@export("diorama/garage")
def garage():
    parts = [box((5.4, 3.2, 4.8), P.OLIVE_DARK, 0.1, center=(0, 1.6, 0)),
             wedge((5.8, 0.8, 5.2), P.ALLY_BLUE_DARK, 0.3).moved(0, 3.6, 0),
             box((3.6, 2.4, 0.1), P.GUNMETAL, center=(0, 1.2, 2.42))]
    parts += [box((3.6, 0.08, 0.12), P.GUNMETAL_DARK, center=(0, 0.4 + k * 0.5, 2.48)) for k in range(4)]
    return _building("DioramaGarage", parts, 4.0)


@export("diorama/flag")
def flag():
    parts = [cylinder(0.1, 6.0, P.STEEL, 6).moved(0, 3.0, 0), cylinder(0.6, 0.3, P.CONCRETE, 8).moved(0, 0.15, 0),
             box((2.2, 1.3, 0.06), P.ALLY_BLUE, center=(1.15, 5.2, 0)), box((2.2, 0.3, 0.07), P.GOLD, center=(1.15, 5.2, 0))]
    return _building("DioramaFlag", parts, 6.0)


@export("diorama/radar")
def radar():
    parts = [box((2.4, 1.6, 2.4), P.OLIVE, 0.1, center=(0, 0.8, 0)), cylinder(0.25, 2.0, P.GUNMETAL, 6).moved(0, 2.4, 0),
             dish(1.8, P.WHITE).rotated(x=60).moved(0, 3.2, 0.1)]
    return _building("DioramaRadar", parts, 4.5, lamp=sphere(0.18, P.GLOW_ORANGE, 5, 2).moved(0, 4.2, 1.2))
