"""Props that stand in more than one zone: sandbags, crates, barrels, rocks,
lamps. Each is built where it stands, on the ground at y = 0, its front
toward +z; `prop()` wraps the parts in a Model with the baked light."""

import math

import numpy as np

from kit import Mesh, Model, bake, box, cone, cylinder, icosphere, merge, sphere, tapered_box
from kit import palette as P


def prop(name, parts, height, kind="prop", budget=None, extra=None):
    """A one-node model: the parts baked together under a node `Body`."""
    model = Model(name, kind, budget)
    model.part("Body", bake(parts, height=height))
    if extra:
        extra(model)
    return model


def sandbag(length=1.1, color=P.CANVAS, bevel=0.12):
    """One filled bag, lying along x: a squashed bevelled block."""
    return box((length, 0.38, 0.55), color, bevel, center=(0, 0.19, 0))


def sandbag_row(count, rows, length=1.1, curve=0.0, color=P.CANVAS, bevel=0.12):
    """Bags laid like bricks, `rows` high and `count` long, centred on x = 0;
    a `curve` in degrees bends the row so that its ends come back toward -z
    (a cover arc round someone standing behind it)."""
    span = (count - 1) * length
    radius = span / math.radians(curve) if curve else None
    parts = []
    for row in range(rows):
        n = count - (row % 2)
        for i in range(n):
            t = (i + 0.5 * (row % 2)) / max(count - 1, 1) - 0.5  # -0.5 .. 0.5 along the row
            shade = 0.9 + 0.14 * ((i * 7 + row * 3) % 5) / 4
            wobble = ((i + row) % 3 - 1) * 3.0
            bag = sandbag(length * 0.98, P.shade(color, shade), bevel)
            if radius:
                a = math.radians(curve * t)
                x, z, turn = radius * math.sin(a), -radius * (1 - math.cos(a)), curve * t
            else:
                x, z, turn = t * span, 0.0, 0.0
            parts.append(bag.rotated(y=turn + wobble).moved(x, row * 0.36, z))
    return parts


def crate(size=1.6, color=P.WOOD, band=P.shade(P.WOOD, 0.7)):
    """A wooden supply crate with darker edge boards."""
    s = size
    parts = [box((s, s, s), color, 0.05, center=(0, s / 2, 0))]
    for y in (0.08, s - 0.08):
        parts.append(box((s + 0.04, 0.14, s + 0.04), band, center=(0, y, 0)))
    parts.append(box((0.14, s, s + 0.05), band, center=(0, s / 2, 0)).rotated(z=0))
    parts.append(box((s * 1.25, 0.12, 0.06), band, center=(0, s / 2, s / 2 + 0.02)).rotated(z=45, about=(0, s / 2, 0)))
    return parts


def barrel(radius=0.55, height=1.6, color=P.RUST, band=P.GUNMETAL):
    """An oil drum with a rib and a lid rim."""
    parts = [cylinder(radius, height, color, segments=8, bevel=0.04).moved(0, height / 2, 0),
             cylinder(radius * 1.04, 0.1, band, segments=8).moved(0, height * 0.5, 0)]
    parts.append(cylinder(radius * 0.18, 0.06, band, segments=6).moved(radius * 0.5, height + 0.02, 0))
    return parts


def rock(radius, color, squash=0.6, seed=0, subdivisions=0):
    """A chunky faceted boulder, sunk a little into the ground."""
    mesh = icosphere(radius, color, subdivisions)
    rng = np.random.RandomState(seed)
    corners = mesh.positions.reshape(-1, 3)
    # move shared corners together so the facets stay closed
    keys = np.round(corners / max(radius, 1e-6), 4)
    _, inverse = np.unique(keys, axis=0, return_inverse=True)
    push = rng.uniform(0.78, 1.18, inverse.max() + 1)[inverse]
    corners = corners * push[:, None]
    corners[:, 1] = corners[:, 1] * squash + radius * squash * 0.75
    mesh.positions = corners.reshape(-1, 3, 3)
    return mesh


def lamp_post(height=4.2, pole=P.GUNMETAL, glow=P.GLOW_YELLOW):
    """A pole with a lit lantern: the warm light of a night stage."""
    parts = [cylinder(0.18, 0.3, pole, segments=6).moved(0, 0.15, 0),
             cylinder(0.09, height, pole, segments=6).moved(0, height / 2, 0),
             box((0.1, 0.1, 0.9), pole, center=(0, height - 0.1, 0.4)),
             tapered_box((0.5, 0.5), (0.2, 0.2), 0.25, pole).moved(0, height - 0.2, 0.85)]
    light = sphere(0.24, glow, segments=6, rings=3).moved(0, height - 0.5, 0.85).glowing()
    return parts, light


def lamp_model(name, parts, light, height):
    model = Model(name, "prop", None)
    model.part("Body", bake(parts, height=height))
    model.part("Lamp", light, pivot=tuple(light.bounds()[0] / 2 + light.bounds()[1] / 2))
    model.require("Lamp")
    return model


def scatter(mesh_fn, count, spread, seed):
    """`count` copies of a small piece strewn round the origin."""
    rng = np.random.RandomState(seed)
    return merge([mesh_fn(i).rotated(y=rng.uniform(0, 360)).moved(rng.uniform(-spread, spread), 0,
                                                                   rng.uniform(-spread, spread))
                  for i in range(count)])


def cover_arc(color=P.CANVAS, rows=4, posts=P.WOOD):
    """The player's cover: a sandbag arc 2.6 ahead of the origin (the
    player's feet), its ends bent back toward the player, with two posts."""
    parts = [p.moved(0, 0, 2.6) for p in sandbag_row(11, rows, length=1.05, curve=70, color=color)]
    for x in (-4.9, 4.9):
        parts.append(box((0.25, 2.1, 0.25), posts, center=(x, 1.05, 0.9)))
    return parts


def vault(radius, length, color, segments=8, squash=1.0):
    """A half cylinder lying along z on y = 0, its ends closed: hangars,
    quonset huts, bunker roofs."""
    angles = np.linspace(0, math.pi, segments + 1)
    arc = np.stack([radius * np.cos(angles), radius * squash * np.sin(angles)], 1)
    front, back = length / 2, -length / 2
    tris = []
    for (x0, y0), (x1, y1) in zip(arc[:-1], arc[1:]):
        tris += [[(x0, y0, back), (x1, y1, back), (x1, y1, front)], [(x0, y0, back), (x1, y1, front), (x0, y0, front)]]
        tris += [[(0, 0, front), (x0, y0, front), (x1, y1, front)], [(0, 0, back), (x1, y1, back), (x0, y0, back)]]
    tris = np.asarray(tris, float)
    n = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    centre = np.array([0, radius * squash * 0.4, 0])
    inward = np.einsum("ij,ij->i", n, tris.mean(axis=1) - centre) < 0
    tris[inward] = tris[inward][:, ::-1]
    return Mesh.from_triangles(tris, color)


def grass_patch(name, blade, base, seed):
    """A patch of tall grass about 6 across, flat on the ground: a low mat and
    tufts of three-sided blades. Fire bullets set it alight (its template
    darkens it once it has burned)."""
    rng = np.random.default_rng(seed)
    parts = [cylinder(3.1, 0.06, base, 7).moved(0, 0.03, 0)]
    for k in range(18):
        r, a = 2.7 * math.sqrt(rng.random()), rng.random() * 2 * math.pi
        tall = 0.5 + 0.5 * rng.random()
        parts.append(cone(0.28 + 0.1 * rng.random(), tall, P.shade(blade, 0.85 + 0.25 * rng.random()), 3)
                     .rotated(y=float(rng.random() * 120)).moved(r * math.cos(a), tall / 2, r * math.sin(a)))
    return prop(name, parts, height=1.0)
