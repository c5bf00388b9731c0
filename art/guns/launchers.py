"""The player's secondary weapons and the flamethrower. Each launcher hangs
from a "Launcher" node that its clips move: "activate" raises it into view,
"fire" kicks and then stows it by itself, "deactivate" lowers it. Lowered
is 1.6 units down and tipped 35 degrees."""

from kit import bake, box, cone, cylinder, export, icosphere, make_clip, merge, tube
from kit import palette as P

from .parts import BODY, BODY_DARK, METAL, METAL_DARK, add_muzzle, along_z, barrel, grip, new_gun, stripe

LOWERED = {"Launcher": (35, 0, 0), "Launcher.t": (0, -1.6, 0)}
RAISED = {"Launcher": (0, 0, 0), "Launcher.t": (0, 0, 0)}
KICK = {"Launcher": (-10, 0, 0), "Launcher.t": (0, 0.05, -0.3)}


def _launcher(name, body, *moving, muzzle):
    m = new_gun(name)
    holder = m.part("Launcher", None, (0, 0, 0))
    m.part("Body", bake(body, height=3.0, ground_dark=0.85), (0, 0, 0), parent=holder)
    for node_name, parts, pivot in moving:
        m.part(node_name, bake(parts, height=3.0, ground_dark=0.85), pivot, parent=holder)
    add_muzzle(m, "Muzzle", muzzle, parent=holder)
    m.require("Launcher")
    make_clip(m, "activate", 0.35, [(0, LOWERED), (0.35, RAISED)], loop=False, root="Launcher")
    make_clip(m, "fire", 1.0, [(0, RAISED), (0.06, KICK), (0.3, RAISED), (0.6, RAISED), (1.0, LOWERED)],
              loop=False, root="Launcher")
    make_clip(m, "deactivate", 0.35, [(0, RAISED), (0.35, LOWERED)], loop=False, root="Launcher")
    return m


@export("guns/rocket_launcher")
def rocket_launcher():
    body = [along_z(cylinder(0.24, 2.4, BODY, segments=10, bevel=0.04)).moved(0, 0.45, 0.5),
            along_z(tube(0.32, 0.22, 0.3, BODY_DARK, segments=10)).moved(0, 0.45, -0.75),
            along_z(tube(0.3, 0.2, 0.18, BODY_DARK, segments=10)).moved(0, 0.45, 1.62),
            stripe((0.5, 0.5, 0.1), (0, 0.45, 0.9)).scaled(1.0),
            grip(), box((0.14, 0.3, 0.16), P.BLACK, 0.03, center=(0, 0.12, 0.8)),
            box((0.12, 0.26, 0.3), METAL_DARK, 0.03, center=(-0.3, 0.62, 0.3)),
            along_z(cylinder(0.16, 0.06, P.BLACK, segments=10)).moved(0, 0.45, -0.9),  # the rear blast cone
            box((0.08, 0.2, 0.08), P.BLACK, center=(0, 0.76, -0.3)),  # sights
            box((0.08, 0.16, 0.08), P.GLOW_ORANGE, center=(0, 0.74, 1.2))]
    rocket = [along_z(cone(0.2, 0.55, P.ENEMY_RED, segments=10)).moved(0, 0.45, 1.98),
              along_z(cylinder(0.2, 0.2, P.GOLD, segments=10)).moved(0, 0.45, 1.62)]
    return _launcher("RocketLauncher", body, ("Rocket", rocket, (0, 0.45, 1.7)), muzzle=(0, 0.45, 1.75))


@export("guns/grenade_launcher")
def grenade_launcher():
    """A drum launcher: the drum turns a sixth at each shot."""
    body = [box((0.3, 0.32, 0.7), BODY, 0.06, center=(0, 0.2, -0.1)), grip(),
            box((0.22, 0.3, 0.6), P.BLACK, 0.05, center=(0, 0.15, -0.7)),
            barrel(0.16, 0.9, 0.75, y=0.32, color=METAL),
            along_z(cylinder(0.2, 0.12, METAL_DARK, segments=10)).moved(0, 0.32, 1.6),
            stripe((0.32, 0.1, 0.2), (0, 0.2, 0.1)),
            box((0.1, 0.1, 0.8), METAL_DARK, center=(0, -0.05, 0.55))]
    drum = [along_z(cylinder(0.34, 0.5, P.OLIVE_DARK, segments=6, bevel=0.05)).moved(0, 0.05, 0.45)]
    for i in range(6):
        import math
        a = math.pi / 3 * i + math.pi / 6
        drum.append(along_z(cylinder(0.08, 0.06, P.GOLD, segments=6)).moved(0.22 * math.sin(a),
                                                                           0.05 + 0.22 * math.cos(a), 0.72))
    return _launcher("GrenadeLauncher", body, ("Drum", drum, (0, 0.05, 0.45)), muzzle=(0, 0.32, 1.7))


@export("guns/bombing_run")
def bombing_run():
    """A flare pistol that marks the spot for the bomber: the flare glows."""
    body = [box((0.26, 0.34, 0.55), P.GLOW_ORANGE, 0.06, center=(0, 0.2, 0.05)), grip(P.BLACK),
            barrel(0.15, 0.8, 0.3, y=0.28, color=P.GOLD_DARK),
            box((0.06, 0.14, 0.1), METAL_DARK, center=(0, 0.5, 0.0)),
            stripe((0.28, 0.08, 0.14), (0, 0.2, 0.2))]
    flare = [along_z(cylinder(0.1, 0.1, P.GLOW_YELLOW, segments=8)).moved(0, 0.28, 1.08).glowing()]
    return _launcher("BombingRun", body, ("Flare", flare, (0, 0.28, 1.08)), muzzle=(0, 0.28, 1.15))


@export("guns/flamethrower")
def flamethrower():
    """A tank under a long nozzle, with a glowing pilot light."""
    body = [along_z(cylinder(0.26, 1.0, P.ENEMY_RED_DARK, segments=10, bevel=0.06)).moved(0, -0.25, 0.3),
            along_z(cylinder(0.27, 0.08, P.GOLD, segments=10)).moved(0, -0.25, 0.5),
            box((0.24, 0.28, 0.9), BODY, 0.05, center=(0, 0.2, 0.3)), grip(),
            barrel(0.09, 1.3, 0.7, y=0.25, color=METAL),
            along_z(cone(0.16, 0.3, METAL_DARK, segments=8, top_radius=0.1)).moved(0, 0.25, 2.05),
            box((0.1, 0.3, 0.1), METAL_DARK, center=(0, 0.0, 0.8)),
            stripe((0.26, 0.08, 0.2), (0, 0.2, 0.5))]
    pilot = [icosphere(0.06, P.GLOW_ORANGE).moved(0, 0.14, 2.1).glowing()]
    return _launcher("Flamethrower", body, ("PilotLight", pilot, (0, 0.14, 2.1)), muzzle=(0, 0.25, 2.25))
