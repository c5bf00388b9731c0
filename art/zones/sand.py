"""The SAND zone: ochre ground with dune relief, mesas on the skyline,
cacti, adobe walls and houses, oil pumps."""

from kit import Model, bake, box, cone, cylinder, export, tapered_box, wedge
from kit import palette as P


@export("zones/sand/ground")
def ground():
    """A wide slab, so that no edge shows, with a packed road down the lane
    and low dunes along both flanks."""
    model = Model("SandGround", "prop", 600)
    parts = [box((420.0, 1.0, 320.0), P.SAND, center=(0, -0.5, 50)).tinted(0.8),
             box((16.0, 0.06, 320.0), P.CANVAS, center=(0, 0.02, 50)).tinted(0.82)]
    for side in (-1, 1):
        for k in range(6):
            z = -40 + k * 34 + (9 if side > 0 else 0)
            x = side * (30 + (k % 3) * 14)
            parts.append(tapered_box((22.0, 18.0), (8.0, 5.0), 2.2 + (k % 2) * 1.4, P.SAND).tinted(0.86).moved(x, 0, z))
    model.part("Body", bake(parts, height=6.0, ground_dark=0.92))
    return model


@export("zones/sand/mesa")
def mesa():
    """A flat-topped red-rock hill for the backdrop, in stepped layers."""
    model = Model("Mesa", "prop", None)
    parts = [tapered_box((60.0, 30.0), (44.0, 22.0), 14.0, P.ROCK),
             tapered_box((44.0, 22.0), (36.0, 17.0), 10.0, P.MUD).moved(0, 14.0, 0),
             box((37.0, 1.2, 18.0), P.SAND, 0.3, center=(0, 24.4, 0)),
             tapered_box((18.0, 14.0), (9.0, 7.0), 8.0, P.ROCK).moved(30.0, 0, 6.0)]
    model.part("Body", bake(parts, height=25.0, ground_dark=0.8))
    return model


@export("zones/sand/cactus")
def cactus():
    model = Model("Cactus", "prop", None)
    parts = [cylinder(0.45, 5.0, P.FOLIAGE, segments=8, bevel=0.15).moved(0, 2.5, 0),
             cone(0.45, 0.5, P.FOLIAGE, segments=8).moved(0, 5.0, 0)]
    for side, h in ((-1, 2.2), (1, 3.0)):
        parts.append(cylinder(0.3, 1.2, P.FOLIAGE, segments=6).rotated(z=90).moved(side * 0.9, h, 0))
        parts.append(cylinder(0.3, 1.6, P.FOLIAGE, segments=6, bevel=0.1).moved(side * 1.45, h + 0.8, 0))
    model.part("Body", bake(parts, height=5.5))
    return model


@export("zones/sand/adobe_wall")
def adobe_wall():
    """A broken mud-brick wall with a gap, for the flanks."""
    model = Model("AdobeWall", "prop", None)
    parts = [box((6.0, 3.2, 0.9), P.SAND, 0.15, center=(-4.0, 1.6, 0)),
             box((4.0, 2.2, 0.9), P.SAND, 0.15, center=(3.5, 1.1, 0)),
             box((6.2, 0.3, 1.1), P.CANVAS, 0.08, center=(-4.0, 3.3, 0)),
             wedge((1.6, 1.2, 0.9), P.SAND, top_front=0.2).moved(6.2, 0, 0)]
    for x in (-6.2, -2.0):  # bricks showing through the plaster
        parts.append(box((0.8, 0.35, 0.95), P.MUD, 0.05, center=(x, 2.2, 0.02)))
    model.part("Body", bake(parts, height=3.4))
    return model


@export("zones/sand/adobe_house")
def adobe_house():
    """A flat-roofed house with a dark doorway and windows, roof beams out."""
    model = Model("AdobeHouse", "prop", None)
    parts = [box((10.0, 6.0, 8.0), P.SAND, 0.25, center=(0, 3.0, 0)).tinted(0.92),
             box((10.4, 0.5, 8.4), P.CANVAS, 0.1, center=(0, 6.2, 0)),
             box((2.0, 3.4, 0.2), P.BLACK, center=(-2.0, 1.7, -4.0)),
             box((1.6, 1.4, 0.2), P.BLACK, center=(2.5, 3.6, -4.0)),
             box((4.0, 3.0, 4.0), P.SAND, 0.2, center=(6.0, 1.5, 1.0))]
    for k in range(4):
        parts.append(cylinder(0.18, 1.4, P.WOOD, segments=5).rotated(x=90).moved(-3.6 + k * 2.4, 5.6, -4.4))
    model.part("Body", bake(parts, height=6.5))
    return model


@export("zones/sand/oil_pump")
def oil_pump():
    """A nodding oil pump on its skid; the beam is its own node."""
    model = Model("OilPump", "prop", None)
    body = [box((7.0, 0.5, 2.4), P.GUNMETAL, 0.08, center=(0, 0.25, 0)),
            tapered_box((2.0, 1.6), (0.6, 0.5), 4.2, P.CHARCOAL_LIGHT).moved(0, 0.5, 0),
            box((1.6, 1.4, 1.6), P.GUNMETAL_DARK, 0.1, center=(2.6, 1.2, 0))]
    model.part("Body", bake(body, height=5.0))
    pivot = (0, 4.9, 0)
    beam = [box((7.0, 0.6, 0.6), P.GOLD_DARK, 0.08, center=(0, 4.9, 0)),
            box((0.9, 2.2, 0.9), P.GOLD_DARK, 0.1, center=(-3.6, 4.3, 0)),
            box((0.6, 0.6, 1.4), P.CHARCOAL, center=(3.2, 4.9, 0))]
    model.part("Beam", bake(beam, height=5.0), pivot=pivot)
    model.require("Beam")
    return model


@export("zones/sand/rock")
def rock():
    model = Model("Rock", "prop", None)
    parts = [tapered_box((5.0, 4.0), (2.4, 2.0), 2.6, P.ROCK, shift_top=(0.4, -0.2)),
             tapered_box((2.6, 2.2), (1.0, 0.9), 1.5, P.ROCK, shift_top=(0.2, 0.1)).moved(2.8, 0, 1.2)]
    model.part("Body", bake(parts, height=2.6))
    return model

