"""Every person in the game: who they are is only a Look, a grip and a name.

Enemies wear strong red on charcoal; the player and the crew wear blue and
olive. Each enemy kind gets one thing that reads at a glance: the heavy's
breadth, the runner's glowing charge, the rocket soldier's long tube, the
paratrooper's pack, the rifleman's long rifle and boonie hat, the gunner's
officer cap and radio, the rider's leather jacket.
"""

from kit import Node, export
from kit import palette as P

from .body import Look, build_person
from .clips import add_clips


def _person(name, look, grip, rider=False):
    model, _ = build_person(name, look)
    add_clips(model, grip, rider=rider, breadth=look.breadth)
    return model


def _enemy(**changes):
    base = dict(jacket=P.CHARCOAL, trousers=P.CHARCOAL_LIGHT, headgear_color=P.ENEMY_RED, accent=P.ENEMY_RED,
                gloves=P.GLOVE, extras=["pouches"], brows="angry")
    base.update(changes)
    return Look(**base)


def _ally(**changes):
    base = dict(jacket=P.ALLY_BLUE, trousers=P.OLIVE, headgear_color=P.OLIVE, accent=None)
    base.update(changes)
    return Look(**base)


@export("people/player")
def player():
    return _person("Player", _ally(extras=["backpack", "pouches"], accent=P.ALLY_BLUE_DARK), "rifle")


@export("people/crew_rifle")
def crew_rifle():
    return _person("CrewRifle", _ally(headgear="beret", headgear_color=P.ALLY_BLUE_DARK, jacket=P.OLIVE,
                                      trousers=P.OLIVE_DARK, accent=P.ALLY_BLUE, skin=P.SKIN_MID,
                                      extras=["pouches"]), "rifle")


@export("people/crew_anti_air")
def crew_anti_air():
    return _person("CrewAntiAir", _ally(goggles=True, skin=P.SKIN_DARK, extras=["backpack"], weapon="anti_air_tube"),
                   "shoulder")


@export("people/crew_explosive")
def crew_explosive():
    return _person("CrewExplosive", _ally(headgear="cap", headgear_color=P.OLIVE_DARK, jacket=P.OLIVE,
                                          trousers=P.ALLY_BLUE_DARK, accent=P.GOLD, weapon="smg",
                                          extras=["grenade_belt"]), "rifle")


@export("people/soldier_basic")
def soldier_basic():
    return _person("SoldierBasic", _enemy(), "rifle")


@export("people/soldier_heavy")
def soldier_heavy():
    return _person("SoldierHeavy", _enemy(breadth=2.0, weapon="machine_gun", skin=P.SKIN_MID,
                                          extras=["shoulder_pads", "pouches"]), "hip")


@export("people/soldier_runner")
def soldier_runner():
    model = _person("SoldierRunner", _enemy(headgear="headband", weapon="charge", gloves=None, accent=None,
                                            extras=["charge_vest"]), "empty")
    weapon = model.root.find("Weapon")
    weapon.add(Node("Charge", translation=(0, -0.12, 0.12)))  # the centre of the carried charge
    model.require("Charge")
    return model


@export("people/soldier_paratrooper")
def soldier_paratrooper():
    return _person("SoldierParatrooper", _enemy(goggles=True, weapon="smg", extras=["parachute_pack"]), "rifle")


@export("people/soldier_rocket")
def soldier_rocket():
    return _person("SoldierRocket", _enemy(headgear="cap", weapon="rocket_tube", skin=P.SKIN_DARK,
                                           extras=["pack"]), "shoulder")


@export("people/soldier_rifleman")
def soldier_rifleman():
    return _person("SoldierRifleman", _enemy(headgear="boonie", headgear_color=P.CHARCOAL_LIGHT, weapon="sniper",
                                             extras=["scarf"]), "rifle")


@export("people/soldier_gunner")
def soldier_gunner():
    return _person("SoldierGunner", _enemy(headgear="peaked", headgear_color=P.ENEMY_RED, weapon="machine_gun",
                                           skin=P.SKIN_MID, moustache=True, extras=["radio"]), "hip")


@export("people/motorcycle_rider")
def motorcycle_rider():
    # A leather riding jacket and a dark helmet: it must not read as a basic
    # soldier when it leaves its bike.
    return _person("MotorcycleRider", _enemy(goggles=True, weapon="smg", jacket=P.LEATHER, headgear_color=P.BLACK,
                                             extras=["scarf"]), "rifle", rider=True)


@export("people/narrator")
def narrator():
    return _person("Narrator", _ally(headgear="peaked", headgear_color=P.OLIVE, jacket=P.OLIVE,
                                     trousers=P.OLIVE_DARK, accent=None, weapon=None, moustache=True, brows="calm",
                                     extras=["medals"]), "empty")
