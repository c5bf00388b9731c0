"""Baked light: darker toward the ground and where parts meet.

This stands in for ambient occlusion. It is baked once, in the bind pose,
into the vertex colours, so the renderer needs no extra pass for it.
"""

import numpy as np

from .mesh import Mesh, merge

GROUND_DARK = 0.58  # colour factor at y = 0
CREASE_DARK = 0.78  # colour factor of a corner buried in another part


def bake_ground(mesh, height, dark=GROUND_DARK):
    """Fade from `dark` at y=0 to full colour at `height` (units)."""
    m = mesh.copy()
    t = np.clip(m.positions[:, :, 1] / max(height, 1e-6), 0.0, 1.0)
    factor = dark + (1.0 - dark) * np.sqrt(t)
    m.colors = m.colors * factor[:, :, None]
    return m


def bake_creases(parts, margin=0.05, dark=CREASE_DARK):
    """Merge the parts, darkening each corner that lies inside another part's
    box (grown by `margin`): the seams between limbs, helmet and body."""
    boxes = [p.bounds() for p in parts]
    baked = []
    for i, part in enumerate(parts):
        m = part.copy()
        flat = m.positions.reshape(-1, 3)
        hidden = np.zeros(len(flat), bool)
        for j, (lo, hi) in enumerate(boxes):
            if j == i:
                continue
            inside = np.all((flat >= lo - margin) & (flat <= hi + margin), axis=1)
            hidden |= inside
        factor = np.where(hidden, dark, 1.0).reshape(-1, 3)
        m.colors = m.colors * factor[:, :, None]
        baked.append(m)
    return merge(baked)


def bake(parts, height, ground_dark=GROUND_DARK):
    """The usual bake: creases between the given parts, then the ground fade."""
    if isinstance(parts, Mesh):
        parts = [parts]
    return bake_ground(bake_creases(parts), height, ground_dark)
