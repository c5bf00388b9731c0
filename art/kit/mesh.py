"""A flat-shaded triangle soup with vertex colours: the kit's one mesh type.

Every triangle owns its three corners, so each face keeps its own normal and
the low-poly facets stay crisp. Each triangle also remembers the joint it is
bound to (rigid skinning) and whether it glows.
"""

import numpy as np

from .mathx import euler_matrix


class Mesh:
    def __init__(self, positions=None, colors=None, joints=None, glow=None):
        self.positions = np.zeros((0, 3, 3)) if positions is None else np.asarray(positions, float)
        n = len(self.positions)
        self.colors = np.ones((n, 3, 3)) if colors is None else np.asarray(colors, float)
        self.joints = np.full(n, "", dtype=object) if joints is None else np.asarray(joints, dtype=object)
        self.glow = np.zeros(n, bool) if glow is None else np.asarray(glow, bool)

    @staticmethod
    def from_triangles(triangles, color, glow=False):
        """Triangles as an (n, 3, 3) array; degenerate ones are dropped."""
        tris = np.asarray(triangles, float).reshape(-1, 3, 3)
        area = np.linalg.norm(np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0]), axis=1)
        tris = tris[area > 1e-9]
        colors = np.broadcast_to(np.asarray(color, float)[:3], tris.shape).copy()
        return Mesh(tris, colors, glow=np.full(len(tris), glow))

    def __len__(self):
        return len(self.positions)

    @property
    def triangle_count(self):
        return len(self.positions)

    def copy(self):
        return Mesh(self.positions.copy(), self.colors.copy(), self.joints.copy(), self.glow.copy())

    # Transforms return a new mesh so that parts can be reused freely.
    def moved(self, x=0.0, y=0.0, z=0.0):
        m = self.copy()
        m.positions += np.array([x, y, z], float)
        return m

    def rotated(self, x=0.0, y=0.0, z=0.0, about=(0, 0, 0)):
        m = self.copy()
        pivot = np.asarray(about, float)
        m.positions = (m.positions - pivot) @ euler_matrix(x, y, z).T + pivot
        return m

    def scaled(self, x=1.0, y=None, z=None):
        y = x if y is None else y
        z = x if z is None else z
        m = self.copy()
        m.positions *= np.array([x, y, z], float)
        if x * y * z < 0:  # a mirror turns the faces inside out: swap winding back
            m.positions = m.positions[:, ::-1]
            m.colors = m.colors[:, ::-1]
        return m

    def mirrored_x(self):
        return self.scaled(-1, 1, 1)

    def bound_to(self, joint):
        m = self.copy()
        m.joints[:] = joint
        return m

    def glowing(self, on=True):
        m = self.copy()
        m.glow[:] = on
        return m

    def tinted(self, factor):
        m = self.copy()
        m.colors = np.clip(m.colors * factor, 0, 1)
        return m

    def normals(self):
        n = np.cross(self.positions[:, 1] - self.positions[:, 0], self.positions[:, 2] - self.positions[:, 0])
        length = np.linalg.norm(n, axis=1, keepdims=True)
        return n / np.maximum(length, 1e-12)

    def bounds(self):
        if len(self) == 0:
            return np.zeros(3), np.zeros(3)
        flat = self.positions.reshape(-1, 3)
        return flat.min(axis=0), flat.max(axis=0)

    def __add__(self, other):
        return merge([self, other])


def merge(meshes):
    meshes = [m for m in meshes if m is not None and len(m)]
    if not meshes:
        return Mesh()
    return Mesh(
        np.concatenate([m.positions for m in meshes]),
        np.concatenate([m.colors for m in meshes]),
        np.concatenate([m.joints for m in meshes]),
        np.concatenate([m.glow for m in meshes]),
    )
