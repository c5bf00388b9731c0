"""Mechanical parts that many models share: wheels, rotors, hatches. Each is
centred on its own axis, so that the node holding it turns it in place."""

import math

from . import palette as P
from .mesh import merge
from .shapes import box, cylinder, lathe, tube


def wheel(radius, width, tyre=P.BLACK, hub=P.STEEL, segments=10):
    """A tyre with a hub, turning about x (the axle): put it on a node at the
    axle's centre and spin that node about its x."""
    tyre_mesh = tube(radius, radius * 0.55, width, tyre, segments).rotated(z=90)
    hub_mesh = cylinder(radius * 0.58, width * 0.8, hub, segments=6).rotated(z=90)
    cap = cylinder(radius * 0.2, width * 0.95, P.GUNMETAL_DARK, segments=6).rotated(z=90)
    return merge([tyre_mesh, hub_mesh, cap])


def rotor(blades, radius, chord=0.35, color=P.GUNMETAL_DARK, hub=P.GUNMETAL):
    """Blades in the xz plane about a hub on y: spin the node about its y.
    For a tail rotor, turn the result to the axis it needs."""
    parts = [cylinder(chord * 0.7, chord * 0.6, hub, segments=8)]
    for i in range(blades):
        angle = 360.0 * i / blades
        parts.append(box((chord, 0.06, radius), color, center=(0, 0.0, radius / 2)).rotated(y=angle))
    return merge(parts)


def hatch(radius, color, segments=8):
    """A round lid with a handle, lying flat on y=0: turrets, crates."""
    lid = cylinder(radius, 0.08, color, segments=segments, bevel=0.02).moved(0, 0.04, 0)
    handle = box((radius * 0.8, 0.06, 0.08), P.GUNMETAL_DARK, center=(0, 0.11, 0))
    return merge([lid, handle])


def ring_of(mesh, count, radius, axis="y"):
    """`count` copies of `mesh` spaced evenly on a circle about an axis
    through the origin: bolts on a hub, lights round a tower."""
    copies = []
    for i in range(count):
        a = 2 * math.pi * i / count
        if axis == "y":
            copies.append(mesh.moved(radius * math.sin(a), 0, radius * math.cos(a)))
        elif axis == "z":
            copies.append(mesh.moved(radius * math.sin(a), radius * math.cos(a), 0))
        else:
            copies.append(mesh.moved(0, radius * math.sin(a), radius * math.cos(a)))
    return merge(copies)


def dish(radius, color, segments=10, depth=0.4):
    """A shallow bowl opening toward +y, its back at y = 0: radar and
    satellite dishes (tilt it to aim)."""
    r, d = radius, radius * depth
    return lathe([(0.0, 0.0), (r * 0.5, d * 0.25), (r, d), (r * 0.9, d * 1.05), (r * 0.45, d * 0.6), (0.0, d * 0.4)],
                 color, segments)
