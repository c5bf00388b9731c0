"""Bevelled low-poly primitives.

Each returns a Mesh centred on the origin (unless said otherwise) in one
colour; place it with .moved/.rotated. Round shapes are built by turning a
profile about the Y axis (`lathe`), so their axis is Y. Small segment counts
are the look, and they keep the triangle budgets.
"""

import math

import numpy as np

from .mesh import Mesh


def _outward(tris, centre):
    """Flip any triangle of a convex solid whose normal faces the centre."""
    n = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    inward = np.einsum("ij,ij->i", n, tris.mean(axis=1) - centre) < 0
    tris[inward] = tris[inward][:, ::-1]
    return tris


def _quads(quads):
    q = np.asarray(quads, float)
    return np.concatenate([q[:, [0, 1, 2]], q[:, [0, 2, 3]]])


def box(size, color, bevel=0.0, center=(0, 0, 0)):
    """A box of `size` (x, y, z); a bevel above 0 chamfers every edge."""
    h = np.asarray(size, float) / 2
    b = min(float(bevel), *(h * 0.45))
    if b <= 1e-6:
        corners = [np.array([sx, sy, sz]) * h for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
        return hexahedron(corners, color).moved(*center)

    def vert(s, axis):
        # corner with signs s, on the face of `axis`: inset along the other two
        p = s * (h - b)
        p[axis] = s[axis] * h[axis]
        return p

    signs = [np.array([sx, sy, sz], float) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    tris = []
    for axis in range(3):
        u, v = [a for a in range(3) if a != axis]
        for s_axis in (-1, 1):
            face = []
            for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                s = np.zeros(3)
                s[axis], s[u], s[v] = s_axis, su, sv
                face.append(vert(s, axis))
            tris.extend(_quads([face]))
        # the four edges that run along `axis`
        for su in (-1, 1):
            for sv in (-1, 1):
                lo = np.zeros(3)
                lo[axis], lo[u], lo[v] = -1, su, sv
                hi = lo.copy()
                hi[axis] = 1
                tris.extend(_quads([[vert(lo, u), vert(hi, u), vert(hi, v), vert(lo, v)]]))
    for s in signs:
        tris.append([vert(s, 0), vert(s, 1), vert(s, 2)])
    tris = _outward(np.asarray(tris, float), np.zeros(3))
    return Mesh.from_triangles(tris, color).moved(*center)


def hexahedron(corners, color):
    """Eight corners indexed by bits (x, y, z) = (i>>2, i>>1 & 1, i & 1), as
    `box` lists them; used for wedges and tapered blocks. Must be convex."""
    c = np.asarray(corners, float)
    faces = [[0, 1, 3, 2], [4, 6, 7, 5], [0, 4, 5, 1], [2, 3, 7, 6], [0, 2, 6, 4], [1, 5, 7, 3]]
    tris = _outward(_quads([[c[i] for i in f] for f in faces]), c.mean(axis=0))
    return Mesh.from_triangles(tris, color)


def wedge(size, color, top_front=0.0):
    """A box whose top slopes down toward +z, to `top_front` of its height
    at the front (0 gives a ramp)."""
    h = np.asarray(size, float) / 2
    corners = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            for sz in (-1, 1):
                y = sy * h[1]
                if sy > 0 and sz > 0:
                    y = -h[1] + 2 * h[1] * top_front
                corners.append([sx * h[0], y, sz * h[2]])
    return hexahedron(corners, color)


def tapered_box(bottom, top, height, color, shift_top=(0.0, 0.0)):
    """A block with an (x, z) bottom and a different (x, z) top: torsos,
    boots, barrels of guns."""
    corners = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            for sz in (-1, 1):
                w = top if sy > 0 else bottom
                dx, dz = shift_top if sy > 0 else (0.0, 0.0)
                corners.append([sx * w[0] / 2 + dx, sy * height / 2, sz * w[1] / 2 + dz])
    return hexahedron(corners, color)


def lathe(profile, color, segments=8, phase=0.5):
    """Turn a profile of (radius, y) points about Y. Run it from the bottom
    up along the outside; points on the axis close the ends."""
    prof = np.asarray(profile, float)
    angles = (np.arange(segments + 1) + phase) * 2 * math.pi / segments
    ring = lambda r, y: np.stack([r * np.sin(angles), np.full_like(angles, y), r * np.cos(angles)], axis=1)
    rings = [ring(r, y) for r, y in prof]
    quads = []
    for i in range(len(prof) - 1):
        a, d = rings[i], rings[i + 1]
        for j in range(segments):
            quads.append([a[j], a[j + 1], d[j + 1], d[j]])
    tris = _quads(quads)
    if prof[0][0] > 1e-6:  # open bottom: cap it
        tris = np.concatenate([tris, _fan(rings[0][:-1], reverse=True)])
    if prof[-1][0] > 1e-6:
        tris = np.concatenate([tris, _fan(rings[-1][:-1], reverse=False)])
    return Mesh.from_triangles(tris, color)


def _fan(points, reverse):
    centre = points.mean(axis=0)
    n = len(points)
    tris = [[centre, points[(j + 1) % n], points[j]] if reverse else [centre, points[j], points[(j + 1) % n]]
            for j in range(n)]
    return np.asarray(tris, float)


def cylinder(radius, height, color, segments=8, bevel=0.0):
    """Axis Y, centred on the origin."""
    h = height / 2
    b = min(bevel, radius * 0.4, h * 0.4)
    if b <= 1e-6:
        return lathe([(0, -h), (radius, -h), (radius, h), (0, h)], color, segments)
    return lathe([(0, -h), (radius - b, -h), (radius, -h + b), (radius, h - b), (radius - b, h), (0, h)],
                 color, segments)


def cone(radius, height, color, segments=8, top_radius=0.0):
    """Axis Y, base at -height/2; a top radius above 0 makes a frustum."""
    h = height / 2
    return lathe([(0, -h), (radius, -h), (top_radius, h), (0, h)], color, segments)


def sphere(radius, color, segments=8, rings=5, squash=1.0):
    """A UV sphere; `squash` scales its height (domes, helmets)."""
    prof = [(radius * math.sin(math.pi * i / rings), -radius * squash * math.cos(math.pi * i / rings))
            for i in range(rings + 1)]
    return lathe(prof, color, segments)


def dome(radius, color, segments=8, rings=3, squash=1.0):
    """The top half of a sphere, closed flat at y=0."""
    prof = [(0.0, 0.0)] + [(radius * math.cos(math.pi / 2 * i / rings), radius * squash * math.sin(math.pi / 2 * i / rings))
                          for i in range(rings + 1)]
    return lathe(prof, color, segments)


def capsule(radius, height, color, segments=8, rings=2):
    """Total height `height` (at least 2 radii), axis Y."""
    mid = max(height / 2 - radius, 0.0)
    prof = [(0.0, -mid - radius)]
    for i in range(1, rings + 1):
        a = math.pi / 2 * i / rings
        prof.append((radius * math.sin(a), -mid - radius * math.cos(a)))
    for i in range(rings):
        a = math.pi / 2 * i / rings
        prof.append((radius * math.cos(a), mid + radius * math.sin(a)))
    prof.append((0.0, mid + radius))
    return lathe(prof, color, segments)


def tube(outer, inner, height, color, segments=8):
    """A hollow cylinder (barrels, muzzles, rims), axis Y."""
    h = height / 2
    return lathe([(inner, -h), (outer, -h), (outer, h), (inner, h), (inner, -h)], color, segments)


def icosphere(radius, color, subdivisions=0):
    """20 faces, or 80 with one subdivision: rocks, charges, bombs."""
    t = (1 + 5 ** 0.5) / 2
    v = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
         (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    f = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2), (10, 7, 6),
         (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10),
         (8, 6, 7), (9, 8, 1)]
    tris = np.array([[v[i] for i in face] for face in f], float)
    tris /= np.linalg.norm(tris, axis=2, keepdims=True)
    for _ in range(subdivisions):
        a, b, c = tris[:, 0], tris[:, 1], tris[:, 2]
        ab, bc, ca = [(p + q) / np.linalg.norm(p + q, axis=1, keepdims=True) for p, q in ((a, b), (b, c), (c, a))]
        tris = np.concatenate([np.stack(t, axis=1) for t in ((a, ab, ca), (ab, b, bc), (ca, bc, c), (ab, bc, ca))])
    return Mesh.from_triangles(_outward(tris * radius, np.zeros(3)), color)


def along(mesh, start, end):
    """Stand a Y-axis shape (height 1 means start to end) between two points:
    rotate +Y onto end-start and place its centre midway."""
    start = np.asarray(start, float)
    end = np.asarray(end, float)
    d = end - start
    length = float(np.linalg.norm(d))
    d = d / length
    pitch = math.degrees(math.atan2(math.hypot(d[0], d[2]), d[1]))  # tilt from +Y
    yaw = math.degrees(math.atan2(d[0], d[2]))
    m = mesh.rotated(x=pitch).rotated(y=yaw)
    mid = (start + end) / 2
    return m.moved(*mid)
