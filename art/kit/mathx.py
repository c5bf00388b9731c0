"""Small vector, quaternion and matrix helpers shared by the kit.

Quaternions are (x, y, z, w), as glTF stores them. Euler angles are degrees,
applied x, then y, then z (about the parent's axes), which is how poses in
the art scripts are written.
"""

import math

import numpy as np


def quat_from_euler(x=0.0, y=0.0, z=0.0):
    """Rotation of x degrees about X, then y about Y, then z about Z."""
    qx = _axis_quat((1, 0, 0), x)
    qy = _axis_quat((0, 1, 0), y)
    qz = _axis_quat((0, 0, 1), z)
    return quat_mul(qz, quat_mul(qy, qx))


def _axis_quat(axis, degrees):
    half = math.radians(degrees) * 0.5
    s = math.sin(half)
    return np.array([axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half)])


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return np.array([
        aw * bx + ax * bw + ay * bz - az * by,
        aw * by - ax * bz + ay * bw + az * bx,
        aw * bz + ax * by - ay * bx + az * bw,
        aw * bw - ax * bx - ay * by - az * bz,
    ])


def quat_matrix(q):
    x, y, z, w = q
    return np.array([
        [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
        [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
        [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
    ])


def quat_slerp(a, b, t):
    """Shortest-path interpolation; linear interpolation of glTF's LINEAR."""
    a = np.asarray(a, float)
    b = np.asarray(b, float)
    d = float(np.dot(a, b))
    if d < 0:
        b, d = -b, -d
    if d > 0.9995:
        q = a + (b - a) * t
        return q / np.linalg.norm(q)
    theta = math.acos(d)
    return (math.sin((1 - t) * theta) * a + math.sin(t * theta) * b) / math.sin(theta)


def trs_matrix(translation=(0, 0, 0), rotation=(0, 0, 0, 1), scale=(1, 1, 1)):
    m = np.eye(4)
    m[:3, :3] = quat_matrix(rotation) * np.asarray(scale, float)[None, :]
    m[:3, 3] = translation
    return m


def transform_points(matrix, points):
    points = np.asarray(points, float)
    return points @ matrix[:3, :3].T + matrix[:3, 3]


def euler_matrix(x=0.0, y=0.0, z=0.0):
    return quat_matrix(quat_from_euler(x, y, z))
