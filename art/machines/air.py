"""The machines that fly: the enemy's helicopter, shooter drone and fighter,
the player's helicopter, the allied drone and the bomber. Their origin is the
centre of the body; Rotor spins about its y, TailRotor about its x,
Propeller_<n> about its z."""

from kit import Machine, box, capsule, cone, cylinder, export, hexahedron, sphere, tapered_box, wedge
from kit import palette as P


from .parts import ALLY, ENEMY, along_z, gun_barrel, main_rotor, propeller, rocket_pod, skid, tail_rotor


def helicopter_body(c, scale=1.0, door=False):
    """A slim fuselage with a big glass nose, a tail boom and fin, skids."""
    s = scale
    parts = [capsule(1.5 * s, 7.0 * s, c["body"], 8, 2).rotated(x=90).scaled(0.9, 1.0, 1.0),
             sphere(1.25 * s, P.WINDOW, 8, 4).scaled(1.0, 0.9, 1.3).moved(0, 0.35 * s, 2.5 * s),
             box((2.8 * s, 0.35 * s, 1.2 * s), c["trim"], center=(0, -0.2 * s, 1.0 * s)),
             box((2.75 * s, 0.3 * s, 3.0 * s), c["trim"], center=(0, 0.9 * s, -1.2 * s)),
             tapered_box((1.1 * s, 1.3 * s), (0.45 * s, 0.5 * s), 7.0 * s, c["body"]).rotated(x=-88).moved(0, 0.5 * s, -6.0 * s),
             wedge((0.3 * s, 2.2 * s, 1.6 * s), c["trim"], 0.2).moved(0, 1.7 * s, -9.2 * s),
             box((3.0 * s, 0.2 * s, 0.9 * s), c["trim"], center=(0, 0.6 * s, -9.0 * s)),
             box((1.4 * s, 0.7 * s, 2.4 * s), c["dark"], 0.1, center=(0, 1.7 * s, -0.6 * s)),
             cylinder(0.25 * s, 0.8 * s, P.GUNMETAL, 6).moved(0, 2.4 * s, 0)]
    if door:
        parts.append(box((0.1, 1.4 * s, 1.8 * s), P.BLACK, center=(1.36 * s, 0.1 * s, 0.0)))
    parts += skid(6.0 * s, (1.3 * s, -2.4 * s, 0.2 * s)) + skid(6.0 * s, (-1.3 * s, -2.4 * s, 0.2 * s))
    return parts


def add_helicopter(m, c, scale=1.0, blades=4, door=False):
    s = scale
    m.body(helicopter_body(c, s, door))
    m.spinner("Rotor", main_rotor(blades, 7.5 * s), (0, 2.9 * s, 0))
    m.spinner("TailRotor", tail_rotor(1.6 * s), (0.35 * s, 1.6 * s, -9.6 * s))


@export("machines/helicopter")
def helicopter():
    """Rocket pods under the stub wings: Muzzle_0 and Muzzle_1."""
    m = Machine("Helicopter", "vehicle", 5.0)
    add_helicopter(m, ENEMY)
    m.body([rocket_pod((2.0, -0.4, 0.8)), rocket_pod((-2.0, -0.4, 0.8))], name="Pods")
    m.marker("Muzzle_0", (2.0, -0.4, 2.0))
    m.marker("Muzzle_1", (-2.0, -0.4, 2.0))
    m.wreck([capsule(1.9, 7.5, ENEMY["body"], 6, 1).rotated(x=90)], (0, 0, 0))
    m.wreck([tapered_box((1.4, 1.6), (0.5, 0.6), 7.0, ENEMY["body"]).rotated(x=-88).moved(0, 0.5, -6.2)], (0, 0.5, -6.2))
    m.wreck([box((0.4, 0.1, 7.0), P.GUNMETAL_DARK, center=(0, 3.2, 3.5))], (0, 3.2, 3.5))
    return m.done()


@export("machines/player_helicopter")
def player_helicopter():
    """The player's ride in helicopter levels: Seat_0 in the open door on
    the left (+x), facing out."""
    m = Machine("PlayerHelicopter", "vehicle", 5.0)
    add_helicopter(m, ALLY, door=True)
    m.marker("Seat_0", (1.3, -1.2, 0.2), rotation=(0, 90, 0))
    m.wreck([capsule(1.9, 7.5, ALLY["body"], 6, 1).rotated(x=90)], (0, 0, 0))
    return m.done()


def drone_parts(c, arm=2.2):
    parts = [tapered_box((1.8, 2.4), (1.2, 1.8), 0.8, c["body"]),
             sphere(0.45, P.WINDOW, 6, 3).moved(0, -0.3, 1.0),
             box((0.5, 0.1, 0.5), c["trim"], center=(0, 0.45, 0))]
    for k, (x, z) in enumerate(((arm, arm), (-arm, arm), (arm, -arm), (-arm, -arm))):
        parts += [box((0.25, 0.2, 3.2), c["dark"], center=(0, 0, 0)).rotated(y=45 if x * z > 0 else -45)
                  .moved(x / 2, 0, z / 2), cylinder(0.35, 0.5, c["trim"], 6).moved(x, 0.1, z)]
    return parts


def add_drone(name, c, gun_color):
    m = Machine(name, "vehicle", 1.5)
    arm = 2.2
    m.body(drone_parts(c, arm) + [gun_barrel(0.1, 1.0, (0, -0.6, 0.6), gun_color)])
    for k, (x, z) in enumerate(((arm, arm), (-arm, arm), (arm, -arm), (-arm, -arm))):
        m.spinner(f"Propeller_{k}", main_rotor(2, 1.1, P.GUNMETAL_DARK), (x, 0.45, z))
    m.marker("Muzzle", (0, -0.6, 1.7))
    m.wreck([tapered_box((1.8, 2.4), (1.2, 1.8), 0.8, c["body"])], (0, 0, 0))
    return m.done()


@export("machines/drone")
def drone():
    """Four propellers spinning about y (Propeller_0..3), a gun under it."""
    return add_drone("Drone", ENEMY, P.GUNMETAL_DARK)


@export("machines/allied_drone")
def allied_drone():
    return add_drone("AlliedDrone", dict(ALLY, body=P.ALLY_BLUE), P.GUNMETAL)


def plane_parts(c, length=12.0, span=12.0):
    parts = [capsule(1.0, length, c["body"], 8, 2).rotated(x=90),
             sphere(0.8, P.WINDOW, 6, 3).scaled(0.9, 0.8, 1.6).moved(0, 0.8, length * 0.15),
             wedge((span, 0.25, 3.2), c["body"], 0.3).moved(0, -0.1, -0.2),
             box((span * 0.9, 0.1, 0.5), c["trim"], center=(0, 0.05, 1.0)),
             wedge((4.2, 0.2, 1.6), c["body"], 0.3).moved(0, 0.2, -length * 0.43),
             wedge((0.25, 2.0, 1.8), c["trim"], 0.2).moved(0, 1.1, -length * 0.42),
             cone(0.75, 0.6, P.GUNMETAL_DARK, 8, top_radius=0.6).rotated(x=-90).moved(0, 0, -length / 2 - 0.1)]
    return parts


def swept_wing(span, root, tip, color, thickness=0.2):
    """A wing from the body (x = 0) out to `span` on +x: `root` and `tip`
    are its (front z, back z) there; mirror it for the other side."""
    corners = []
    for xb in (0, 1):
        for yb in (0, 1):
            for zb in (0, 1):
                front, back = (tip if xb else root)
                h = thickness * (0.5 if xb else 1.0) / 2
                corners.append((xb * span, h if yb else -h, front if zb else back))
    return hexahedron(corners, color)


@export("machines/fighter")
def fighter():
    """A jet fighter: wing guns Muzzle_0 and Muzzle_1, a glowing exhaust."""
    c = ENEMY
    m = Machine("Fighter", "vehicle", 3.0)
    jet = [tapered_box((1.6, 1.4), (1.0, 0.9), 9.0, c["body"]).rotated(x=90).moved(0, 0, -1.0),
           along_z(cone(0.75, 3.4, c["body"], 8)).moved(0, 0, 5.2),
           along_z(cone(0.12, 0.6, c["trim"], 6)).moved(0, 0, 7.1),
           sphere(0.6, P.WINDOW, 6, 3).scaled(0.9, 0.8, 2.0).moved(0, 0.7, 2.6),
           swept_wing(5.6, (1.8, -3.2), (-1.8, -3.2), c["body"]).moved(0, -0.2, 0),
           swept_wing(5.6, (1.8, -3.2), (-1.8, -3.2), c["body"]).moved(0, -0.2, 0).mirrored_x(),
           swept_wing(4.8, (0.4, -0.2), (-1.9, -2.3), c["trim"], 0.06).moved(0.4, -0.12, 0),
           swept_wing(4.8, (0.4, -0.2), (-1.9, -2.3), c["trim"], 0.06).moved(0.4, -0.12, 0).mirrored_x(),
           tapered_box((4.6, 1.6), (1.0, 0.8), 0.15, c["body"]).moved(0, 0.1, -5.0),
           wedge((0.2, 2.2, 2.0), c["trim"], 0.25).moved(0, 1.4, -4.8),
           along_z(cylinder(0.6, 0.6, P.GUNMETAL_DARK, 8)).moved(0, 0, -5.8),
           along_z(cone(0.5, 0.3, P.GLOW_ORANGE, 8)).rotated(x=180).moved(0, 0, -6.25).glowing()]
    m.body(jet + [gun_barrel(0.12, 1.2, (x, -0.2, 0.6)) for x in (2.8, -2.8)])
    m.marker("Muzzle_0", (2.8, -0.2, 1.8))
    m.marker("Muzzle_1", (-2.8, -0.2, 1.8))
    m.wreck([swept_wing(5.6, (1.8, -3.2), (-1.8, -3.2), c["body"]).moved(0, -0.2, 0)], (2.4, -0.2, -1.2))
    m.wreck([tapered_box((1.6, 1.4), (1.0, 0.9), 9.0, c["body"]).rotated(x=90).moved(0, 0, -1.0)], (0, 0, -1.0))
    return m.done()


@export("machines/bomber")
def bomber():
    """The player's bomber that answers a flare: two propellers, BombBay
    under the belly (bombs drop from it, its -y down)."""
    c = dict(ALLY, body=P.OLIVE, trim=P.ALLY_BLUE)
    m = Machine("Bomber", "vehicle", 4.0)
    parts = plane_parts(c, length=16.0, span=22.0)
    for x in (4.5, -4.5):
        parts.append(along_z(cylinder(0.8, 3.2, c["dark"], 8)).moved(x, 0, 1.2))
    m.body(parts)
    for k, x in enumerate((4.5, -4.5)):
        m.spinner(f"Propeller_{k}", propeller(1.6), (x, 0, 2.9))
    m.marker("BombBay", (0, -1.1, 0))
    m.wreck([wedge((11.0, 0.25, 3.2), c["body"], 0.3).moved(5.5, -0.1, -0.2)], (5.5, -0.1, -0.2))
    return m.done("BombBay")
