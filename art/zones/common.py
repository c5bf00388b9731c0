"""Scenery every zone can use: the sandbag cover in front of the player and
the crates and barrels that crowd the flanks."""

from kit import Model, bake, box, cylinder, export
from kit import palette as P


@export("zones/common/sandbags")
def sandbags():
    """A curved bag wall the player shoots over: two rows, staggered."""
    model = Model("Sandbags", "prop", None)
    parts = []
    for row, (y, count) in enumerate(((0.35, 5), (1.0, 4))):
        for i in range(count):
            x = (i - (count - 1) / 2) * 1.55
            z = 0.08 * x * x  # the wall bows toward the enemy
            color = P.CANVAS if (i + row) % 2 else P.OLIVE_LIGHT
            parts.append(box((1.5, 0.62, 0.85), color, 0.18, center=(x, y, z)).rotated(y=-x * 6, about=(x, y, z)))
    model.part("Body", bake(parts, height=1.4))
    return model


@export("zones/common/crate")
def crate():
    model = Model("Crate", "prop", None)
    parts = [box((2.0, 2.0, 2.0), P.WOOD, 0.08, center=(0, 1.0, 0))]
    for side in (-1, 1):  # slats on the faces we see
        parts.append(box((2.06, 0.3, 0.3), P.LEATHER, 0.04, center=(0, 1.0 + side * 0.7, 0.9)))
        parts.append(box((0.3, 2.06, 0.3), P.LEATHER, 0.04, center=(side * 0.85, 1.0, 0.9)))
    model.part("Body", bake(parts, height=2.0))
    return model


@export("zones/common/barrels")
def barrels():
    """Three oil drums, one knocked over."""
    model = Model("Barrels", "prop", None)
    parts = []
    for x, z, color in ((-0.7, 0.0, P.OLIVE), (0.7, 0.2, P.OLIVE_DARK)):
        parts.append(cylinder(0.6, 1.8, color, segments=10, bevel=0.05).moved(x, 0.9, z))
        parts.append(cylinder(0.62, 0.12, P.GUNMETAL, segments=10).moved(x, 1.2, z))
    parts.append(cylinder(0.6, 1.8, P.OLIVE_LIGHT, segments=10, bevel=0.05).rotated(z=90).moved(0.2, 0.6, 1.4))
    model.part("Body", bake(parts, height=1.8))
    return model
