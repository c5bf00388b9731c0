"""The grenade that crew members, soldiers and the grenade box throw, the
bar that floats over a worn-down enemy and the charge gauge on the player's
gun. Both bars span x -2..2 so that the renderer's fill edge (object-space x)
maps straight onto them."""

from kit import Model, bake, bake_creases, box, cylinder, export, merge, sphere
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


@export("combat/charge_bar")
def charge_bar():
    """A gauge rather than a health bar: a pale fill that the gun tints gold as
    it charges and green when full, a bright top edge, and a gunmetal frame
    whose notches split it into five cells. No ground fade: it floats."""
    model = Model("ChargeBar", "prop", None)
    frame = [box((4.4, 0.7, 0.12), P.GUNMETAL_DARK, 0.08, center=(0, 0, 0.05)),
             box((4.2, 0.5, 0.04), P.BLACK, 0.0, center=(0, 0, 0.0))]
    frame += [box((0.07, 0.46, 0.05), P.GUNMETAL, 0.0, center=(x, 0, -0.075)) for x in (-1.2, -0.4, 0.4, 1.2)]
    fill = [box((4.0, 0.28, 0.1), P.WHITE, 0.03, center=(0, -0.06, -0.02)),
            box((4.0, 0.1, 0.1), (1.0, 1.0, 1.0), 0.02, center=(0, 0.14, -0.03))]
    model.part("Frame", bake_creases(frame))
    model.part("Fill", merge(fill))
    return model
