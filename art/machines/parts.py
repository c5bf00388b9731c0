"""What the machines share: their colours and the pieces they are made of
(the node names come from kit.Machine).

Machines face +z, stand on y = 0 (aircraft: their origin at the centre of
the body) and are built where they sit, in model space.
"""

from kit import box, cone, cylinder, merge, rotor, tapered_box
from kit import palette as P

# Enemies: red on charcoal; ours: blue and olive
ENEMY = dict(body=P.CHARCOAL, trim=P.ENEMY_RED, dark=P.GUNMETAL_DARK, light=P.CHARCOAL_LIGHT)
ALLY = dict(body=P.OLIVE, trim=P.ALLY_BLUE, dark=P.OLIVE_DARK, light=P.OLIVE_LIGHT)
WRECK = P.shade(P.GUNMETAL_DARK, 0.8)


def along_z(mesh):
    return mesh.rotated(x=90)


def gun_barrel(radius, length, at, color=P.GUNMETAL_DARK, segments=6):
    """A barrel from `at` forward along +z, with a muzzle ring."""
    x, y, z = at
    return merge([along_z(cylinder(radius, length, color, segments)).moved(x, y, z + length / 2),
                  along_z(cylinder(radius * 1.4, length * 0.12, color, segments)).moved(x, y, z + length * 0.94)])


def rocket_pod(at, color=P.GUNMETAL, tip=P.ENEMY_RED):
    x, y, z = at
    return merge([along_z(cylinder(0.35, 1.8, color, 6)).moved(x, y, z),
                  along_z(cone(0.3, 0.3, tip, 6)).moved(x, y, z + 1.0)])


def cab(width, height, length, colors, at, glass=P.WINDOW, slope=0.25):
    """A cabin with a sloped windscreen toward +z and side windows."""
    x, y, z = at
    top = (width * 0.92, length * (1 - slope))
    parts = [tapered_box((width, length), top, height, colors["body"], shift_top=(0, -length * slope / 2))
             .moved(x, y + height / 2, z),
             tapered_box((width * 0.9, 0.1), (width * 0.86, 0.1), height * 0.55, glass)
             .rotated(x=-28).moved(x, y + height * 0.55, z + length / 2 - length * slope * 0.45),
             box((width + 0.04, height * 0.4, length * 0.45), glass, center=(x, y + height * 0.62, z - length * 0.12))]
    return parts


def main_rotor(blades, radius, color=P.GUNMETAL_DARK):
    return rotor(blades, radius, chord=0.5, color=color)


def tail_rotor(radius, color=P.GUNMETAL_DARK):
    """Blades in the yz plane, spinning about the node's x."""
    return rotor(2, radius, chord=0.3, color=color).rotated(z=90)


def propeller(radius, blades=3, color=P.GUNMETAL_DARK):
    """Blades facing +z, spinning about the node's z."""
    return merge([rotor(blades, radius, chord=0.3, color=color).rotated(x=90),
                  along_z(cone(0.3, 0.5, P.STEEL, 6)).moved(0, 0, 0.3)])


def skid(length, at, color=P.GUNMETAL):
    x, y, z = at
    return [along_z(cylinder(0.12, length, color, 5)).moved(x, y, z),
            box((0.12, 0.8, 0.12), color, center=(x, y + 0.4, z + length * 0.25)),
            box((0.12, 0.8, 0.12), color, center=(x, y + 0.4, z - length * 0.25))]


def track(length, height, at, color=P.GUNMETAL_DARK):
    """A tank's track run: a long bevelled band with a row of road wheels."""
    x, y, z = at
    parts = [box((1.3, height, length), color, 0.3, center=(x, y + height / 2, z))]
    for k in range(4):
        parts.append(cylinder(height * 0.34, 1.36, P.GUNMETAL, 6).rotated(z=90)
                     .moved(x, y + height * 0.4, z - length * 0.36 + k * length * 0.24))
    return parts
