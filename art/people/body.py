"""Builds a person's body on the humanoid rig from a Look: the jointed,
chunky toy-soldier shape, its headgear, and the gear strapped to it.

Every part is made in the bind pose (model space) and bound rigidly to one
joint, so limbs bend at their joints like a toy's.
"""

from dataclasses import dataclass, field

from kit import bake, box, cylinder, dome, humanoid, merge
from kit import palette as P

from . import gear


@dataclass
class Look:
    jacket: tuple
    trousers: tuple
    headgear_color: tuple
    skin: tuple = P.SKIN_LIGHT
    headgear: str = "helmet"  # helmet, cap, beret, headband, peaked, boonie, bare
    accent: tuple = None  # chest plate, armband
    boots: tuple = P.BOOT
    gloves: tuple = None  # None: bare hands
    breadth: float = 1.0  # 2 makes a heavy soldier twice as broad
    weapon: str = "rifle"  # a key of gear.WEAPONS, or None
    extras: list = field(default_factory=list)  # names of gear.EXTRAS
    goggles: bool = False
    moustache: bool = False
    brows: str = None  # "angry" (slanted in: enemies), "calm", or None


def build_person(name, look):
    """The model, its rig, and the style of grip its clips should use."""
    model, rig = humanoid.new_person(name, look.breadth)
    head = _headgear(rig, look) + _face(rig, look)
    if look.breadth > 1:  # a broad body gets a bigger head and helmet, or it looks pinned on
        grow = 1 + (look.breadth - 1) * 0.15
        head = [p.moved(0, -humanoid.NECK_Y, 0).scaled(grow).moved(0, humanoid.NECK_Y, 0) for p in head]
    parts = _body(rig, look) + head
    weapon_parts, muzzle = gear.weapon(rig, look.weapon, look)
    parts += weapon_parts
    for extra in look.extras:
        parts += gear.EXTRAS[extra](rig, look)
    model.skin_body(bake(parts, height=2.0))
    rig.marker("HeadMarker", "Head", (0, humanoid.HEAD_CENTRE_Y, 0.0))
    model.require("HeadMarker")
    if muzzle is not None:
        joint, pos = muzzle
        rig.marker("Muzzle", joint, pos)
        model.require("Muzzle")
    return model, rig


def _body(rig, look):
    b = look.breadth
    bulk = 1.0 + (b - 1.0) * 0.6  # limbs thicken less than the torso widens
    parts = []
    for side, sign in (("L", 1), ("R", -1)):
        hx = rig.at(f"Thigh_{side}")[0]
        sx = rig.at(f"UpperArm_{side}")[0]
        parts += [
            box((0.32 * bulk, 0.26, 0.52), look.boots, 0.05, center=(hx, 0.13, 0.07)).bound_to(f"Foot_{side}"),
            box((0.28 * bulk, 0.62, 0.3 * bulk), look.trousers, center=(hx, 0.56, 0)).bound_to(f"Shin_{side}"),
            box((0.34 * bulk, 0.7, 0.36 * bulk), look.trousers, 0.06, center=(hx, 1.18, 0)).bound_to(f"Thigh_{side}"),
            box((0.3 * bulk, 0.58, 0.32 * bulk), look.jacket, 0.06, center=(sx, 2.24, 0)).bound_to(f"UpperArm_{side}"),
            box((0.26 * bulk, 0.5, 0.28 * bulk), look.jacket, center=(sx, 1.74, 0)).bound_to(f"Forearm_{side}"),
            box((0.22 * bulk, 0.22, 0.24 * bulk), look.gloves or look.skin, center=(sx, 1.42, 0.01))
            .bound_to(f"Hand_{side}"),
        ]
        if look.accent is not None:  # a band on the upper arm, seen from every side
            parts.append(box((0.32 * bulk, 0.1, 0.34 * bulk), look.accent, center=(sx, 2.32, 0))
                         .bound_to(f"UpperArm_{side}"))
    parts += [
        box((0.78 * b, 0.42, 0.46 * bulk), look.trousers, 0.07, center=(0, 1.56, 0)).bound_to("Hips"),
        box((0.82 * b, 0.1, 0.5 * bulk), P.LEATHER, center=(0, 1.76, 0)).bound_to("Hips"),
        box((0.94 * b, 0.86, 0.52 * bulk), look.jacket, 0.09, center=(0, 2.22, 0)).bound_to("Chest"),
        box((0.22, 0.16, 0.22), look.skin, center=(0, 2.68, 0)).bound_to("Neck"),
    ]
    if look.accent is not None:  # chest plate in the side's colour
        parts.append(box((0.7 * b, 0.46, 0.08), look.accent, 0.03, center=(0, 2.3, 0.27 * bulk)).bound_to("Chest"))
    return parts


def _face(rig, look):
    parts = [box((0.52, 0.52, 0.5), look.skin, 0.07, center=(0, 2.99, 0.02)).bound_to("Head")]
    for x in (0.11, -0.11):
        parts.append(box((0.08, 0.1, 0.03), P.BLACK, center=(x, 3.01, 0.275)).bound_to("Head"))
    if look.brows:
        slant = 18 if look.brows == "angry" else 0
        for x, sign in ((0.11, 1), (-0.11, -1)):
            parts.append(box((0.14, 0.04, 0.03), P.HAIR_DARK, center=(x, 3.1, 0.275))
                         .rotated(z=sign * slant, about=(x, 3.1, 0.275)).bound_to("Head"))
    if look.moustache:
        parts.append(box((0.3, 0.07, 0.05), P.HAIR_DARK, center=(0, 2.87, 0.28)).bound_to("Head"))
    if look.goggles:  # pushed up on the helmet, where they show from afar
        parts.append(box((0.5, 0.07, 0.1), P.BLACK, center=(0, 3.3, 0.33)).bound_to("Head"))
        for x in (0.12, -0.12):
            parts.append(box((0.17, 0.15, 0.1), P.GLOW_YELLOW, center=(x, 3.3, 0.38)).bound_to("Head"))
    return parts


def _headgear(rig, look):
    c = look.headgear_color
    kind = look.headgear
    if kind == "helmet":  # the chunky toy helmet: a dome on a wide brim
        parts = [dome(0.4, c, segments=8, rings=3, squash=0.82).moved(0, 3.15, 0),
                 cylinder(0.45, 0.07, P.shade(c, 0.8), segments=8).moved(0, 3.17, 0)]
    elif kind == "boonie":
        parts = [dome(0.35, c, rings=2, squash=0.9).moved(0, 3.2, 0),
                 cylinder(0.58, 0.05, P.shade(c, 0.85), segments=8).moved(0, 3.2, 0)]
    elif kind == "cap":
        parts = [box((0.56, 0.2, 0.56), c, 0.05, center=(0, 3.3, 0)),
                 box((0.46, 0.05, 0.26), P.shade(c, 0.75), center=(0, 3.22, 0.36))]
    elif kind == "beret":
        parts = [dome(0.36, c, rings=2, squash=0.45).scaled(1.1, 1, 1).rotated(z=-12).moved(-0.04, 3.22, -0.02),
                 box((0.08, 0.08, 0.03), P.GOLD, center=(0.14, 3.3, 0.3))]
    elif kind == "peaked":  # an officer's cap with a gold badge
        parts = [cylinder(0.3, 0.2, P.shade(c, 0.85), segments=6).moved(0, 3.29, 0),
                 cylinder(0.4, 0.1, c, segments=6, bevel=0.03).moved(0, 3.44, 0),
                 box((0.44, 0.05, 0.24), P.BLACK, center=(0, 3.22, 0.32)),
                 box((0.12, 0.12, 0.04), P.GOLD, center=(0, 3.36, 0.3))]
    elif kind == "headband":  # no helmet: hair and a band in the side's colour
        parts = [box((0.54, 0.16, 0.52), P.HAIR_DARK, 0.05, center=(0, 3.3, 0.0)),
                 box((0.56, 0.1, 0.54), c, center=(0, 3.16, 0.02)),
                 box((0.1, 0.24, 0.06), c, center=(-0.08, 3.05, -0.28)).rotated(x=-25, about=(0, 3.16, -0.27))]
    else:
        parts = [box((0.54, 0.14, 0.52), P.HAIR_DARK, 0.05, center=(0, 3.3, 0.0))]
    return [p.bound_to("Head") for p in parts]
