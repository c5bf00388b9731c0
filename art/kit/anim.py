"""Authoring clips from poses, and sampling them back.

A pose maps a joint name to Euler degrees (x, y, z) in its parent's space
(or to a quaternion, for joints whose rotation is computed),
on top of the bind pose (every bind rotation is the identity). The key
"Hips.t" moves the hips by (x, y, z) units from where they are bound. Joints
a pose leaves out stay at rest.
"""

import numpy as np

from .mathx import quat_from_euler, quat_slerp, trs_matrix
from .model import Clip

ROOT_OFFSET = ".t"


def make_clip(model, name, duration, keys, loop, root="Hips"):
    """`keys` are (time, pose); a looping clip gets its first pose again at
    `duration` unless the last key already sits there."""
    keys = sorted(keys, key=lambda k: k[0])
    if loop and abs(keys[-1][0] - duration) > 1e-6:
        keys.append((duration, keys[0][1]))
    clip = Clip(name, duration, loop)
    bind = {n.name: n.translation for n in model.nodes()}  # joints, or any node of a rigid model
    animated = sorted({j for _, pose in keys for j in pose if not j.endswith(ROOT_OFFSET)})
    for joint in animated:
        if joint not in bind:
            raise KeyError(f"{model.name}/{name}: no node {joint}")
        clip.rotations[joint] = [(t, as_quat(pose.get(joint, (0, 0, 0)))) for t, pose in keys]
    if any(root + ROOT_OFFSET in pose for _, pose in keys):
        clip.translations[root] = [(t, bind[root] + np.asarray(pose.get(root + ROOT_OFFSET, (0, 0, 0)), float))
                                   for t, pose in keys]
    model.clips.append(clip)
    return clip


def as_quat(value):
    """Pose values are Euler degrees (3 numbers) or a quaternion (4)."""
    return np.asarray(value, float) if len(value) == 4 else quat_from_euler(*value)


def _sample(keys, t, rotation):
    times = [k for k, _ in keys]
    if t <= times[0]:
        return np.asarray(keys[0][1], float)
    if t >= times[-1]:
        return np.asarray(keys[-1][1], float)
    i = int(np.searchsorted(times, t, side="right")) - 1
    t0, t1 = times[i], times[i + 1]
    u = (t - t0) / (t1 - t0)
    a, b = keys[i][1], keys[i + 1][1]
    return quat_slerp(a, b, u) if rotation else np.asarray(a) + (np.asarray(b) - np.asarray(a)) * u


def world_matrices(model, clip=None, time=0.0):
    """Node name -> world matrix, at `time` into `clip` (None: bind pose)."""
    out = {}

    def visit(node, parent):
        r, tr = node.rotation, node.translation
        if clip is not None and node.name in clip.rotations:
            r = _sample(clip.rotations[node.name], time, True)
        if clip is not None and node.name in clip.translations:
            tr = _sample(clip.translations[node.name], time, False)
        m = trs_matrix(tr, r, node.scale)
        m = m if parent is None else parent @ m
        out[node.name] = m
        for c in node.children:
            visit(c, m)

    visit(model.root, None)
    return out


def posed_positions(model, clip=None, time=0.0):
    """Every triangle corner of the model at that moment, as (n, 3, 3)."""
    now = world_matrices(model, clip, time)
    bind = world_matrices(model)
    parts = []
    for node in model.nodes():
        if node.mesh is None or not len(node.mesh):
            continue
        pos = node.mesh.positions
        if node.skinned:
            out = np.empty_like(pos)
            for joint in set(node.mesh.joints):
                sel = node.mesh.joints == joint
                m = now[joint] @ np.linalg.inv(bind[joint])
                out[sel] = pos[sel] @ m[:3, :3].T + m[:3, 3]
            parts.append(out)
        else:
            m = now[node.name]
            parts.append(pos @ m[:3, :3].T + m[:3, 3])
    return np.concatenate(parts) if parts else np.zeros((0, 3, 3))


def grounded(model, pose, root="Hips"):
    """The pose with its hips raised or lowered so that the lowest corner
    touches y=0: for kneeling, lying and dead poses."""
    probe = make_clip(model, "_probe", 1.0, [(0.0, pose)], loop=False, root=root)
    model.clips.remove(probe)
    low = posed_positions(model, probe, 0.0)[:, :, 1].min()
    out = dict(pose)
    x, y, z = out.get(root + ROOT_OFFSET, (0, 0, 0))
    out[root + ROOT_OFFSET] = (x, y - low, z)
    return out


def blend(a, b, u):
    """A pose between two poses (Euler values mixed linearly)."""
    out = {}
    for k in sorted(set(a) | set(b)):
        va = np.asarray(a.get(k, (0, 0, 0)), float)
        vb = np.asarray(b.get(k, (0, 0, 0)), float)
        if len(va) == 4 or len(vb) == 4:  # computed rotations: mix as rotations
            out[k] = tuple(quat_slerp(as_quat(va), as_quat(vb), u))
        else:
            out[k] = tuple(va + (vb - va) * u)
    return out


def over(base, **changes):
    """`base` with some joints replaced; keyword names use _ for '.'."""
    out = dict(base)
    for k, v in changes.items():
        out[k.replace("_t", ".t") if k.endswith("_t") else k] = v
    return out


def reach(model, pose, arm_side, target_of, start=None, iterations=8):
    """Bend one arm (UpperArm_<side> x, y, z and Forearm_<side> x) so that
    its hand reaches `target_of(world matrices)`, a model-space point: the
    second hand on a gun, a grip on a tube. A short coordinate descent: good
    to a degree or so, and quick enough to run at every build."""
    upper, fore, hand = f"UpperArm_{arm_side}", f"Forearm_{arm_side}", f"Hand_{arm_side}"
    params = list(start or (*pose.get(upper, (0, 0, 0)), pose.get(fore, (0, 0, 0))[0]))
    palm = np.array([0.0, -0.06, 0.0])

    def cost(values):
        trial = dict(pose)
        trial[upper] = tuple(values[:3])
        trial[fore] = (min(values[3], 0.0), 0.0, 0.0)  # elbows bend one way only
        probe = make_clip(model, "_probe", 1.0, [(0.0, trial)], loop=False)
        model.clips.remove(probe)
        world = world_matrices(model, probe, 0.0)
        point = world[hand][:3, :3] @ palm + world[hand][:3, 3]
        return float(np.linalg.norm(point - target_of(world))), trial

    best, best_pose = cost(params)
    step = 24.0
    for _ in range(iterations * 4):
        improved = False
        for i in range(4):
            for sign in (1, -1):
                trial = list(params)
                trial[i] += sign * step
                c, p = cost(trial)
                if c < best - 1e-6:
                    best, best_pose, params, improved = c, p, trial, True
        if not improved:
            step /= 2
            if step < 0.75:
                break
    return best_pose, best
