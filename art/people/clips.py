"""The clips every person has, written once as poses on the shared rig.

A grip style says how the arms hold what the person carries: "rifle" (two
hands on a long gun), "hip" (a heavy gun at the hip), "shoulder" (a tube on
the right shoulder) or "empty" (nothing in the hands). Whatever the arms do,
the gun in the hand is turned back to point along the body, so it stays
level while the arms move.

Clip names, lengths and events are part of the contract in docs/art.md.
"""

import numpy as np

from kit import blend, grounded, make_clip
from kit.anim import as_quat, reach
from kit.mathx import quat_from_euler, quat_mul

# Arms holding, per grip: (ready pose, aiming pose)
GRIPS = {
    "rifle": (
        {"UpperArm_R": (-25, 12, 0), "Forearm_R": (-60, 0, 0), "UpperArm_L": (-35, -25, 0),
         "Forearm_L": (-65, -25, 0)},
        {"UpperArm_R": (-80, 22, 0), "Forearm_R": (-12, 0, 0), "UpperArm_L": (-82, -42, 0),
         "Forearm_L": (-22, 0, 0), "Head": (6, 0, 0)},
    ),
    "hip": (
        {"UpperArm_R": (-18, 8, 0), "Forearm_R": (-62, 0, 0), "UpperArm_L": (-35, -30, 0),
         "Forearm_L": (-55, 0, 0)},
        {"UpperArm_R": (-30, 12, 0), "Forearm_R": (-55, 0, 0), "UpperArm_L": (-50, -35, 0),
         "Forearm_L": (-45, 0, 0), "Spine": (-4, 0, 0)},
    ),
    "shoulder": (
        {"UpperArm_R": (-55, 25, 0), "Forearm_R": (-75, 0, 0), "UpperArm_L": (-50, -30, 0),
         "Forearm_L": (-40, 0, 0)},
        {"UpperArm_R": (-65, 28, 0), "Forearm_R": (-80, 0, 0), "UpperArm_L": (-80, -32, 0),
         "Forearm_L": (-25, 0, 0), "Head": (4, 0, 0)},
    ),
    "empty": (
        {"UpperArm_R": (0, 0, -8), "Forearm_R": (-20, 0, 0), "UpperArm_L": (0, 0, 8), "Forearm_L": (-20, 0, 0)},
        {"UpperArm_R": (-80, 10, 0), "Forearm_R": (-10, 0, 0), "UpperArm_L": (-20, 0, 10),
         "Forearm_L": (-50, 0, 0)},
    ),
}


def _level_gun(pose, pitch=0.0):
    """Undo the right arm's turn on the Weapon joint, so the gun points
    along the chest, tipped down by `pitch` degrees."""
    chain = quat_from_euler()
    for joint in ("UpperArm_R", "Forearm_R", "Hand_R"):
        chain = quat_mul(chain, as_quat(pose.get(joint, (0, 0, 0))))
    inverse = chain * np.array([-1, -1, -1, 1])
    out = dict(pose)
    out["Weapon"] = tuple(quat_mul(inverse, quat_from_euler(pitch, 0, 0)))
    return out


def _merge(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


def _legs_run(phase):
    """One leg's swing at `phase` of the stride (0 and 0.5: contact)."""
    thigh = -38 * np.cos(2 * np.pi * phase)
    knee = 25 + 45 * max(0.0, np.sin(2 * np.pi * phase))
    return thigh, knee


# Where the hands hold each grip: (arm, joint, point relative to that joint's
# bind position; x of points on the Chest grows with the person's breadth).
# Guns are held by the right hand already; the shoulder tube needs both.
SUPPORT = {
    "rifle": [("L", "Weapon", (0.0, -0.13, 0.55))],
    "hip": [("L", "Weapon", (0.0, -0.16, 0.8))],
    "shoulder": [("R", "Chest", (-0.42, 0.38, 0.3)), ("L", "Weapon", (0.0, 0.14, 0.8))],
    "empty": [],
}


def _hands_on(model, grip, pose, breadth):
    """Bend the arms so that the hands hold what the grip carries."""
    for side, joint, offset in SUPPORT[grip]:
        off = np.asarray(offset, float)
        if joint == "Chest":
            off[0] *= breadth
        pose, _ = reach(model, pose, side, lambda world, j=joint, o=off: world[j][:3, :3] @ o + world[j][:3, 3])
        if side == "R":
            pose = _level_gun(pose, 0.0)
    return pose


def add_clips(model, grip, rider=False, breadth=1.0):
    ready, aim = GRIPS[grip]
    held = grip != "empty"
    level = (lambda p, pitch=0.0: p) if grip == "empty" else _level_gun
    ready = _hands_on(model, grip, level(ready, 0 if grip == "shoulder" else 8), breadth)
    aim = _hands_on(model, grip, level(aim), breadth)
    ground = lambda p: grounded(model, p)

    # idle: breathing at the ready
    idle = [(t, ground(level(_merge(ready, {"Chest": (b, 0, 0), "Head": (-b, y, 0)}), 8)))
            for t, b, y in ((0, 0, 0), (1.0, 2.5, 6), (2.0, 0, 0), (3.0, 2.0, -6))]
    make_clip(model, "idle", 4.0, idle, loop=True)

    # aim: at the shoulder, a slow sway
    make_clip(model, "aim", 2.0, [(t, ground(level(_merge(aim, {"Spine": (0, s, 0)}))))
                                  for t, s in ((0, 0), (1.0, 3))], loop=True)

    # run: legs stride, hips bob (from grounding), arms swing or hold
    keys = []
    for i in range(8):
        ph = i / 8
        tl, kl = _legs_run(ph)
        tr, kr = _legs_run(ph + 0.5)
        pose = {"Thigh_L": (tl, 0, 0), "Shin_L": (kl, 0, 0), "Thigh_R": (tr, 0, 0), "Shin_R": (kr, 0, 0),
                "Spine": (10, 0, 0), "Chest": (0, 8 * np.cos(2 * np.pi * ph), 0)}
        if held:
            pose = _merge(ready, pose)
            pose["Chest"] = (2 * np.sin(4 * np.pi * ph), 5 * np.cos(2 * np.pi * ph), 0)
        else:
            pose.update({"UpperArm_L": (-tl * 0.9, 0, 6), "UpperArm_R": (-tr * 0.9, 0, -6),
                         "Forearm_L": (-55, 0, 0), "Forearm_R": (-55, 0, 0)})
        keys.append((0.7 * ph, ground(level(pose, 10))))
    make_clip(model, "run", 0.7, keys, loop=True)

    # crouch: down on the right knee, still aiming
    kneel = {"Thigh_L": (-85, 0, 0), "Shin_L": (85, 0, 0), "Thigh_R": (-5, 0, 0), "Shin_R": (95, 0, 0),
             "Foot_R": (-30, 0, 0), "Spine": (8, 0, 0)}
    make_clip(model, "crouch", 2.0, [(0, ground(level(_merge(aim, kneel)))),
                                     (1.0, ground(level(_merge(aim, kneel, {"Chest": (3, 0, 0)}))))], loop=True)

    # flinch: knocked back by a hit, and recover
    hit = _merge(ready, {"Spine": (-14, 0, 0), "Chest": (-8, 10, 0), "Head": (-18, 0, 6),
                         "UpperArm_L": (-10, 0, 30)})
    make_clip(model, "flinch", 0.4, [(0, ground(level(ready, 8))), (0.1, ground(level(hit, -10))),
                                     (0.4, ground(level(ready, 8)))], loop=False)

    # attack: a swing with the butt of the gun (or a punch); MeleeAttack on impact
    wind = _merge(ready, {"Chest": (-5, 35, 0), "Spine": (-6, 0, 0), "UpperArm_R": (-20, 30, -20),
                          "UpperArm_L": (-60, -10, 0)})
    strike = _merge(aim, {"Chest": (12, -35, 0), "Spine": (15, 0, 0), "Thigh_L": (-30, 0, 0), "Shin_L": (20, 0, 0)})
    make_clip(model, "attack", 0.8, [(0, ground(level(ready, 8))), (0.25, ground(level(wind, 30))),
                                     (0.4, ground(level(strike, -20))), (0.8, ground(level(ready, 8)))],
              loop=False).event(0.4, "MeleeAttack")

    # shoot: aiming, with a kick each loop
    kick = _merge(aim, {"Chest": (-6, 0, 0), "Head": (0, 0, 0)})
    make_clip(model, "shoot", 0.3, [(0, ground(level(aim))), (0.06, ground(level(kick, -12)))], loop=True)

    # throw: the left arm winds over the shoulder and lets go; ThrowGrenade on release
    wind = _merge(ready, {"UpperArm_L": (-170, 0, 15), "Forearm_L": (-70, 0, 0), "Chest": (0, 30, 0),
                          "Spine": (-12, 0, 0), "Thigh_R": (-15, 0, 0), "Shin_R": (15, 0, 0)})
    throw = _merge(ready, {"UpperArm_L": (-95, -10, 0), "Forearm_L": (-5, 0, 0), "Chest": (8, -25, 0),
                           "Spine": (16, 0, 0), "Thigh_L": (-28, 0, 0), "Shin_L": (18, 0, 0)})
    make_clip(model, "throw", 1.0, [(0, ground(level(ready, 8))), (0.35, ground(level(wind, 8))),
                                    (0.55, ground(level(throw, 8))), (1.0, ground(level(ready, 8)))],
              loop=False).event(0.55, "ThrowGrenade")

    # hang: under the canopy, hands up on the straps, legs dangling
    def hang_pose(s):
        return level({"UpperArm_L": (0, 0, 160), "UpperArm_R": (0, 0, -160), "Forearm_L": (0, 0, -25),
                      "Forearm_R": (0, 0, 25), "Thigh_L": (-10 + s, 0, 0), "Shin_L": (15 - s, 0, 0),
                      "Thigh_R": (-10 - s, 0, 0), "Shin_R": (15 + s, 0, 0), "Foot_L": (30, 0, 0),
                      "Foot_R": (30, 0, 0), "Hips": (s * 0.3, 0, 0)}, 60)
    make_clip(model, "hang", 2.0, [(0, ground(hang_pose(-8))), (1.0, ground(hang_pose(8)))], loop=True).stance = "air"

    # fall: arms and legs flailing
    def fall_pose(s):
        return level({"UpperArm_L": (-20 * s, 0, 110 + 25 * s), "UpperArm_R": (20 * s, 0, -110 + 25 * s),
                      "Forearm_L": (-40, 0, 0), "Forearm_R": (-40, 0, 0), "Thigh_L": (-35 * s - 20, 0, 0),
                      "Shin_L": (50, 0, 0), "Thigh_R": (35 * s - 20, 0, 0), "Shin_R": (50, 0, 0),
                      "Spine": (-10, 0, 0), "Head": (-15, 0, 0)}, 40)
    make_clip(model, "fall", 0.8, [(0.1 * i, ground(fall_pose(np.cos(np.pi * i / 4)))) for i in range(8)], loop=True).stance = "air"

    _deaths(model, ready, lambda p, pitch=0.0: ground(level(p, pitch)))

    # victory: the gun (or a fist) punched overhead, a little hop
    cheer = _merge(ready, {"UpperArm_R": (0, 0, -165), "Forearm_R": (0, 0, 10), "UpperArm_L": (-30, 0, 40),
                           "Forearm_L": (-100, 0, 0), "Head": (-12, 0, 0)})
    up = _merge(cheer, {"UpperArm_L": (0, 0, 150), "Forearm_L": (0, 0, 0)})
    hop = ground(level(up, -80))
    hop["Hips.t"] = (hop["Hips.t"][0], hop["Hips.t"][1] + 0.25, 0)
    make_clip(model, "victory", 1.2, [(0, ground(level(cheer, -80))), (0.3, hop), (0.6, ground(level(cheer, -80))),
                                      (0.9, ground(level(up, -80)))], loop=True)

    # shrug: out of ammunition, palms up
    shrug = {"UpperArm_L": (-15, 0, 35), "UpperArm_R": (-15, 0, -35), "Forearm_L": (-80, 0, 0),
             "Forearm_R": (-80, 0, 0), "Head": (-5, 0, 12), "Chest": (-4, 0, 0)}
    rest = _merge(ready, {"Head": (0, 0, 0)})
    make_clip(model, "shrug", 1.6, [(0, ground(level(rest, 8))), (0.35, ground(level(shrug, 20))),
                                    (1.1, ground(level(shrug, 20))), (1.6, ground(level(rest, 8)))],
              loop=True)

    if rider:  # on a saddle: hips where they stand, hands on the bars
        sit = {"Thigh_L": (-85, 0, 8), "Thigh_R": (-85, 0, -8), "Shin_L": (80, 0, 0), "Shin_R": (80, 0, 0),
               "Spine": (18, 0, 0), "UpperArm_L": (-65, -10, 0), "UpperArm_R": (-65, 10, 0),
               "Forearm_L": (-20, 0, 0), "Forearm_R": (-20, 0, 0), "Head": (-14, 0, 0)}
        make_clip(model, "ride", 0.5, [(0, level(sit, -40)), (0.25, level(_merge(sit, {"Spine": (21, 0, 0)}), -40))],
                  loop=True).stance = "air"


def _deaths(model, ready, key):
    # death_0: thrown onto the back
    d0a = _merge(ready, {"Spine": (-25, 0, 0), "Head": (-25, 0, 0), "UpperArm_L": (-40, 0, 60),
                         "UpperArm_R": (-40, 0, -60), "Thigh_L": (-30, 0, 0), "Shin_L": (45, 0, 0)})
    d0b = {"Hips": (-90, 0, 0), "Spine": (-8, 0, 0), "Head": (-10, 0, 0), "UpperArm_L": (-20, 0, 80),
           "UpperArm_R": (-20, 0, -80), "Forearm_L": (-30, 0, 0), "Forearm_R": (-30, 0, 0),
           "Thigh_L": (-25, 0, 0), "Shin_L": (35, 0, 0), "Thigh_R": (-5, 0, 0)}
    _death(model, "death_0", [(0, ready, 8), (0.25, d0a, -30),
                              (0.65, d0b, 90), (1.1, d0b, 90)], key)

    # death_1: knees buckle, then face down
    d1a = _merge(ready, {"Thigh_L": (-50, 0, 0), "Shin_L": (100, 0, 0), "Thigh_R": (-40, 0, 0),
                         "Shin_R": (95, 0, 0), "Spine": (25, 0, 0), "Head": (20, 0, 0)})
    d1b = {"Hips": (88, 0, 0), "UpperArm_L": (-160, 0, 20), "UpperArm_R": (-150, 0, -30),
           "Forearm_L": (-10, 0, 0), "Head": (-30, 0, 15), "Thigh_L": (10, 0, 0), "Shin_L": (20, 0, 0),
           "Foot_L": (40, 0, 0), "Foot_R": (40, 0, 0)}
    _death(model, "death_1", [(0, ready, 8), (0.3, d1a, 20),
                              (0.7, d1b, -90), (1.1, d1b, -90)], key)

    # death_2: spun round and down on the side
    d2a = _merge(ready, {"Hips": (0, 70, 12), "Spine": (0, 0, 10), "UpperArm_L": (0, 0, 70),
                         "Head": (0, 0, 20)})
    d2b = {"Hips": (0, 180, 88), "Spine": (0, 0, -10), "UpperArm_L": (-30, 0, 40), "UpperArm_R": (-90, 0, 0),
           "Thigh_L": (-45, 0, 0), "Shin_L": (70, 0, 0), "Thigh_R": (-20, 0, 0), "Shin_R": (40, 0, 0),
           "Head": (0, 0, -20)}
    _death(model, "death_2", [(0, ready, 8), (0.3, d2a, 8),
                              (0.75, d2b, 0), (1.2, d2b, 0)], key)


def _death(model, name, keys, key_fn, steps=5):
    """Fill in poses between the keys, each one grounded, so that the body
    neither sinks nor floats on its way down."""
    filled = []
    for (t0, a, pa), (t1, b, pb) in zip(keys, keys[1:]):
        for i in range(steps):
            u = i / steps
            filled.append((t0 + (t1 - t0) * u, key_fn(blend(a, b, u), pa + (pb - pa) * u)))
    t, last, pitch = keys[-1]
    filled.append((t, key_fn(last, pitch)))
    clip = make_clip(model, name, t, filled, loop=False)
    clip.stance = "lying"
    return clip
