"""The grenade that crew members, soldiers and the grenade box throw, and the
bar that floats over a worn-down enemy. The bar spans x -2..2 so that the
renderer's fill edge (object-space x) maps straight onto it."""

from kit import Model, bake, box, cylinder, export, sphere
from kit import palette as P


@export("combat/grenade")
def grenade():
    model = Model("Grenade", "prop", None)
    body = [sphere(0.32, P.OLIVE, segments=8, rings=5, squash=1.15),
            cylinder(0.12, 0.14, P.GUNMETAL, segments=6).moved(0, 0.34, 0),
            box((0.08, 0.05, 0.3), P.STEEL, 0.01, center=(0.1, 0.36, 0)).rotated(y=30)]
    model.part("Body", bake(body, height=0.7))
    return model


@export("combat/hp_bar")
def hp_bar():
    model = Model("HPBar", "prop", None)
    frame = box((4.3, 0.6, 0.12), P.CHARCOAL, 0.06, center=(0, 0, 0.04))
    fill = box((4.0, 0.36, 0.12), P.ENEMY_RED, 0.03, center=(0, 0, -0.02))
    model.part("Frame", bake([frame], height=0.6))
    model.part("Fill", bake([fill], height=0.6))
    return model
