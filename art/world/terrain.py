"""Ground, edges and skylines shared by every zone.

A stage is a strip about 100 units long in +z, with its lane around x = 0.
Every zone's ground comes in three pieces laid at the stage's origin:

- `ground`: the strip itself, x from -60 to 60 and z from 0 to 100, flat
  (y = 0) where people walk and rising into relief at its sides;
- `edge`: the flanks beyond it, out to x = +-300, dunes or hills that fall
  back to the apron's height at their far side;
- `skyline`: a wide apron under everything and a ring of distant shapes
  (mesas, peaks, towers) round the stage's middle, which the fog softens.

Heights repeat every 100 units along z, so tiles laid end to end meet
without a crack. Colours come from a zone's `paint(x, z, y)` function.
"""

import math

import numpy as np

from kit import Mesh, bake, merge

TILE = 100.0  # length of one ground tile along z
STRIP = 60.0  # half width of the strip; the edge starts here
EDGE = 300.0  # half width reached by the edge pieces
APRON_Y = -0.6  # height of the apron under the edges
LANE = 16.0  # half width that stays perfectly flat


def smoothstep(a, b, x):
    t = np.clip((np.asarray(x, float) - a) / (b - a), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def waves(x, z, terms):
    """A sum of sines, (amplitude, x cycles per 100 units, z cycles per tile,
    phase) each; whole z cycles keep it periodic along the stage."""
    out = np.zeros(np.broadcast(x, z).shape)
    for amp, kx, kz, phase in terms:
        out = out + amp * np.sin(2 * math.pi * (kx * x / 100.0 + kz * z / TILE) + phase)
    return out


def face_noise(centres, seed=0):
    """A steady pseudo-random value in 0..1 per face, from its centre."""
    c = np.asarray(centres, float)
    v = np.sin(c[:, 0] * 12.9898 + c[:, 2] * 78.233 + seed * 37.719) * 43758.5453
    return v - np.floor(v)


def heightfield(xs, zs, height, paint, jitter=0.05, seed=0):
    """A grid over the given x and z lines, its corners at `height(x, z)`,
    each triangle coloured by `paint(x, z, y)` at its centre (arrays in,
    an (n, 3) array of colours out) and varied a little so facets show."""
    xs = np.asarray(xs, float)
    zs = np.asarray(zs, float)
    gx, gz = np.meshgrid(xs, zs, indexing="ij")
    gy = height(gx, gz)
    p = np.stack([gx, gy, gz], axis=-1)
    p00, p01, p10, p11 = p[:-1, :-1], p[:-1, 1:], p[1:, :-1], p[1:, 1:]
    # alternate the diagonal like a checkerboard, for a less regular facet
    flip = ((np.arange(len(xs) - 1)[:, None] + np.arange(len(zs) - 1)[None, :]) % 2).astype(bool)
    first = np.where(flip[..., None, None], np.stack([p00, p11, p10], -2), np.stack([p00, p01, p10], -2))
    second = np.where(flip[..., None, None], np.stack([p00, p01, p11], -2), np.stack([p01, p11, p10], -2))
    tris = np.concatenate([first.reshape(-1, 3, 3), second.reshape(-1, 3, 3)])
    centres = tris.mean(axis=1)
    colors = np.asarray(paint(centres[:, 0], centres[:, 2], centres[:, 1]), float)
    shade = 1.0 + jitter * (face_noise(centres, seed) * 2 - 1)
    colors = np.clip(colors * shade[:, None], 0, 1)
    return Mesh(tris, np.repeat(colors[:, None, :], 3, axis=1))


def tile_rows(step=5.0):
    return np.arange(0.0, TILE + step / 2, step)


ROAD_LINES = (0.0, 1.8, 2.6, 4.0, 5.5)  # a track: its ruts and its edges


def strip_columns(lines=ROAD_LINES):
    """x lines of the strip: the road's own lines, then wider cells."""
    inner = [x for x in (8, 12, LANE, 20, 25, 30, 36, 42, 48, 54) if x > max(lines) + 0.5]
    inner = list(lines) + inner + [STRIP]
    return np.array(sorted({-x for x in inner} | set(inner)))


def edge_columns():
    right = np.array([STRIP, 70, 82, 96, 112, 130, 152, 178, 208, 240, 270, EDGE])
    return right, -right[::-1]


def side_relief(x, z, rise, terms):
    """Height beside the lane: 0 within it, climbing to `rise` (plus waves)
    at the strip's edge, and on over the flanks before it sinks to the
    apron at the far side."""
    ax = np.abs(x)
    up = smoothstep(LANE, STRIP, ax) ** 1.4
    bump = 1.0 + waves(x, z, terms)
    near = up * rise * bump
    far = smoothstep(STRIP, 150, ax) * rise * 1.6 * (1 + 0.6 * waves(x * 0.7, z, terms))
    fall = smoothstep(200, EDGE, ax)
    return (near + far) * (1 - fall) + APRON_Y * fall


def ground_model(model, height, paint, seed=0, lines=ROAD_LINES):
    mesh = heightfield(strip_columns(lines), tile_rows(), height, paint, seed=seed)
    model.part("Ground", mesh)
    return model


def edge_model(model, height, paint, seed=1):
    right, left = edge_columns()
    rows = tile_rows()
    mesh = merge([heightfield(right, rows, height, paint, seed=seed),
                  heightfield(left, rows, height, paint, seed=seed + 1)])
    model.part("Edge", mesh)
    return model


def apron(color, radius=900.0, segments=16):
    """A flat disc under the world at APRON_Y, centred on the stage's middle."""
    angles = (np.arange(segments) + 0.5) * 2 * math.pi / segments
    ring = np.stack([radius * np.sin(angles), np.full(segments, APRON_Y), TILE / 2 + radius * np.cos(angles)], 1)
    centre = np.array([0.0, APRON_Y, TILE / 2])
    tris = [[centre, ring[(i + 1) % segments], ring[i]] for i in range(segments)]
    tris = np.asarray(tris, float)
    n = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    down = n[:, 1] < 0
    tris[down] = tris[down][:, ::-1]
    return Mesh.from_triangles(tris, color)


def ring_layout(count, radius=(330.0, 430.0), seed=0):
    """Where the skyline's shapes stand: (x, z, size 0..1, turn) each, round
    the stage's middle, shuffled a little but the same every build."""
    rng = np.random.RandomState(seed)
    out = []
    for i in range(count):
        a = 2 * math.pi * (i + rng.uniform(-0.3, 0.3)) / count
        r = rng.uniform(*radius)
        out.append((r * math.sin(a), TILE / 2 + r * math.cos(a), rng.uniform(0, 1), rng.uniform(0, 360)))
    return out


def skyline_model(model, shapes, apron_color, height=50.0):
    """The ring's shapes baked together, and the apron beneath."""
    model.part("Skyline", bake(shapes, height=height, ground_dark=0.75))
    model.part("Apron", apron(apron_color))
    return model


def ring(count, shape, radius=(330.0, 430.0), seed=0, y=-1.0):
    """`shape(size, index)` built at each spot of a ring, turned and placed."""
    return [shape(size, i).rotated(y=turn).moved(x, y, z)
            for i, (x, z, size, turn) in enumerate(ring_layout(count, radius, seed))]
