"""The machines on wheels and tracks: the enemy's motorcycle, car, armed
jeep, troop truck and tank, and the player's car. Sizes in units (half a
metre): a car is about 9 long, a tank 14."""

from kit import Machine, box, cylinder, export, hatch, sphere, tapered_box
from kit import palette as P


from .parts import ALLY, ENEMY, along_z, cab, gun_barrel, track


@export("machines/motorcycle")
def motorcycle():
    """Seat_0 is the saddle: put the rider's origin 1.55 below it."""
    c = ENEMY
    m = Machine("Motorcycle", "vehicle", 2.2)
    m.body([box((0.5, 0.6, 2.4), c["body"], 0.1, center=(0, 1.2, 0)),
            tapered_box((0.8, 1.0), (0.6, 0.8), 0.5, c["trim"]).moved(0, 1.6, 0.5),
            box((0.55, 0.22, 1.2), P.LEATHER, 0.06, center=(0, 1.72, -0.4)),
            box((1.3, 0.1, 0.1), P.GUNMETAL, center=(0, 2.1, 1.1)),
            cylinder(0.06, 0.9, P.STEEL, 5).rotated(x=20).moved(0, 1.6, 1.15),
            along_z(cylinder(0.12, 1.3, P.STEEL, 5)).moved(0.35, 0.8, -0.7),
            sphere(0.18, P.GLOW_YELLOW, 6, 3).moved(0, 1.8, 1.35).glowing()])
    for z in (1.3, -1.2):
        m.wheel((0, 0.6, z), 0.6, 0.35)
    m.marker("Seat_0", (0, 1.85, -0.4))
    m.marker("HeadMarker", (0, 3.3, -0.3))
    m.wreck([box((0.5, 0.6, 2.4), c["body"], 0.1, center=(0, 1.2, 0))], (0, 1.2, 0))
    m.wreck([cylinder(0.6, 0.35, P.BLACK, 8).rotated(z=90).moved(0, 0.6, 1.3)], (0, 0.6, 1.3))
    return m.done("HeadMarker")


def _car_body(c, length=8.6, width=3.6):
    return [box((width, 1.3, length), c["body"], 0.25, center=(0, 1.25, 0)),
            box((width + 0.1, 0.3, length + 0.1), c["dark"], 0.1, center=(0, 0.75, 0)),
            box((width * 0.96, 0.12, 0.4), c["trim"], center=(0, 1.55, length / 2 - 0.1)),
            box((0.7, 0.3, 0.1), P.GLOW_YELLOW, center=(width / 2 - 0.6, 1.35, length / 2 + 0.02)).glowing(),
            box((0.7, 0.3, 0.1), P.GLOW_YELLOW, center=(-width / 2 + 0.6, 1.35, length / 2 + 0.02)).glowing()]


def _four_wheels(m, length, width, radius=0.8):
    for z in (length * 0.32, -length * 0.32):
        for x in (width / 2 - 0.2, -width / 2 + 0.2):
            m.wheel((x, radius, z), radius, 0.6)


def _car(name, c, seat_in_bed):
    m = Machine(name, "vehicle", 3.2)
    roof = dict(c, body=c["trim"])
    parts = _car_body(c) + cab(3.3, 1.3, 4.0, roof, (0, 1.9, -0.6 if not seat_in_bed else 0.8))
    if seat_in_bed:  # a pickup: the bed behind the cab, a roll bar
        parts += [box((3.4, 0.6, 0.2), c["dark"], center=(0, 2.2, -4.2)),
                  box((0.2, 1.8, 0.2), P.GUNMETAL, center=(1.5, 2.8, -1.4)), box((0.2, 1.8, 0.2), P.GUNMETAL, center=(-1.5, 2.8, -1.4)),
                  box((3.2, 0.2, 0.2), P.GUNMETAL, center=(0, 3.7, -1.4))]
    m.body(parts)
    _four_wheels(m, 8.6, 3.6)
    m.marker("Seat_0", (0.8, 1.9, 0.0) if not seat_in_bed else (0, 1.9, -2.6))
    m.wreck([box((3.6, 1.3, 4.2), c["body"], 0.2, center=(0, 1.25, 2.1))], (0, 1.25, 2.1))
    m.wreck([box((3.6, 1.3, 4.2), c["body"], 0.2, center=(0, 1.25, -2.1))], (0, 1.25, -2.1))
    m.wreck([box((3.0, 0.15, 3.0), c["body"], center=(0, 3.2, -0.4))], (0, 3.2, -0.4))
    return m.done()


@export("machines/car")
def car():
    return _car("Car", ENEMY, seat_in_bed=False)


@export("machines/player_car")
def player_car():
    """The player's pickup for car chases: Seat_0 in the bed, facing ahead."""
    return _car("PlayerCar", ALLY, seat_in_bed=True)


@export("machines/jeep")
def jeep():
    """An open jeep with a mounted gun: GunnerMount at the gunner's feet,
    Turret turns about y on its post, Muzzle at the gun's tip."""
    c = ENEMY
    m = Machine("Jeep", "vehicle", 3.2)
    m.body([box((3.6, 1.2, 7.6), c["body"], 0.2, center=(0, 1.3, 0)),
            box((3.7, 0.3, 7.7), c["dark"], 0.1, center=(0, 0.8, 0)),
            tapered_box((3.4, 0.15), (3.3, 0.15), 1.1, P.WINDOW).rotated(x=-20).moved(0, 2.45, 1.3),
            box((3.3, 0.2, 2.6), c["trim"], center=(0, 1.95, 2.6)),
            box((1.2, 0.5, 1.0), P.LEATHER, center=(0.8, 2.1, 0.3)), box((1.2, 0.5, 1.0), P.LEATHER, center=(-0.8, 2.1, 0.3)),
            cylinder(0.18, 1.4, P.GUNMETAL, 6).moved(0, 2.6, -1.6),
            cylinder(0.6, 0.35, P.BLACK, 8).rotated(x=90).moved(0, 1.5, -3.95)])
    _four_wheels(m, 7.6, 3.6)
    m.marker("Seat_0", (0.8, 2.0, 0.3))
    m.marker("GunnerMount", (0, 1.9, -1.6))
    m.body([box((0.5, 0.5, 1.6), P.GUNMETAL, 0.08, center=(0, 3.5, -1.4)),
            box((1.4, 0.9, 0.12), c["dark"], center=(0, 3.6, -0.6)),
            box((0.4, 0.6, 0.5), P.OLIVE_DARK, center=(0.4, 3.2, -1.8))] + [gun_barrel(0.12, 1.8, (0, 3.55, -0.6))],
           name="Turret", pivot=(0, 3.3, -1.6))
    m.marker("Muzzle", (0, 3.55, 1.2), parent="Turret")
    m.wreck([box((3.6, 1.2, 3.8), c["body"], 0.2, center=(0, 1.3, 1.9))], (0, 1.3, 1.9))
    m.wreck([box((3.6, 1.2, 3.8), c["body"], 0.2, center=(0, 1.3, -1.9))], (0, 1.3, -1.9))
    m.wreck([box((0.5, 0.5, 2.4), P.GUNMETAL, center=(0, 3.5, -1.0))], (0, 3.5, -1.0))
    return m.done()


@export("machines/truck")
def truck():
    """A troop truck: six soldiers sit on benches under the canvas
    (Seat_0 to Seat_5, facing inward); they jump out of the back."""
    c = ENEMY
    m = Machine("Truck", "vehicle", 4.5)
    parts = [box((4.0, 0.6, 12.0), c["dark"], 0.1, center=(0, 1.4, 0)),
             box((4.0, 2.4, 3.2), c["trim"], 0.25, center=(0, 2.9, 4.2)),
             box((3.8, 0.9, 0.12), P.WINDOW, center=(0, 3.4, 5.82)),
             box((4.1, 0.3, 0.3), c["trim"], center=(0, 2.0, 5.85)),
             box((4.2, 1.0, 7.6), c["body"], 0.1, center=(0, 2.2, -2.0)),
             tapered_box((4.2, 7.6), (3.4, 7.6), 2.2, P.CANVAS).moved(0, 3.8, -2.0),
             box((0.6, 0.25, 0.1), P.GLOW_YELLOW, center=(1.4, 2.2, 5.82)).glowing(),
             box((0.6, 0.25, 0.1), P.GLOW_YELLOW, center=(-1.4, 2.2, 5.82)).glowing()]
    m.body(parts)
    for z in (4.2, -1.4, -4.2):
        for x in (1.8, -1.8):
            m.wheel((x, 0.9, z), 0.9, 0.7)
    for k in range(6):
        side = 1 if k % 2 == 0 else -1
        m.marker(f"Seat_{k}", (side * 1.2, 2.7, -0.6 - (k // 2) * 1.9), rotation=(0, -90 * side, 0))
    m.wreck([box((4.0, 2.4, 3.2), c["body"], 0.2, center=(0, 2.9, 4.2))], (0, 2.9, 4.2))
    m.wreck([box((4.2, 1.0, 7.6), c["body"], 0.1, center=(0, 2.2, -2.0))], (0, 2.2, -2.0))
    m.wreck([tapered_box((4.2, 7.6), (3.4, 7.6), 2.2, P.CANVAS).moved(0, 3.8, -2.0)], (0, 3.8, -2.0))
    return m.done()


def tank_hull(c, length=13.0, width=7.0):
    parts = [tapered_box((width - 2.4, length - 1.0), (width - 1.2, length - 2.4), 1.8, c["body"]).moved(0, 2.2, 0),
             box((width - 0.8, 0.3, length - 1.2), c["light"], 0.1, center=(0, 3.1, -0.2)),
             box((width - 1.0, 0.25, 0.6), c["trim"], center=(0, 3.05, length / 2 - 1.4))]
    for x in (width / 2 - 0.65, -width / 2 + 0.65):
        parts += track(length, 2.2, (x, 0, 0))
    return parts


def tank_turret(m, c, at, size=1.0, barrel=7.0):
    """Turret on a node at its ring (turns about y), Barrel on a node at its
    trunnion (elevates about x), Muzzle at the barrel's tip."""
    x, y, z = at
    s = size
    m.body([tapered_box((4.2 * s, 5.0 * s), (3.2 * s, 3.8 * s), 1.6 * s, c["body"]).moved(x, y + 0.8 * s, z),
            box((4.25 * s, 0.4 * s, 4.0 * s), c["trim"], center=(x, y + 0.9 * s, z)),
            hatch(0.6 * s, c["light"]).moved(x + 0.8 * s, y + 1.6 * s, z - 0.6 * s)],
           name="Turret", pivot=at)
    trunnion = (x, y + 0.8 * s, z + 2.3 * s)
    m.body([gun_barrel(0.3 * s, barrel, trunnion),
            box((1.0 * s, 0.9 * s, 0.8 * s), c["dark"], 0.1, center=(x, trunnion[1], trunnion[2] + 0.2))],
           name="Barrel", parent="Turret", pivot=trunnion)
    m.marker("Muzzle", (x, trunnion[1], trunnion[2] + barrel), parent="Barrel")


@export("machines/tank")
def tank():
    c = ENEMY
    m = Machine("Tank", "vehicle", 5.0)
    m.body(tank_hull(c))
    tank_turret(m, c, (0, 3.2, -0.6))
    m.wreck([tapered_box((4.2, 5.0), (3.2, 3.8), 1.6, c["body"]).moved(0, 4.0, -0.6)], (0, 4.0, -0.6))
    m.wreck([gun_barrel(0.3, 7.0, (0, 4.0, 1.7))], (0, 4.0, 5.2))
    m.wreck([box((1.3, 2.2, 13.0), P.GUNMETAL_DARK, 0.3, center=(2.85, 1.1, 0))], (2.85, 1.1, 0))
    return m.done()
