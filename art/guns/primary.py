"""The player's six guns. Barrels that spin or kick are their own nodes
(pivot on the spin axis, or at the barrel's rest), the ammunition box or
magazine too; Muzzle nodes sit at the tips and ShellEject at the port."""

from kit import bake, box, cylinder, export, merge, tube
from kit import palette as P

from .parts import (BODY, BODY_DARK, METAL, METAL_DARK, add_muzzle, along_z, barrel, barrel_cluster,
                    carry_handle, grip, new_gun, stripe, trigger_guard)


def _finish(model, body_parts, *nodes):
    """Bake the body and each moving part, then attach them."""
    model.part("Body", bake(body_parts, height=3.0, ground_dark=0.85))
    for name, parts, pivot in nodes:
        model.part(name, bake(parts, height=3.0, ground_dark=0.85), pivot)
    return model


def _receiver(width, height, length, z0, y=0.15):
    """The gun's box, with what the player sees from behind it: a top plate
    with a blue stripe and vents, a rear cap and sights."""
    top = y + height / 2
    zc = z0 + length / 2
    parts = [box((width, height, length), BODY, 0.06, center=(0, y, zc)),
             box((width * 0.8, height * 0.18, length * 0.9), BODY_DARK, 0.03, center=(0, top + height * 0.05, zc)),
             box((width * 0.18, 0.03, length * 0.86), P.ALLY_BLUE, center=(0, top + height * 0.15, zc)),
             box((width * 0.86, height * 0.7, 0.08), BODY_DARK, 0.02, center=(0, y, z0 - 0.02)),
             stripe((width + 0.02, 0.08, 0.12), (0, y, z0 + length * 0.7)),
             box((0.1, 0.12, 0.06), P.BLACK, center=(0, top + height * 0.22, z0 + 0.1)),  # rear sight
             box((0.05, 0.14, 0.05), P.GLOW_ORANGE, center=(0, top + height * 0.24, z0 + length - 0.08))]
    for k in range(3):  # vents along both sides of the top
        for side in (-1, 1):
            parts.append(box((0.05, 0.04, length * 0.14), P.BLACK,
                             center=(side * width * 0.32, top + height * 0.12, z0 + length * (0.3 + 0.18 * k))))
    return parts


def _spade_grips(y, z, spread=0.2):
    """The two rear handles of a big gun, either side of the pistol grip."""
    return [box((0.1, 0.34, 0.12), P.BLACK, 0.03, center=(side * spread, y, z)) for side in (-1, 1)] + [
        box((spread * 2 + 0.1, 0.08, 0.1), METAL_DARK, center=(0, y + 0.12, z))]


def _ammo_box(x, y, z, size=(0.34, 0.36, 0.5)):
    return [box(size, P.OLIVE_DARK, 0.04, center=(x, y, z)),
            box((size[0] + 0.02, 0.06, size[2] * 0.6), P.GOLD_DARK, center=(x, y + size[1] / 2, z))]


@export("guns/gatling")
def gatling():
    m = new_gun("Gatling")
    axis_y, z0 = 0.3, 0.85
    body = _receiver(0.5, 0.5, 1.0, -0.25, y=axis_y) + [grip(), trigger_guard(), carry_handle(0.0, 0.6, axis_y + 0.3)]
    body += _spade_grips(axis_y, -0.4)
    _finish(m, body,
            ("Barrels", [barrel_cluster(6, 0.055, 0.15, 1.5, z0, y=axis_y)], (0, axis_y, z0)),
            ("Magazine", _ammo_box(0.42, axis_y - 0.1, 0.25), (0.42, axis_y - 0.1, 0.25)))
    add_muzzle(m, "Muzzle", (0, axis_y, z0 + 1.55))
    add_muzzle(m, "ShellEject", (-0.28, axis_y + 0.1, 0.3))
    return m


def _multi_gatling(name, centres, radius, spread, length):
    m = new_gun(name)
    z0 = 0.8
    xs = [c[0] for c in centres]
    width = max(xs) - min(xs) + 0.55
    body = _receiver(width, 0.55, 1.0, -0.25, y=0.3) + [grip(), trigger_guard(), carry_handle(-0.05, 0.55, 0.62)]
    body += _spade_grips(0.3, -0.4, spread=width * 0.3)
    for x, y in centres:  # a mount for each cluster
        body.append(along_z(cylinder(spread + radius * 2.2, 0.2, METAL, segments=6)).moved(x, y, z0 - 0.05))
    nodes = [(f"Barrels_{i}", [barrel_cluster(6, radius, spread, length, z0, y=y, x=x)], (x, y, z0))
             for i, (x, y) in enumerate(centres)]
    nodes.append(("Magazine", _ammo_box(width / 2 + 0.17, 0.2, 0.25), (width / 2 + 0.17, 0.2, 0.25)))
    _finish(m, body, *nodes)
    for i, (x, y) in enumerate(centres):
        add_muzzle(m, f"Muzzle_{i}", (x, y, z0 + length + 0.05))
    add_muzzle(m, "ShellEject", (-width / 2 - 0.02, 0.4, 0.3))
    return m


@export("guns/double_gatling")
def double_gatling():
    return _multi_gatling("DoubleGatling", [(-0.24, 0.3), (0.24, 0.3)], 0.045, 0.12, 1.4)


@export("guns/triple_gatling")
def triple_gatling():
    return _multi_gatling("TripleGatling", [(-0.3, 0.22), (0.3, 0.22), (0.0, 0.58)], 0.04, 0.11, 1.3)


@export("guns/alternating_barrels")
def alternating_barrels():
    """Two heavy barrels that fire in turn; each kicks back on its own."""
    m = new_gun("AlternatingBarrels")
    body = _receiver(0.7, 0.45, 1.1, -0.3, y=0.28) + [grip(), trigger_guard(),
                                                     box((0.24, 0.26, 0.5), P.BLACK, 0.05, center=(0, 0.2, -0.55))]
    nodes = []
    for i, x in enumerate((-0.2, 0.2)):
        parts = [barrel(0.11, 1.5, 0.75, x=x, y=0.3),
                 along_z(cylinder(0.16, 0.5, METAL, segments=8)).moved(x, 0.3, 1.0),
                 along_z(tube(0.15, 0.1, 0.18, METAL, segments=8)).moved(x, 0.3, 2.2)]
        nodes.append((f"Barrel_{i}", parts, (x, 0.3, 0.75)))
    nodes.append(("Magazine", [box((0.3, 0.5, 0.34), P.OLIVE_DARK, 0.05, center=(0, -0.2, 0.5)),
                               stripe((0.32, 0.08, 0.36), (0, -0.1, 0.5))], (0, -0.2, 0.5)))
    _finish(m, body, *nodes)
    for i, x in enumerate((-0.2, 0.2)):
        add_muzzle(m, f"Muzzle_{i}", (x, 0.3, 2.32), parent=m.root.find(f"Barrel_{i}"))
        add_muzzle(m, f"ShellEject_{i}", (x * 2.0, 0.4, 0.3))
    return m


@export("guns/burst")
def burst():
    """A scoped burst rifle with a curved magazine."""
    m = new_gun("Burst")
    body = _receiver(0.34, 0.38, 1.2, -0.3, y=0.2) + [
        grip(), trigger_guard(),
        box((0.22, 0.34, 0.6), P.BLACK, 0.05, center=(0, 0.12, -0.7)),  # stock
        box((0.3, 0.24, 0.5), BODY_DARK, 0.04, center=(0, 0.1, 1.05)),  # handguard
        along_z(cylinder(0.1, 0.7, P.BLACK, segments=8)).moved(0, 0.58, 0.3),  # scope
        along_z(cylinder(0.13, 0.12, P.BLACK, segments=8)).moved(0, 0.58, 0.68),
        along_z(cylinder(0.1, 0.02, P.GLOW_YELLOW, segments=8)).moved(0, 0.58, 0.745),
        box((0.08, 0.12, 0.08), METAL_DARK, center=(0, 0.44, 0.1)),
        box((0.08, 0.12, 0.08), METAL_DARK, center=(0, 0.44, 0.5)),
        barrel(0.06, 0.7, 1.25, y=0.22),
        along_z(cylinder(0.09, 0.25, METAL_DARK, segments=6)).moved(0, 0.22, 1.95),
    ]
    mag = [box((0.18, 0.5, 0.24), METAL, 0.04, center=(0, -0.2, 0.45)).rotated(x=14, about=(0, 0.0, 0.45)),
           box((0.2, 0.08, 0.26), P.BLACK, center=(0, -0.45, 0.52))]
    _finish(m, body, ("Magazine", mag, (0, 0.0, 0.45)))
    add_muzzle(m, "Muzzle", (0, 0.22, 2.1))
    add_muzzle(m, "ShellEject", (-0.18, 0.28, 0.35))
    return m


@export("guns/shotgun")
def shotgun():
    """A pump gun with a wide bore; the pump is its own node."""
    m = new_gun("Shotgun")
    body = [box((0.3, 0.34, 0.8), BODY, 0.06, center=(0, 0.18, 0.1)),
            stripe((0.32, 0.08, 0.12), (0, 0.18, 0.35)),
            grip(P.WOOD), trigger_guard(),
            box((0.24, 0.34, 0.7), P.WOOD, 0.06, center=(0, 0.08, -0.6)).rotated(x=-6, about=(0, 0.18, -0.3)),
            barrel(0.11, 1.5, 0.45, y=0.26),
            along_z(cylinder(0.08, 1.2, METAL, segments=6)).moved(0, 0.06, 1.05),
            box((0.06, 0.08, 0.06), P.GOLD, center=(0, 0.4, 1.9))]
    for k in range(4):  # spare shells on the side
        body.append(along_z(cylinder(0.05, 0.2, P.ENEMY_RED_DARK if k % 2 else P.ENEMY_RED, segments=6))
                    .rotated(x=90).moved(0.17, 0.08 + 0.0 * k, -0.05 + 0.12 * k))
    pump = [box((0.24, 0.22, 0.5), P.WOOD, 0.06, center=(0, 0.06, 1.1))]
    for z in (0.92, 1.02, 1.12, 1.22):
        pump.append(box((0.26, 0.03, 0.04), P.LEATHER, center=(0, 0.15, z)))
    _finish(m, body, ("Pump", pump, (0, 0.06, 1.1)))
    add_muzzle(m, "Muzzle", (0, 0.26, 2.0))
    add_muzzle(m, "ShellEject", (-0.17, 0.25, 0.2))
    return m
