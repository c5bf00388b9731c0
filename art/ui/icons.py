"""Drawn icons: currencies, level types, special bullets, ranks, medals,
flags, portraits, and the small sprites that sit inside texts.

All are 128 pixels square, chunky, with a dark outline so they read on any
panel at 40 pixels.
"""

import math

import hud
from letters import draw_word, word_width
from svg import (BLUE, BRONZE, CHARCOAL, GOLD, GREEN, INK, NAVY_LIGHT, OLIVE, RED, SILVER, STEEL,
                 VIOLET, WHITE, WOOD, YELLOW, Svg, shade, star_points)


def icon():
    return Svg(128, 128)


def cash():
    s = icon()
    for i, dy in enumerate((22, 10, -2)):
        s.group(f"translate(0 {dy}) rotate({-8 + i * 6} 64 64)")
        s.rect(14, 40, 100, 54, 10, fill=shade(GREEN, 0.9 + i * 0.1), stroke=INK, stroke_width=6)
        s.circle(64, 67, 14, fill=shade(GREEN, 0.6))
        s.end()
    return s


def gold():
    s = icon()
    for x, y in ((18, 70), (64, 70), (41, 38)):
        bar = [(x + 8, y), (x + 40, y), (x + 48, y + 30), (x, y + 30)]
        s.polygon(bar, fill=s.linear(shade(GOLD, 1.4), shade(GOLD, 0.8)), stroke=INK,
                  stroke_width=6, stroke_linejoin="round")
        s.polygon([(x + 12, y + 5), (x + 36, y + 5), (x + 38, y + 10), (x + 10, y + 10)],
                  fill=WHITE, fill_opacity="0.5")
    return s


def scrap():
    s = icon()
    teeth = []
    for i in range(16):
        r = 54 if i % 2 == 0 else 42
        a = math.radians(i * 22.5)
        teeth.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    s.polygon(teeth, fill=STEEL, stroke=INK, stroke_width=6, stroke_linejoin="round")
    s.circle(64, 64, 18, fill=shade(STEEL, 0.6), stroke=INK, stroke_width=5)
    s.rect(28, 56, 72, 16, 6, fill=shade(STEEL, 1.4), stroke=INK, stroke_width=4,
           transform="rotate(-35 64 64)")
    return s


def xp(colour=BLUE):
    s = icon()
    s.polygon(star_points(64, 66, 60, 30, 8, -90), fill=colour, stroke=INK, stroke_width=6,
              stroke_linejoin="round")
    draw_word(s, "XP", 64 - word_width("XP", 5.5, 12) / 2 - 2, 50, 5.5, gap=12)
    return s


def headshot():
    s = icon()
    s.circle(64, 54, 30, fill=shade(RED, 0.9), stroke=INK, stroke_width=6)
    s.rect(36, 80, 56, 30, 12, fill=shade(RED, 0.7), stroke=INK, stroke_width=6)
    for pts in (((64, 6), (64, 30)), ((64, 78), (64, 102)), ((12, 54), (36, 54)),
                ((92, 54), (116, 54))):
        s.line(pts, 12, INK)
        s.line(pts, 6, WHITE)
    s.circle(64, 54, 20, fill="none", stroke=WHITE, stroke_width=5)
    return s


def ads(colour=VIOLET):
    s = icon()
    s.rect(8, 20, 112, 88, 20, fill=colour, stroke=INK, stroke_width=6)
    s.polygon([(50, 40), (90, 64), (50, 88)], fill=WHITE, stroke=INK, stroke_width=4,
              stroke_linejoin="round")
    return s


def ammo():
    s = icon()
    for x in (30, 64, 98):
        s.rect(x - 12, 50, 24, 62, 4, fill=GOLD, stroke=INK, stroke_width=5)
        s.path(f"M{x - 12} 52 Q{x - 12} 14 {x} 12 Q{x + 12} 14 {x + 12} 52 Z",
               fill=shade(BRONZE, 1.2), stroke=INK, stroke_width=5)
    return s


LEVEL_TYPES = {
    "NORMAL": (OLIVE, "soldier"), "SNIPER": (NAVY_LIGHT, "scope"),
    "HELICOPTER": (BLUE, "rotor"), "CONVOY": (STEEL, "truck"), "BOSS": (RED, "skull"),
    "AIR_FIGHT": ("#38BDF8", "plane"), "BASE_ASSAULT": (WOOD, "tower"),
    "CAR_CHASE": (YELLOW, "car"),
}


def level_type(colour, motif):
    s = icon()
    s.circle(64, 64, 58, fill=s.linear(shade(colour, 1.25), shade(colour, 0.8)), stroke=INK,
             stroke_width=6)
    draw = {
        "soldier": lambda: (s.circle(64, 44, 14, fill=INK), s.path(
            "M40 98 L44 66 Q64 54 84 66 L88 98 Z", fill=INK),
            s.path("M46 40 Q64 18 82 40 Z", fill=shade(OLIVE, 0.6))),
        "scope": lambda: (s.circle(64, 64, 30, fill="none", stroke=WHITE, stroke_width=8),
                          s.line([(64, 24), (64, 104)], 5, WHITE),
                          s.line([(24, 64), (104, 64)], 5, WHITE)),
        "rotor": lambda: (s.ellipse(60, 72, 28, 16, fill=INK), s.line([(20, 48), (108, 48)], 7, INK),
                          s.line([(64, 48), (64, 58)], 6, INK),
                          s.line([(86, 70), (110, 62)], 8, INK)),
        "truck": lambda: (s.rect(24, 48, 50, 36, 5, fill=INK), s.rect(76, 58, 28, 26, 5, fill=INK),
                          s.circle(40, 90, 10, fill=INK), s.circle(90, 90, 10, fill=INK)),
        "skull": lambda: hud.skull(s, 64, 62, 1.4, INK),
        "plane": lambda: s.polygon([(64, 16), (72, 50), (110, 70), (110, 78), (72, 70), (70, 96),
                                    (84, 106), (44, 106), (58, 96), (56, 70), (18, 78), (18, 70),
                                    (56, 50)], fill=INK),
        "tower": lambda: (s.polygon([(40, 104), (52, 44), (76, 44), (88, 104)], fill=INK),
                          s.rect(40, 28, 48, 18, 3, fill=INK), s.line([(64, 28), (64, 14)], 4,
                                                                         INK)),
        "car": lambda: (s.path("M18 86 L24 64 L44 60 L56 44 L88 44 L100 60 L110 66 L110 86 Z",
                               fill=INK), s.circle(42, 88, 11, fill=INK),
                        s.circle(92, 88, 11, fill=INK)),
    }
    draw[motif]()
    return s


BULLETS = {"FIRE_BULLET": ("#FF7A1A", "#FFD23F"), "FAST_BULLET": (YELLOW, WHITE),
           "ICE_BULLET": ("#67E8F9", WHITE), "ELECTRIC_BULLET": (VIOLET, "#FDE047"),
           "EXPLOSIVE_BULLET": (RED, "#FFB020")}


def bullet(name, colour, glow):
    s = icon()
    s.circle(64, 64, 58, fill=s.radial(shade(colour, 1.5), shade(colour, 0.6), 50, 46, 70), stroke=INK,
             stroke_width=6)
    s.group("rotate(35 64 64)")
    s.rect(50, 52, 28, 50, 4, fill=GOLD, stroke=INK, stroke_width=5)
    s.path("M50 54 Q50 18 64 14 Q78 18 78 54 Z", fill=glow, stroke=INK, stroke_width=5)
    s.end()
    if name == "FAST_BULLET":
        for y in (40, 60, 80):
            s.line([(14, y + 20), (38, y + 4)], 6, WHITE)
    elif name == "ELECTRIC_BULLET":
        s.line([(22, 30), (38, 50), (28, 56), (44, 80)], 6, glow)
    elif name == "ICE_BULLET":
        for a in range(3):
            ang = math.radians(a * 60)
            s.line([(30 - 14 * math.cos(ang), 90 - 14 * math.sin(ang)),
                    (30 + 14 * math.cos(ang), 90 + 14 * math.sin(ang))], 4, WHITE)
    return s


def rank(level):
    """Twenty ranks: one to three chevrons, then bars, then stars on a shield."""
    s = icon()
    tier, step = divmod(level, 5)
    colours = (BRONZE, SILVER, GOLD, RED)
    base = colours[tier]
    s.path("M64 6 L116 22 L112 74 Q100 108 64 122 Q28 108 16 74 L12 22 Z",
           fill=s.linear(shade(base, 1.3), shade(base, 0.75)), stroke=INK, stroke_width=6,
           stroke_linejoin="round")
    count = step + 1
    for i in range(count):
        y = 88 - i * 14 - (5 - count) * 4
        if tier < 2:
            s.line([(36, y), (64, y - 16), (92, y)], 9, INK)
            s.line([(36, y), (64, y - 16), (92, y)], 4, WHITE)
        else:
            # Up to three stars in a row, the rest in a second row above.
            row, col = divmod(i, 3)
            in_row = min(3, count - row * 3)
            x = 64 - (in_row - 1) * 13 + col * 26
            s.polygon(star_points(x, 72 - row * 26, 12, 5), fill=WHITE, stroke=INK,
                      stroke_width=3)
    return s


MEDALS = {"GOLD": GOLD, "SILVER": SILVER, "BRONZE": BRONZE, "WOOD": WOOD, "LOCKED": "#4B5563"}


def medal(colour, locked=False):
    s = icon()
    s.polygon([(38, 4), (58, 4), (70, 50), (50, 50)], fill=BLUE, stroke=INK, stroke_width=5)
    s.polygon([(70, 4), (90, 4), (78, 50), (58, 50)], fill=RED, stroke=INK, stroke_width=5)
    s.circle(64, 82, 40, fill=s.linear(shade(colour, 1.35), shade(colour, 0.7)), stroke=INK,
             stroke_width=6)
    if locked:
        s.rect(48, 78, 32, 24, 4, fill=INK)
        s.path("M52 78 L52 70 A12 12 0 0 1 76 70 L76 78", fill="none", stroke=INK, stroke_width=6)
    else:
        s.polygon(star_points(64, 84, 22, 9), fill=shade(colour, 1.6), stroke=INK, stroke_width=3)
    return s


# Simple flags: (layout, colours); 'h' stripes across, 'v' stripes down,
# 'disc' a disc on a field, 'cross' a Nordic cross.
FLAGS = {
    "FR": ("v", ("#0055A4", WHITE, "#EF4135")), "IT": ("v", ("#009246", WHITE, "#CE2B37")),
    "IE": ("v", ("#169B62", WHITE, "#FF883E")), "BE": ("v", (INK, "#FDDA24", "#EF3340")),
    "DE": ("h", (INK, "#DD0000", "#FFCE00")), "NL": ("h", ("#AE1C28", WHITE, "#21468B")),
    "AT": ("h", ("#ED2939", WHITE, "#ED2939")), "HU": ("h", ("#CE2939", WHITE, "#477050")),
    "BG": ("h", (WHITE, "#00966E", "#D62612")), "LT": ("h", ("#FDB913", "#006A44", "#C1272D")),
    "EE": ("h", ("#0072CE", INK, WHITE)), "RU": ("h", (WHITE, "#0039A6", "#D52B1E")),
    "PL": ("h", (WHITE, "#DC143C")), "UA": ("h", ("#0057B7", "#FFD700")),
    "ID": ("h", ("#CE1126", WHITE)), "CO": ("h", ("#FCD116", "#FCD116", "#003893", "#CE1126")),
    "NG": ("v", ("#008751", WHITE, "#008751")), "JP": ("disc", (WHITE, "#BC002D")),
    "BD": ("disc", ("#006A4E", "#F42A41")), "SE": ("cross", ("#006AA7", "#FECC02")),
    "DK": ("cross", ("#C8102E", WHITE)), "FI": ("cross", (WHITE, "#002F6C")),
    "NO": ("cross", ("#BA0C2F", WHITE)), "IS": ("cross", ("#02529C", WHITE)),
}


def flag(layout, colours):
    s = Svg(128, 96)
    x0, y0, w, h = 6, 6, 116, 84
    if layout == "h":
        for i, c in enumerate(colours):
            s.rect(x0, y0 + h * i / len(colours), w, h / len(colours) + 0.5, fill=c)
    elif layout == "v":
        for i, c in enumerate(colours):
            s.rect(x0 + w * i / len(colours), y0, w / len(colours) + 0.5, h, fill=c)
    elif layout == "disc":
        s.rect(x0, y0, w, h, fill=colours[0])
        s.circle(x0 + w * 0.46, y0 + h / 2, h * 0.3, fill=colours[1])
    else:
        s.rect(x0, y0, w, h, fill=colours[0])
        s.rect(x0 + w * 0.3, y0, h * 0.2, h, fill=colours[1])
        s.rect(x0, y0 + h * 0.4, w, h * 0.2, fill=colours[1])
    s.rect(4, 4, 120, 88, 8, fill="none", stroke=INK, stroke_width=6)
    return s


SKIN = ("#F1C27D", "#C68642", "#8D5524", "#E0AC69", "#FFDBAC")
HELMETS = (OLIVE, "#4B5320", STEEL, "#7C5C3B", BLUE, CHARCOAL, "#556B2F", "#8B7D6B", RED,
           "#2F4F4F")


def portrait(index):
    """Bust of a soldier for the ladders: helmet colour and face vary by index."""
    s = icon()
    skin, helmet = SKIN[index % len(SKIN)], HELMETS[index % len(HELMETS)]
    s.rect(4, 4, 120, 120, 20, fill=s.linear(NAVY_LIGHT, "#0F1B2E"))
    s.path("M18 124 Q20 92 64 88 Q108 92 110 124 Z", fill=shade(helmet, 0.8), stroke=INK,
           stroke_width=5)
    s.ellipse(64, 64, 26, 30, fill=skin, stroke=INK, stroke_width=5)
    s.path("M34 58 Q34 22 64 22 Q94 22 94 58 L100 60 L28 60 Z", fill=helmet, stroke=INK,
           stroke_width=5, stroke_linejoin="round")
    for ex in (54, 74):
        s.circle(ex, 70, 3.5, fill=INK)
    s.path("M56 84 Q64 88 72 84", fill="none", stroke=INK, stroke_width=3)
    if index % 3 == 1:
        s.rect(44, 62, 40, 12, 5, fill=INK, fill_opacity="0.85")  # sunglasses
    return s


def all_parts():
    parts = {"currency/cash": cash(), "currency/gold": gold(), "currency/scrap": scrap(),
             "currency/xp": xp(), "currency/league_xp": xp(GOLD)}
    parts.update({f"inline/{k}": v for k, v in (
        ("cash", cash()), ("gold", gold()), ("scrap", scrap()), ("XP", xp()),
        ("HEADSHOT", headshot()), ("ads", ads()), ("ADS_B", ads(GREEN)), ("ammo", ammo()))})
    parts.update({f"level/{k}": level_type(*v) for k, v in LEVEL_TYPES.items()})
    parts.update({f"bullet/{k}": bullet(k, *v) for k, v in BULLETS.items()})
    parts.update({f"rank/{i + 1:02d}": rank(i) for i in range(20)})
    parts.update({f"medal/{k}": medal(v, k == "LOCKED") for k, v in MEDALS.items()})
    parts.update({f"flag/{k}": flag(*v) for k, v in FLAGS.items()})
    parts.update({f"portrait/{i + 1:02d}": portrait(i) for i in range(12)})
    parts["portrait/player"] = portrait(4)
    parts["icon/skull"] = skull_icon()
    return parts


def skull_icon():
    s = icon()
    hud.skull(s, 64, 60, 2.2, WHITE)
    return s
