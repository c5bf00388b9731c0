"""A tiny z-buffered rasteriser and PNG writer for contact sheets: flat
faces lit by a warm sun and a cool sky, as the game's look asks."""

import struct
import zlib

import numpy as np

from kit.mathx import euler_matrix

SUN = np.array([0.45, 0.8, 0.55])
SUN = SUN / np.linalg.norm(SUN)


class Canvas:
    def __init__(self, width, height, background=(0.82, 0.86, 0.9)):
        self.w, self.h = width, height
        self.rgb = np.ones((height, width, 3)) * np.asarray(background)
        self.depth = np.full((height, width), np.inf)

    def draw(self, tris, colors, glow, view, scale, origin, silhouette=None):
        """Draw model-space triangles: `view` (3x3) turns them toward the
        camera (looking down -z), `scale` is pixels per unit, `origin` the
        pixel of the model's origin."""
        p = tris @ view.T
        n = np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0])
        n /= np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-12)
        facing = n[:, 2] > 0
        light = 0.42 + 0.58 * np.clip(n @ (view @ SUN), 0, 1)
        sky = 0.08 * np.clip(n[:, 1], 0, 1)
        shaded = np.clip(colors * light[:, None] + sky[:, None] * np.array([0.6, 0.75, 1.0]), 0, 1)
        shaded[glow] = np.clip(colors[glow] * 1.25 + 0.15, 0, 1)
        if silhouette is not None:
            shaded[:] = silhouette
        sx = origin[0] + p[:, :, 0] * scale
        sy = origin[1] - p[:, :, 1] * scale
        sz = -p[:, :, 2]
        for t in np.nonzero(facing)[0]:
            self._triangle(sx[t], sy[t], sz[t], shaded[t])

    def _triangle(self, xs, ys, zs, color):
        x0, x1 = int(max(np.floor(xs.min()), 0)), int(min(np.ceil(xs.max()), self.w - 1))
        y0, y1 = int(max(np.floor(ys.min()), 0)), int(min(np.ceil(ys.max()), self.h - 1))
        if x0 > x1 or y0 > y1:
            return
        gx, gy = np.meshgrid(np.arange(x0, x1 + 1) + 0.5, np.arange(y0, y1 + 1) + 0.5)
        (ax, bx, cx), (ay, by, cy) = xs, ys
        area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
        if abs(area) < 1e-9:
            return
        w0 = ((bx - gx) * (cy - gy) - (cx - gx) * (by - gy)) / area
        w1 = ((cx - gx) * (ay - gy) - (ax - gx) * (cy - gy)) / area
        w2 = 1 - w0 - w1
        inside = (w0 >= 0) & (w1 >= 0) & (w2 >= 0)
        z = w0 * zs[0] + w1 * zs[1] + w2 * zs[2]
        region = self.depth[y0:y1 + 1, x0:x1 + 1]
        closer = inside & (z < region)
        region[closer] = z[closer]
        self.rgb[y0:y1 + 1, x0:x1 + 1][closer] = color

    def fill(self, x0, y0, x1, y1, color):
        self.rgb[max(y0, 0):y1, max(x0, 0):x1] = color

    def save(self, path):
        img = (np.clip(self.rgb, 0, 1) ** (1 / 1.0) * 255 + 0.5).astype(np.uint8)
        raw = b"".join(b"\0" + img[y].tobytes() for y in range(self.h))
        chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(
            ">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def view_matrix(yaw=-30.0, pitch=12.0):
    """Camera turned `yaw` degrees about Y, tipped `pitch` down."""
    return euler_matrix(x=pitch) @ euler_matrix(y=yaw)
