"""Pieces the first-person guns share, in gun space: the grip of the right
hand at the origin, the muzzle toward +z, up +y, 1 unit = half a metre (the
world's scale: a soldier is 3.5 units tall). Guns are exaggerated toys:
thick barrels, big drums, chunky handles.
"""

import math

from kit import Model, box, cylinder, merge, tube
from kit import palette as P

BODY = P.OLIVE
BODY_DARK = P.OLIVE_DARK
TRIM = P.ALLY_BLUE
METAL = P.GUNMETAL
METAL_DARK = P.GUNMETAL_DARK


def along_z(mesh):
    return mesh.rotated(x=90)


def barrel(radius, length, z0, x=0.0, y=0.0, color=METAL_DARK, segments=8, bore=True):
    """A barrel from z0 forward, with a darker open bore at its tip."""
    parts = [along_z(cylinder(radius, length, color, segments=segments)).moved(x, y, z0 + length / 2)]
    if bore:
        parts.append(along_z(tube(radius * 1.15, radius * 0.55, 0.08, P.BLACK, segments=segments))
                     .moved(x, y, z0 + length - 0.03))
    return merge(parts)


def barrel_cluster(count, radius, spread, length, z0, y=0.0, x=0.0):
    """The spinning barrels of a gatling around the z axis through (x, y),
    with clamp rings; centred on that axis, so the node turns it in place."""
    parts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        parts.append(barrel(radius, length, z0, x + spread * math.sin(a), y + spread * math.cos(a), segments=6))
    ring = spread + radius * 1.6
    for z in (z0 + 0.15, z0 + length * 0.55, z0 + length - 0.2):
        parts.append(along_z(cylinder(ring, 0.08, METAL, segments=8)).moved(x, y, z))
    parts.append(along_z(cylinder(radius * 0.9, length * 0.9, METAL, segments=6)).moved(x, y, z0 + length * 0.45))
    return merge(parts)


def grip(color=P.BLACK, angle=-15.0, height=0.42):
    """The pistol grip the right hand holds, hanging from the origin."""
    return box((0.16, height, 0.2), color, 0.04, center=(0, -height / 2 + 0.05, 0)).rotated(x=angle)


def trigger_guard():
    return merge([box((0.05, 0.05, 0.26), METAL_DARK, center=(0, -0.1, 0.16)),
                  box((0.05, 0.14, 0.05), METAL_DARK, center=(0, -0.05, 0.28))])


def carry_handle(z0, z1, y, color=METAL_DARK):
    return merge([box((0.08, 0.2, 0.08), color, center=(0, y + 0.1, z0)),
                  box((0.08, 0.2, 0.08), color, center=(0, y + 0.1, z1)),
                  box((0.1, 0.08, z1 - z0 + 0.08), color, 0.02, center=(0, y + 0.22, (z0 + z1) / 2))])


def stripe(size, center):
    """A band of the player's blue, so every gun reads as ours."""
    return box(size, TRIM, center=center)


def new_gun(name, budget=2500):
    model = Model(name, "gun", budget)
    return model


def add_muzzle(model, name, pos, parent=None):
    model.part(name, None, pos, parent)
    model.require(name)
