"""Item icons for the armory: the six guns, three secondaries, three crew
members and the drone, as bold side-on silhouettes on a tinted plate.

They stand in until renders of the 3D models exist; the file names are the
item ids, so a render can replace a file without touching any page.
"""

from svg import BLUE, GOLD, INK, OLIVE, RED, STEEL, WHITE, YELLOW, Svg, shade

METAL, DARK = "#5B6675", "#353C47"


def plate(colour):
    s = Svg(256, 256)
    s.rect(6, 6, 244, 244, 36, fill=s.linear(shade(colour, 1.3), shade(colour, 0.7)), stroke=INK,
           stroke_width=8)
    return s


def gatling_body(s, barrels, y=128, spread=12, alternating=False):
    """A rotary gun from the side: drum housing, barrel cluster, clamps, crank."""
    top = y - (barrels - 1) * spread / 2
    for i in range(barrels):
        length = 118 if not alternating or i % 2 == 0 else 92
        s.rect(112, top + i * spread - 6, length, 12, 5, fill=shade(METAL, 1.25), stroke=INK,
               stroke_width=5)
    for x in (150, 214):  # barrel clamps
        s.rect(x, top - 12, 14, (barrels - 1) * spread + 24, 5, fill=DARK, stroke=INK,
               stroke_width=5)
    s.rect(28, y - 34, 92, 68, 16, fill=s.linear(shade(METAL, 1.3), shade(METAL, 0.8)),
           stroke=INK, stroke_width=7)  # drum housing
    s.circle(74, y, 14, fill=DARK, stroke=INK, stroke_width=5)
    s.path(f"M40 {y - 34} Q74 {y - 76} 108 {y - 34}", fill="none", stroke=INK, stroke_width=14)
    s.path(f"M40 {y - 34} Q74 {y - 76} 108 {y - 34}", fill="none", stroke=DARK, stroke_width=7)
    s.rect(14, y - 10, 18, 44, 6, fill=DARK, stroke=INK, stroke_width=5)  # rear grip
    s.rect(56, y + 30, 40, 20, 6, fill=YELLOW, stroke=INK, stroke_width=5)  # ammo feed


def gatling(barrels, alternating=False):
    def draw():
        s = plate(BLUE)
        gatling_body(s, barrels, spread=10 if barrels > 4 else 12, alternating=alternating)
        return s
    return draw


def multi_gatling(count):
    def draw():
        s = plate(BLUE)
        for i in range(count):
            s.group(f"translate(0 {(i - (count - 1) / 2) * 52}) scale(1 {0.8 if count > 1 else 1})"
                    f" translate(0 {28 if count > 1 else 0})")
            gatling_body(s, 3, spread=11)
            s.end()
        return s
    return draw


def burst():
    s = plate(BLUE)
    s.path("M24 112 L150 112 L150 100 L206 100 L206 120 L232 120 L232 132 L150 132 L150 144 "
           "L108 144 L96 188 L66 188 L76 144 L24 144 Z", fill=METAL, stroke=INK, stroke_width=7,
           stroke_linejoin="round")
    s.rect(110, 144, 24, 44, 4, fill=DARK, stroke=INK, stroke_width=6)  # magazine
    s.rect(60, 92, 70, 16, 5, fill=DARK, stroke=INK, stroke_width=5)  # sight rail
    return s


def shotgun():
    s = plate(BLUE)
    s.path("M20 120 L60 106 L236 106 L236 126 L120 126 L120 138 L70 138 L40 170 L18 156 Z",
           fill="#8B5A2B", stroke=INK, stroke_width=7, stroke_linejoin="round")
    s.rect(100, 96, 136, 14, 5, fill=METAL, stroke=INK, stroke_width=5)
    s.rect(130, 126, 70, 16, 6, fill=DARK, stroke=INK, stroke_width=5)  # pump
    return s


def rocket_launcher():
    s = plate(RED)
    s.rect(20, 100, 216, 40, 14, fill=OLIVE, stroke=INK, stroke_width=7)
    s.path("M236 100 L250 92 L250 148 L236 140 Z", fill=DARK, stroke=INK, stroke_width=5)
    s.rect(96, 140, 22, 44, 5, fill=DARK, stroke=INK, stroke_width=6)
    s.rect(90, 80, 40, 20, 5, fill=DARK, stroke=INK, stroke_width=5)
    return s


def grenade_launcher():
    s = plate(RED)
    s.circle(120, 128, 46, fill=METAL, stroke=INK, stroke_width=7)
    for a, b in ((-18, -18), (18, -18), (-18, 18), (18, 18)):
        s.circle(120 + a, 128 + b, 10, fill=DARK)
    s.rect(160, 112, 80, 32, 8, fill=DARK, stroke=INK, stroke_width=6)
    s.path("M74 128 L30 128 L30 168 L60 168", fill="none", stroke=INK, stroke_width=16,
           stroke_linejoin="round")
    return s


def bombing_run():
    s = plate(RED)
    s.polygon([(128, 30), (140, 90), (226, 120), (226, 134), (138, 124), (134, 170), (160, 186),
               (96, 186), (122, 170), (118, 124), (30, 134), (30, 120), (116, 90)], fill=STEEL,
              stroke=INK, stroke_width=7, stroke_linejoin="round")
    for x, y in ((70, 200), (128, 214), (186, 200)):
        s.ellipse(x, y, 10, 16, fill=DARK, stroke=INK, stroke_width=4)
    return s


def crew(helmet, gear):
    def draw():
        s = plate(OLIVE)
        s.path("M40 250 Q44 170 128 160 Q212 170 216 250 Z", fill=shade(helmet, 0.85),
               stroke=INK, stroke_width=7)
        s.ellipse(128, 118, 44, 50, fill="#E0AC69", stroke=INK, stroke_width=7)
        s.path("M76 108 Q76 50 128 50 Q180 50 180 108 L190 112 L66 112 Z", fill=helmet,
               stroke=INK, stroke_width=7, stroke_linejoin="round")
        s.rect(100, 120, 56, 14, 6, fill=INK)
        gear(s)
        return s
    return draw


def rifle_gear(s):
    s.line([(150, 250), (232, 150)], 18, INK)
    s.line([(150, 250), (232, 150)], 8, METAL)


def anti_air_gear(s):
    s.line([(24, 240), (110, 150)], 34, INK)
    s.line([(24, 240), (110, 150)], 22, OLIVE)


def explosive_gear(s):
    for x in (160, 190):
        s.ellipse(x, 214, 14, 18, fill=shade(OLIVE, 0.7), stroke=INK, stroke_width=5)
        s.rect(x - 5, 190, 10, 8, 2, fill=GOLD)


def drone():
    s = plate(STEEL)
    s.rect(78, 108, 100, 40, 16, fill=DARK, stroke=INK, stroke_width=7)
    for x in (40, 216):
        s.line([(x, 112), (128, 128)], 12, INK)
        s.ellipse(x, 100, 34, 9, fill=WHITE, fill_opacity="0.8", stroke=INK, stroke_width=4)
    s.rect(110, 148, 36, 16, 5, fill=METAL, stroke=INK, stroke_width=5)
    for dy in (-5, 5):
        s.rect(146, 152 + dy, 60, 7, 3, fill=METAL, stroke=INK, stroke_width=3)
    return s


ITEMS = {
    "weapon/GATLING": gatling(4), "weapon/DOUBLE_GATLING": multi_gatling(2),
    "weapon/TRIPLE_GATLING": multi_gatling(3), "weapon/ALTERNATING_BARRELS": gatling(4, True),
    "weapon/BURST": burst, "weapon/SHOTGUN": shotgun,
    "secondary/ROCKET_LAUNCHER": rocket_launcher, "secondary/GRENADE_LAUNCHER": grenade_launcher,
    "secondary/BOMBING_RUN": bombing_run,
    "crew/RIFLE": crew(OLIVE, rifle_gear), "crew/ANTI_AIR": crew("#4B5320", anti_air_gear),
    "crew/EXPLOSIVE": crew("#7C5C3B", explosive_gear), "drone/MINIGUN": drone,
}


def all_parts():
    return {f"item/{k}": draw() for k, draw in ITEMS.items()}
