"""The bosses: a gunship, a four-engined bomber whose engines are its weak
points, a heavy tank, and the watch towers (in the open and in town). Each
is built to fill a third of the screen at its fighting distance."""

from kit import Machine, box, capsule, cone, cylinder, export, sphere, tapered_box, wedge
from kit import palette as P

from .air import add_helicopter, plane_parts
from .ground import tank_hull, tank_turret
from .parts import ENEMY, along_z, gun_barrel, propeller, rocket_pod, track

BOSS = dict(ENEMY, light=P.ENEMY_RED_DARK)


@export("machines/boss_helicopter")
def boss_helicopter():
    """A gunship half again the helicopter's size: a chin gun (Turret,
    turning about y, with Muzzle), four rocket pods (Muzzle_0..3) and a
    gunner in each door (GunnerMount_0 on +x, GunnerMount_1 on -x)."""
    m = Machine("BossHelicopter", "boss", 8.0)
    s = 1.5
    add_helicopter(m, BOSS, scale=s, blades=5, door=True)
    pods = []
    for k, (x, y) in enumerate(((3.4, -0.6), (4.4, -0.6), (-3.4, -0.6), (-4.4, -0.6))):
        pods.append(rocket_pod((x, y, 1.2)))
        m.marker(f"Muzzle_{k}", (x, y, 2.4))
    m.body(pods + [box((9.6, 0.4, 1.4), BOSS["dark"], center=(0, -0.3, 1.0))], name="Pods")
    chin = (0, -2.2, 4.6)
    m.body([p.moved(*chin) for p in (sphere(0.7, P.GUNMETAL, 6, 3), gun_barrel(0.14, 1.8, (0.2, -0.2, 0.3)),
                                     gun_barrel(0.14, 1.8, (-0.2, -0.2, 0.3)))],
           name="Turret", pivot=chin)
    m.marker("Muzzle", (0, -2.4, 6.7), parent="Turret")
    m.marker("GunnerMount_0", (2.6, -1.8, 0.3), rotation=(0, 90, 0))
    m.marker("GunnerMount_1", (-2.6, -1.8, 0.3), rotation=(0, -90, 0))
    m.wreck([capsule(2.8, 11.0, BOSS["body"], 6, 1).rotated(x=90)], (0, 0, 0))
    m.wreck([tapered_box((2.0, 2.4), (0.8, 0.9), 10.0, BOSS["body"]).rotated(x=-88).moved(0, 0.7, -9.0)], (0, 0.7, -9.0))
    m.wreck([box((0.5, 0.12, 11.0), P.GUNMETAL_DARK, center=(0, 4.8, 5.5))], (0, 4.8, 5.5))
    m.wreck([box((9.6, 0.4, 1.4), BOSS["dark"], center=(0, -0.3, 1.0))], (0, -0.3, 1.0))
    return m.done("GunnerMount_0", "GunnerMount_1")


@export("machines/boss_plane")
def boss_plane():
    """A four-engined bomber. Each engine is a node Engine_<n> (a weak
    point, its nacelle under it) holding its spinning Propeller_<n>; tail
    and dorsal guns are Muzzle_0 and Muzzle_1; the bomb bay is BombBay."""
    c = BOSS
    m = Machine("BossPlane", "boss", 8.0)
    parts = plane_parts(c, length=26.0, span=40.0)
    parts += [wedge((40.0, 0.5, 5.0), c["body"], 0.3).moved(0, -0.1, 0.2),
              box((3.0, 1.0, 8.0), c["dark"], 0.1, center=(0, -1.2, 0.5)),
              sphere(1.0, P.WINDOW, 6, 3).moved(0, 1.4, -4.0), sphere(0.9, P.WINDOW, 6, 3).moved(0, 0, -13.4)]
    m.body(parts)
    for k, x in enumerate((7.0, 13.0, -7.0, -13.0)):
        nacelle = [along_z(cylinder(1.2, 5.0, c["dark"], 8)).moved(x, -0.4, 1.6),
                   along_z(cone(1.2, 1.2, c["trim"], 8, top_radius=0.7)).moved(x, -0.4, 4.6),
                   along_z(cone(1.2, 1.4, c["dark"], 8, top_radius=0.4)).rotated(y=180).moved(x, -0.4, -1.6)]
        m.body(nacelle, name=f"Engine_{k}", pivot=(x, -0.4, 2.0))
        m.spinner(f"Propeller_{k}", propeller(2.4), (x, -0.4, 5.4))
        m.model.root.children.remove(m.nodes[f"Propeller_{k}"])
        engine = m.nodes[f"Engine_{k}"]
        prop = m.nodes[f"Propeller_{k}"]
        prop.translation = prop.translation - engine.translation
        engine.add(prop)
    dorsal = (0, 1.7, 2.0)
    m.body([p.moved(*dorsal) for p in (cylinder(0.8, 0.6, P.GUNMETAL, 6), gun_barrel(0.12, 1.6, (0.25, 0.2, 0.0)),
                                       gun_barrel(0.12, 1.6, (-0.25, 0.2, 0.0)))],
           name="Turret", pivot=dorsal)
    m.marker("Muzzle_0", (0, 1.9, 3.7), parent="Turret")
    m.marker("Muzzle_1", (0, 0, -14.2), rotation=(0, 180, 0))
    m.marker("BombBay", (0, -1.8, 0.5))
    for k, x in enumerate((10.0, -10.0)):
        m.wreck([wedge((20.0, 0.5, 5.0), c["body"], 0.3).moved(x, -0.1, 0.2)], (x, -0.1, 0.2))
    m.wreck([capsule(1.0, 13.0, c["body"], 6, 1).rotated(x=90).scaled(2.0, 2.0, 1.0).moved(0, 0, -6.5)], (0, 0, -6.5))
    return m.done("BombBay", *(f"Propeller_{k}" for k in range(4)))


@export("machines/boss_tank")
def boss_tank():
    """A heavy tank half again the tank's size: its main Turret with Barrel
    and Muzzle, two machine-gun turrets (Turret_0, Turret_1, each with its
    Muzzle_0, Muzzle_1) and GunnerMount on the rear deck."""
    c = BOSS
    m = Machine("BossTank", "boss", 8.0)
    hull = tank_hull(c, length=18.0, width=10.0)
    hull += [box((8.6, 0.6, 3.0), c["dark"], 0.15, center=(0, 3.4, -6.0)),
             box((9.0, 1.6, 0.5), c["trim"], 0.1, center=(0, 2.6, 8.6))]
    m.body(hull)
    tank_turret(m, c, (0, 3.2, 0.0), size=1.5, barrel=10.0)
    for k, x in enumerate((3.6, -3.6)):
        m.body([cylinder(0.8, 0.7, c["light"], 6).moved(x, 3.6, 5.6), gun_barrel(0.12, 2.0, (x, 3.7, 6.0))],
               name=f"Turret_{k}", pivot=(x, 3.6, 5.6))
        m.marker(f"Muzzle_{k}", (x, 3.7, 8.0), parent=f"Turret_{k}")
    m.marker("GunnerMount", (0, 3.7, -6.0))
    m.wreck([tapered_box((6.3, 7.5), (4.8, 5.7), 2.4, c["body"]).moved(0, 4.4, 0)], (0, 4.4, 0))
    m.wreck([gun_barrel(0.45, 10.0, (0, 4.4, 3.4))], (0, 4.4, 8.4))
    for x in (4.35, -4.35):
        m.wreck(track(18.0, 2.2, (x, 0, 0)), (x, 1.1, 0))
    return m.done()


def _spawn_points(m, points):
    """Where the tower's soldiers stand, turned to face -z like the tower."""
    for k, at in enumerate(points):
        m.marker(f"Spawn_{k}", at, rotation=(0, 180, 0))


@export("machines/boss_tower")
def boss_tower():
    """A timber watch tower on stilts with two sandbagged decks and a cabin,
    open towards -z. Each deck (Deck_0 low, Deck_1 high) and the Cabin is
    its own node, so that each can fall on its own and leave its charred
    stump (Wreck_0, Wreck_1, Wreck_2) on the frame. Soldiers stand on
    Spawn_0..3 (two a deck), facing -z; the searchlight is Lamp."""
    c = BOSS
    m = Machine("BossTower", "boss", 22.0)
    frame = []
    for x in (-3.5, 3.5):
        for z in (-3.5, 3.5):
            frame.append(box((0.6, 20.0, 0.6), P.WOOD, center=(x * 0.9, 10.0, z * 0.9)).rotated(
                x=-2 * z / 3.5, z=2 * x / 3.5, about=(x, 0, z)))
    for k in range(5):  # cross braces between the stilts
        for x in (3.2, -3.2):
            frame.append(box((0.3, 0.3, 9.5), P.shade(P.WOOD, 0.8), center=(x, 3.0 + k * 3.5, 0)).rotated(
                x=35 * (-1) ** k, about=(x, 3.0 + k * 3.5, 0)))
    m.body(frame)

    def deck(y, tint=1.0):
        return [box((9.0, 0.5, 9.0), P.shade(P.WOOD, 0.85 * tint), 0.1, center=(0, y, 0)),
                box((9.2, 1.2, 0.25), c["body"], center=(0, y + 0.85, 4.5)),
                box((0.25, 1.2, 9.2), c["body"], center=(4.5, y + 0.85, 0)),
                box((0.25, 1.2, 9.2), c["body"], center=(-4.5, y + 0.85, 0)),
                box((8.4, 0.9, 0.9), P.CANVAS, 0.2, center=(0, y + 0.7, -4.1))]

    for k, y in enumerate((6.0, 13.0)):
        m.body(deck(y), name=f"Deck_{k}", pivot=(0, y, 0))
    cabin = [box((8.0, 0.5, 8.0), P.WOOD, center=(0, 19.5, 0)),
             box((7.0, 3.0, 7.0), c["body"], 0.1, center=(0, 21.3, 0)),
             box((7.1, 1.0, 7.1), P.WINDOW, center=(0, 21.6, 0)),
             tapered_box((9.0, 9.0), (1.0, 1.0), 2.5, c["trim"]).moved(0, 24.0, 0)]
    m.body(cabin, name="Cabin", pivot=(0, 19.5, 0))
    m.body([box((1.2, 1.2, 1.4), P.GUNMETAL, 0.1, center=(0, 25.8, 0)),
            cylinder(0.5, 0.1, P.GLOW_YELLOW, 8).rotated(x=90).moved(0, 25.8, -0.72).glowing()],
           name="Lamp", parent="Cabin", pivot=(0, 25.3, 0))
    _spawn_points(m, [(2.5, 6.25, -2.5), (-2.5, 6.25, -2.5), (2.5, 13.25, -2.5), (-2.5, 13.25, -2.5)])
    # What is left of a fallen deck or cabin: a broken, sagging floor.
    for y in (6.0, 13.0):
        m.wreck([box((5.0, 0.5, 8.6), P.WOOD, center=(2.0, y, 0)).rotated(z=-14, about=(4.5, y, 0)),
                 box((0.25, 1.0, 6.0), c["body"], center=(4.5, y + 0.7, 1.5))], (2.0, y, 0))
    m.wreck([box((8.0, 0.5, 8.0), P.WOOD, center=(0, 19.5, 0)),
             box((6.0, 1.4, 3.0), c["body"], center=(0.6, 20.4, 2.0)).rotated(x=12, about=(0, 19.8, 3.5))],
            (0, 19.5, 0))
    return m.done("Lamp", "Deck_0", "Deck_1", "Cabin")


@export("machines/boss_tower_urban")
def boss_tower_urban():
    """A fortified tower block: a concrete core with three sandbagged
    balconies towards -z (Balcony_0..2, low to high), red banners and a
    searchlight on the roof (Lamp). Each balcony falls on its own and
    leaves a broken slab (Wreck_0..2); soldiers stand on Spawn_0..5, two a
    balcony, facing -z."""
    c = BOSS
    m = Machine("BossTowerUrban", "boss", 24.0)
    w, d, floor = 12.0, 10.0, 5.0
    front = -d / 2
    core = [box((w, 4 * floor + 1.0, d), P.CONCRETE, 0.2, center=(0, (4 * floor + 1.0) / 2, 0))]
    for f in range(4):
        y = 1.5 + f * floor
        for x in (-3.6, 0.0, 3.6):
            core.append(box((2.0, 2.4, 0.2), P.WINDOW, center=(x, y + 1.4, front - 0.02)))
    core += [box((1.6, 12.0, 0.1), c["trim"], center=(x, 13.0, front - 0.05)) for x in (-5.4, 5.4)]
    core += [box((w + 0.6, 1.2, d + 0.6), c["body"], 0.1, center=(0, 4 * floor + 1.4, 0)),
             box((3.0, 2.5, 3.0), c["body"], 0.1, center=(-3.0, 4 * floor + 3.2, 2.0))]
    m.body(core)
    for k, f in enumerate((1, 2, 3)):
        y = 1.5 + f * floor
        m.body([box((w + 1.0, 0.4, 2.4), P.shade(P.CONCRETE, 0.85), center=(0, y - 0.2, front - 1.2)),
                box((w + 1.0, 1.0, 0.6), P.CANVAS, 0.15, center=(0, y + 0.5, front - 2.1))],
               name=f"Balcony_{k}", pivot=(0, y, front - 1.2))
    top = 4 * floor + 2.0
    m.body([box((1.2, 1.2, 1.4), P.GUNMETAL, 0.1, center=(3.0, top + 0.8, -2.0)),
            cylinder(0.5, 0.1, P.GLOW_YELLOW, 8).rotated(x=90).moved(3.0, top + 0.8, -2.72).glowing()],
           name="Lamp", pivot=(3.0, top + 0.3, -2.0))
    _spawn_points(m, [(x, 1.5 + f * floor, front - 1.2) for f in (1, 2, 3) for x in (-3.0, 3.0)])
    for f in (1, 2, 3):
        y = 1.5 + f * floor
        m.wreck([box((w * 0.6, 0.4, 2.2), P.shade(P.CONCRETE, 0.85), center=(-2.4, y - 0.2, front - 1.1)).rotated(
            z=10, about=(-w / 2, y, front - 1.1))], (-2.4, y - 0.2, front - 1.1))
    return m.done("Lamp", "Balcony_0", "Balcony_1", "Balcony_2")
