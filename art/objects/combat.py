"""What flies and falls in a fight: projectiles (the grenade is
combat/grenade), pickups and the parachute that brings them down, and the
four reward crates whose lids open.

Projectiles point along +z with their origin at the centre. Pickups stand
on y = 0 with their Icon node spinning about y. The parachute's Canopy hangs
from its origin (what it carries hangs at Harness, below it).
"""

import math

import numpy as np

from kit import Model, along, bake, make_clip, box, capsule, cone, cylinder, export, lathe, merge, sphere
from kit import palette as P


def _rigid(name, parts, height, kind="prop"):
    model = Model(name, kind, None)
    model.part("Body", bake(parts, height=height, ground_dark=0.9))
    return model


def along_z(mesh):
    return mesh.rotated(x=90)


@export("objects/bullet")
def bullet():
    """A tracer: a glowing streak 1.2 long behind a brass tip."""
    model = Model("Bullet", "prop", None)
    model.part("Body", merge([along_z(cone(0.06, 0.14, P.BRASS, 6)).moved(0, 0, 0.07)]))
    model.part("Tracer", along_z(cylinder(0.05, 1.2, P.GLOW_YELLOW, 5)).moved(0, 0, -0.6).glowing())
    return model


@export("objects/rocket")
def rocket():
    """Fins at the tail, a flame (Flame, glowing) behind it."""
    parts = [along_z(cylinder(0.18, 1.6, P.OLIVE, 8)), along_z(cone(0.18, 0.45, P.ENEMY_RED, 8)).moved(0, 0, 1.02)]
    for a in (0, 90, 180, 270):
        parts.append(box((0.04, 0.5, 0.4), P.GUNMETAL, center=(0, 0.22, -0.65)).rotated(z=a))
    model = _rigid("Rocket", parts, 0.5)
    model.part("Flame", along_z(cone(0.14, 0.7, P.GLOW_ORANGE, 6)).rotated(x=180).moved(0, 0, -1.15).glowing(),
               pivot=(0, 0, -0.8))
    return model


@export("objects/bomb")
def bomb():
    parts = [along_z(capsule(0.45, 2.2, P.OLIVE_DARK, 8, 2)), along_z(cylinder(0.46, 0.1, P.GOLD_DARK, 8)).moved(0, 0, 0.6)]
    for a in (45, 135, 225, 315):
        parts.append(box((0.04, 0.75, 0.5), P.GUNMETAL, center=(0, 0.35, -1.1)).rotated(z=a))
    return _rigid("Bomb", parts, 1.0)


@export("objects/flare")
def flare():
    """The flare the player throws for the bomber: a red stick burning bright."""
    model = _rigid("Flare", [cylinder(0.1, 0.7, P.ENEMY_RED_DARK, 6).moved(0, 0.35, 0)], 0.7)
    model.part("Glow", sphere(0.2, P.GLOW_ORANGE, 6, 3).moved(0, 0.8, 0).glowing(), pivot=(0, 0.8, 0))
    model.require("Glow")
    return model


def _pickup(name, color, icon_parts):
    """A drifting supply drop: a rounded box in its colour with its sign on
    both faces (node Icon, turning about y)."""
    model = Model(name, "prop", None)
    model.part("Body", bake([box((1.2, 1.2, 1.2), color, 0.18, center=(0, 0.6, 0)),
                             box((1.26, 0.16, 1.26), P.shade(color, 0.75), center=(0, 0.6, 0))], height=1.2, ground_dark=0.8))
    icon = merge([p.moved(0, 0.6, 0.64) for p in icon_parts] + [p.rotated(y=180).moved(0, 0.6, -0.64) for p in icon_parts])
    model.part("Icon", icon.glowing(), pivot=(0, 0.6, 0))
    model.require("Icon")
    return model


@export("objects/pickup_fire_rate")
def pickup_fire_rate():
    bolt = [box((0.16, 0.5, 0.06), P.WHITE, center=(0.08, 0.15, 0)).rotated(z=-25),
            box((0.16, 0.5, 0.06), P.WHITE, center=(-0.08, -0.15, 0)).rotated(z=-25)]
    return _pickup("PickupFireRate", P.GOLD, bolt)


@export("objects/pickup_health")
def pickup_health():
    cross = [box((0.6, 0.18, 0.06), P.WHITE), box((0.18, 0.6, 0.06), P.WHITE)]
    return _pickup("PickupHealth", P.PICKUP_GREEN, cross)


@export("objects/pickup_ammo")
def pickup_ammo():
    rounds = [merge([box((0.12, 0.4, 0.06), P.WHITE, center=(x, -0.05, 0)), cone(0.07, 0.16, P.WHITE, 5)
                     .rotated(x=90).moved(x, 0.22, 0)]) for x in (-0.2, 0.0, 0.2)]
    return _pickup("PickupAmmo", P.GOLD_DARK, rounds)


def _canopy(radius, height, thickness, gores, segments):
    """A parachute's canopy: a thin shell, hollow from below, its gores in
    turn of the given colours, so that it reads as cloth from the ground."""
    rings = 4
    outer = [(radius * math.cos(math.pi / 2 * i / rings), height * math.sin(math.pi / 2 * i / rings))
             for i in range(rings + 1)]
    inner = [(r * (1 - thickness / radius), y - thickness) for r, y in outer[::-1]]
    shell = lathe(inner + outer, gores[0], segments)
    # Each triangle takes the colour of the gore its middle lies in.
    middle = shell.positions.mean(axis=1)
    # (lathe's segments start half a segment round)
    turn = np.floor(np.arctan2(middle[:, 0], middle[:, 2]) / (2 * math.pi) * segments - 0.5).astype(int) % len(gores)
    for index, colour in enumerate(gores):
        shell.colors[turn == index] = np.asarray(colour, float)[:3]
    return shell


@export("objects/parachute")
def parachute():
    """Canopy above the origin, lines down to Harness at 4.5 below it."""
    model = Model("Parachute", "prop", None)
    dome = _canopy(2.4, 1.1, 0.25, (P.WHITE, P.OLIVE_LIGHT), 12)
    harness = (0, -4.5, 0)
    lines = [along(cylinder(0.03, 1.0, P.GUNMETAL_DARK, 3), (2.3 * sx, -0.1, 2.3 * sz), harness)
             for sx, sz in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    model.part("Canopy", bake([dome] + lines, height=2.0, ground_dark=1.0), pivot=(0, 0, 0))
    model.part("Harness", None, pivot=harness)
    model.require("Canopy", "Harness")
    return model


CRATES = {  # name: (body, trim, glow): plain wood, military, gold, epic
    "crate_common": (P.WOOD, P.shade(P.WOOD, 0.65), P.GLOW_YELLOW),
    "crate_rare": (P.ALLY_BLUE, P.ALLY_BLUE_DARK, P.GLOW_YELLOW),
    "crate_epic": (P.shade(P.ALLY_BLUE_DARK, 0.7), P.GOLD, P.GLOW_ORANGE),
    "crate_legendary": (P.GOLD, P.GOLD_DARK, P.GLOW_ORANGE),
}


def _crate(name, body, trim, glow):
    """A reward crate; its Lid hinges at the back top edge (it opens turning
    about its x) over a glowing Inside; its clip "open" plays the opening."""
    w, h, d = 2.4, 1.5, 1.8
    model = Model(name, "prop", None)
    box_parts = [box((w, h, d), body, 0.1, center=(0, h / 2, 0))]
    for x in (-w / 2 + 0.15, w / 2 - 0.15):
        box_parts.append(box((0.25, h + 0.02, d + 0.04), trim, 0.04, center=(x, h / 2, 0)))
    box_parts.append(box((w + 0.04, 0.2, d + 0.04), trim, center=(0, 0.1, 0)))
    model.part("Body", bake(box_parts, height=h, ground_dark=0.75))
    model.part("Inside", box((w - 0.3, 0.1, d - 0.3), glow, center=(0, h - 0.1, 0)).glowing(), pivot=(0, h - 0.1, 0))
    hinge = (0, h, -d / 2)
    lid = [box((w + 0.1, 0.45, d + 0.1), body, 0.1, center=(0, h + 0.22, 0)),
           box((0.5, 0.5, 0.2), trim, 0.05, center=(0, h + 0.05, d / 2 + 0.08)),
           box((w + 0.12, 0.12, 0.3), trim, center=(0, h + 0.4, 0))]
    model.part("Lid", bake(lid, height=h + 0.5, ground_dark=1.0), pivot=hinge)
    model.require("Lid", "Inside")
    # "open": a rattle, the lid flies back; the page shows the rewards on the events
    closed, rattle = {"Lid": (0, 0, 0)}, {"Lid": (-6, 0, 3)}
    clip = make_clip(model, "open", 1.4, [(0, closed), (0.15, rattle), (0.3, closed), (0.45, rattle), (0.6, closed),
                                          (0.8, {"Lid": (-125, 0, 0)}), (0.95, {"Lid": (-105, 0, 0)}),
                                          (1.4, {"Lid": (-110, 0, 0)})], loop=False, root="Lid")
    clip.event(0.8, "ShowRewardsIntro").event(1.2, "ShowContents")
    return model


for _name, _style in CRATES.items():
    export(f"objects/{_name}")(lambda _n=_name, _s=_style: _crate(
        "".join(w.title() for w in _n.split("_")), *_s))


@export("objects/target_marker")
def target_marker():
    """A glowing chevron that floats over a marked enemy, pointing down at it;
    its origin is the chevron's tip."""
    model = Model("TargetMarker", "prop", None)
    arm = box((0.22, 1.1, 0.22), P.ENEMY_RED, 0.04)
    parts = [arm.rotated(z=40).moved(0.36, 0.42, 0), arm.rotated(z=-40).moved(-0.36, 0.42, 0)]
    model.part("Body", merge(parts).glowing())
    return model
