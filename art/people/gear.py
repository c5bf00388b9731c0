"""What people carry: their guns (exaggerated, as toys' are) and the gear
that makes each kind read by its outline, built in the bind pose.

A weapon builder returns its parts and where its muzzle is, as (joint,
model-space point); guns sit in the right hand on the Weapon joint and point
+z, launcher tubes rest on the right shoulder and follow the Chest.
"""

from kit import box, cone, cylinder, icosphere, tube
from kit import palette as P


def _hand(rig):
    x, y, z = rig.at("Weapon")
    return x, y, z


def _along_z(mesh):
    return mesh.rotated(x=90)


def rifle(rig, look):
    x, y, _ = _hand(rig)
    body = P.GUNMETAL
    parts = [
        box((0.15, 0.21, 0.7), body, 0.03, center=(x, y + 0.05, 0.3)),
        _along_z(cylinder(0.05, 0.55, P.GUNMETAL_DARK, segments=6)).moved(x, y + 0.08, 0.92),
        box((0.13, 0.25, 0.42), P.WOOD, 0.03, center=(x, y, -0.22)),
        box((0.11, 0.3, 0.15), P.GUNMETAL_DARK, center=(x, y - 0.16, 0.4)).rotated(x=12, about=(x, y, 0.4)),
    ]
    return parts, ("Weapon", (x, y + 0.08, 1.22))


def smg(rig, look):
    x, y, _ = _hand(rig)
    parts = [
        box((0.15, 0.22, 0.52), P.GUNMETAL, 0.03, center=(x, y + 0.05, 0.22)),
        _along_z(cylinder(0.055, 0.32, P.GUNMETAL_DARK, segments=6)).moved(x, y + 0.08, 0.62),
        box((0.1, 0.38, 0.12), P.GUNMETAL_DARK, center=(x, y - 0.2, 0.3)),
        box((0.06, 0.08, 0.3), P.GUNMETAL_DARK, center=(x, y + 0.02, -0.15)),
    ]
    return parts, ("Weapon", (x, y + 0.08, 0.8))


def sniper(rig, look):
    x, y, _ = _hand(rig)
    parts = [
        box((0.14, 0.19, 0.8), P.GUNMETAL, 0.03, center=(x, y + 0.05, 0.3)),
        _along_z(cylinder(0.04, 1.05, P.GUNMETAL_DARK, segments=6)).moved(x, y + 0.08, 1.22),
        _along_z(cylinder(0.075, 0.5, P.BLACK, segments=6)).moved(x, y + 0.24, 0.32),
        box((0.12, 0.27, 0.52), P.WOOD, 0.03, center=(x, y, -0.32)),
    ]
    return parts, ("Weapon", (x, y + 0.08, 1.76))


def machine_gun(rig, look):
    x, y, _ = _hand(rig)
    parts = [
        box((0.3, 0.34, 0.9), P.GUNMETAL, 0.05, center=(x, y + 0.08, 0.38)),
        _along_z(cylinder(0.12, 0.8, P.GUNMETAL_DARK, segments=8)).moved(x, y + 0.1, 1.22),
        _along_z(cylinder(0.07, 0.2, P.BLACK, segments=6)).moved(x, y + 0.1, 1.7),
        box((0.28, 0.3, 0.32), P.OLIVE_DARK, 0.03, center=(x + 0.3, y - 0.05, 0.35)),
        box((0.08, 0.12, 0.34), P.GUNMETAL_DARK, center=(x, y + 0.32, 0.3)),
    ]
    return parts, ("Weapon", (x, y + 0.1, 1.8))


def _shoulder_tube(rig, look, color, band, head):
    """A long tube held in the right hand by its grip, 0.27 below its axis;
    the shoulder grip lifts the hand so that the tube rests on the shoulder."""
    x, y, z = _hand(rig)
    y += 0.27
    parts = [
        _along_z(cylinder(0.17, 2.3, color, segments=8, bevel=0.03)).moved(x, y, z + 0.15),
        _along_z(tube(0.22, 0.15, 0.3, band, segments=8)).moved(x, y, z - 1.0),
        _along_z(cone(0.2, 0.42, head, segments=8)).moved(x, y, z + 1.5),
        box((0.1, 0.2, 0.16), P.GUNMETAL_DARK, center=(x + 0.2, y + 0.08, z + 0.5)),
        box((0.1, 0.28, 0.12), P.GUNMETAL_DARK, center=(x, y - 0.22, z + 0.05)),
    ]
    return parts, ("Weapon", (x, y, z + 1.75))


def rocket_tube(rig, look):
    return _shoulder_tube(rig, look, P.CHARCOAL_LIGHT, P.ENEMY_RED_DARK, P.ENEMY_RED)


def anti_air_tube(rig, look):
    return _shoulder_tube(rig, look, P.OLIVE, P.ALLY_BLUE, P.OLIVE_LIGHT)


def charge(rig, look):
    """The runner's satchel charge, carried in the hand: it glows."""
    x, y, z = _hand(rig)
    parts = [icosphere(0.3, P.GLOW_ORANGE, subdivisions=1).scaled(1.0, 0.85, 1.0).moved(x, y - 0.12, z + 0.12)
             .glowing(),
             box((0.64, 0.1, 0.1), P.BLACK, center=(x, y - 0.12, z + 0.12)),
             box((0.1, 0.2, 0.1), P.BLACK, center=(x, y + 0.1, z + 0.12))]
    return parts, None


WEAPONS = {"charge": charge, "rifle": rifle, "smg": smg, "sniper": sniper, "machine_gun": machine_gun, "rocket_tube": rocket_tube,
           "anti_air_tube": anti_air_tube}


def weapon(rig, kind, look):
    if kind is None:
        return [], None
    parts, muzzle = WEAPONS[kind](rig, look)
    return [p if p.joints[0] else p.bound_to("Weapon") for p in parts], muzzle


def pack(rig, look):
    b = look.breadth
    return [box((0.6 * b, 0.68, 0.3), P.shade(look.jacket, 0.8), 0.06, center=(0, 2.2, -0.4)).bound_to("Chest")]


def backpack(rig, look):
    """A pack with a bedroll on top."""
    return pack(rig, look) + [cylinder(0.11, 0.56 * look.breadth, P.CANVAS, segments=6).rotated(z=90)
                              .moved(0, 2.6, -0.42).bound_to("Chest")]


def parachute_pack(rig, look):
    """Taller and wider than the shoulders, so it shows from the front too."""
    return [box((1.2, 1.2, 0.46), P.CANVAS, 0.12, center=(0, 2.42, -0.48)).bound_to("Chest"),
            box((1.24, 0.1, 0.5), P.LEATHER, center=(0, 2.5, -0.48)).bound_to("Chest"),
            box((0.12, 0.8, 0.05), P.LEATHER, center=(0.22, 2.22, 0.28)).bound_to("Chest"),
            box((0.12, 0.8, 0.05), P.LEATHER, center=(-0.22, 2.22, 0.28)).bound_to("Chest")]


def charge_vest(rig, look):
    """The runner's bundle of charges: it glows, so it reads from afar."""
    parts = [cylinder(0.1, 0.55, P.GLOW_ORANGE, segments=6).moved(x, 2.2, 0.35).glowing() for x in (-0.22, 0, 0.22)]
    parts.append(box((0.66, 0.1, 0.26), P.BLACK, center=(0, 2.2, 0.35)))
    parts.append(box((0.7, 0.72, 0.34), P.GLOW_ORANGE, 0.08, center=(0, 2.2, -0.42)).glowing())
    return [p.bound_to("Chest") for p in parts]


def grenade_belt(rig, look):
    return [icosphere(0.1, P.OLIVE_DARK).moved(x, 1.74, 0.3).bound_to("Hips") for x in (-0.26, 0.0, 0.26)]


def medals(rig, look):
    parts = []
    for i, x in enumerate((0.12, 0.24, 0.36)):
        parts.append(box((0.08, 0.12, 0.04), (P.ENEMY_RED, P.ALLY_BLUE, P.PICKUP_GREEN)[i], center=(x, 2.44, 0.28)))
        parts.append(box((0.08, 0.08, 0.04), P.GOLD, center=(x, 2.34, 0.28)))
    return [p.bound_to("Chest") for p in parts]


def scarf(rig, look):
    c = look.accent or P.ENEMY_RED
    return [box((0.5, 0.14, 0.44), c, center=(0, 2.64, 0.0)).bound_to("Chest"),
            box((0.14, 0.36, 0.06), c, center=(0.12, 2.45, -0.28)).rotated(x=-15, about=(0.12, 2.6, -0.28))
            .bound_to("Chest")]


def shoulder_pads(rig, look):
    c = look.accent or look.jacket
    return [box((0.42, 0.18, 0.44), c, center=(rig.at(f"UpperArm_{s}")[0], 2.55, 0)).bound_to(f"UpperArm_{s}")
            for s in ("L", "R")]


def radio(rig, look):
    return [box((0.5, 0.6, 0.28), P.OLIVE_DARK, center=(0, 2.22, -0.4)).bound_to("Chest"),
            box((0.04, 0.9, 0.04), P.BLACK, center=(0.18, 2.9, -0.45)).bound_to("Chest")]


def pouches(rig, look):
    b = look.breadth
    return [box((0.16, 0.16, 0.1), P.LEATHER, center=(x * b, 1.72, 0.28)).bound_to("Hips") for x in (0.22, -0.22)]


EXTRAS = {"pack": pack, "backpack": backpack, "parachute_pack": parachute_pack, "charge_vest": charge_vest,
          "grenade_belt": grenade_belt, "medals": medals, "scarf": scarf, "shoulder_pads": shoulder_pads,
          "radio": radio, "pouches": pouches}
