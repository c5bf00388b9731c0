"""The seven zone maps for the campaign screen, and their day and night thumbnails.

A map is taller than a phone screen so that it can scroll under the level
markers: a ground colour with darker patches, a winding road, and the zone's
own props scattered along the flanks, placed from a fixed seed.
"""

import math
import random

from svg import INK, Svg, shade

ZONES = {  # ground, sky, prop colour, prop kind
    "SAND": ("#D9A55B", "#9EE3E0", "#7A9A3A", "cactus"),
    "SNOW": ("#E4EEF7", "#6F8FB3", "#2F5D46", "pine"),
    "JUNGLE": ("#2F7A3A", "#E8D98A", "#1E5A2A", "palm"),
    "URBAN": ("#5A5F66", "#B8ADA2", "#8C7F73", "block"),
    "AIRPORT": ("#A7ADB3", "#6EC1F0", "#E9EEF2", "hangar"),
    "BEACH": ("#F2E2B6", "#37D0F0", "#2E9E6E", "palm"),
    "BATTLEFIELD": ("#6B5239", "#E08A4B", "#3B3026", "stump"),
}
MAP_W, MAP_H = 1200, 2600


def prop(s, kind, x, y, k, colour):
    if kind == "cactus":
        s.rect(x - 8 * k, y - 40 * k, 16 * k, 40 * k, 8 * k, fill=colour, stroke=INK,
               stroke_width=3)
        s.rect(x - 22 * k, y - 30 * k, 10 * k, 18 * k, 5 * k, fill=colour, stroke=INK,
               stroke_width=3)
    elif kind == "pine":
        for i in range(3):
            w, top = (26 - i * 6) * k, y - (18 + i * 16) * k
            s.polygon([(x - w, top + 20 * k), (x + w, top + 20 * k), (x, top - 8 * k)], fill=colour,
                      stroke=INK, stroke_width=3, stroke_linejoin="round")
    elif kind == "palm":
        s.line([(x, y), (x + 6 * k, y - 44 * k)], 7 * k, "#7C5C3B")
        for a in (-150, -110, -70, -30):
            r = math.radians(a)
            s.line([(x + 6 * k, y - 44 * k), (x + 6 * k + 30 * k * math.cos(r),
                                               y - 44 * k + 22 * k * math.sin(r) + 14 * k)],
                   8 * k, colour)
    elif kind in ("block", "hangar"):
        h = 50 * k if kind == "block" else 28 * k
        s.rect(x - 26 * k, y - h, 52 * k, h, 4 if kind == "block" else 14 * k, fill=colour,
               stroke=INK, stroke_width=3)
        if kind == "block":
            for wy in range(1, 4):
                s.rect(x - 18 * k, y - h + wy * 11 * k, 36 * k, 5 * k, fill="#FFE08A",
                       fill_opacity="0.8")
    else:
        s.line([(x, y), (x + 4 * k, y - 36 * k)], 8 * k, colour)
        s.line([(x + 2 * k, y - 22 * k), (x + 16 * k, y - 32 * k)], 5 * k, colour)


def zone_map(name):
    ground, _, colour, kind = ZONES[name]
    rnd = random.Random(name)
    s = Svg(MAP_W, MAP_H)
    s.rect(0, 0, MAP_W, MAP_H, fill=s.linear(shade(ground, 1.08), shade(ground, 0.85)))
    for _ in range(40):
        s.ellipse(rnd.uniform(0, MAP_W), rnd.uniform(0, MAP_H), rnd.uniform(60, 220),
                  rnd.uniform(30, 110), fill=shade(ground, rnd.uniform(0.82, 0.95)))
    road = [(MAP_W / 2 + 260 * math.sin(y / 340.0 + 0.6), y) for y in range(-40, MAP_H + 80, 80)]
    from svg import poly_path
    s.path(poly_path(road, False), fill="none", stroke=shade(ground, 0.6), stroke_width=110,
           stroke_linejoin="round")
    s.path(poly_path(road, False), fill="none", stroke=shade(ground, 1.25), stroke_width=70,
           stroke_linejoin="round")
    for _ in range(90):
        y = rnd.uniform(40, MAP_H)
        side = rnd.choice((-1, 1))
        x = MAP_W / 2 + 260 * math.sin(y / 340.0 + 0.6) + side * rnd.uniform(130, 520)
        prop(s, kind, x, y, rnd.uniform(1.2, 2.0), colour)
    return s


def thumbnail(name, night):
    ground, sky, colour, kind = ZONES[name]
    if night:
        ground, sky, colour = shade(ground, 0.45), "#1B2A4A", shade(colour, 0.5)
    s = Svg(256, 256)
    s.rect(0, 0, 256, 256, fill=s.linear(shade(sky, 0.85), shade(sky, 1.2)))
    if night:
        s.circle(196, 52, 20, fill="#F4F1DE")
    else:
        s.circle(196, 56, 24, fill="#FFF3B0")
    s.path("M0 150 L40 132 L80 144 L130 120 L180 140 L220 126 L256 138 L256 256 L0 256 Z",
           fill=shade(sky, 0.7 if not night else 0.8))
    s.rect(0, 160, 256, 96, fill=s.linear(ground, shade(ground, 0.75)))
    for x, k in ((40, 1.3), (90, 1.0), (170, 1.5), (220, 1.1)):
        prop(s, kind, x, 200 + k * 10, k, colour)
    if night:
        for x in (60, 150):
            s.circle(x, 180, 6, fill="#FFD27A")
    s.rect(3, 3, 250, 250, 24, fill="none", stroke=INK, stroke_width=6)
    return s


def burned_grass():
    """What burned grass multiplies its colours by: one even char brown (the
    grass models carry no texture coordinates, so one colour serves)."""
    s = Svg(16, 16)
    s.rect(0, 0, 16, 16, fill="#3A3029")
    return s


def all_parts():
    parts = {"zone/burned_grass": burned_grass()}
    for name in ZONES:
        parts[f"zone/{name}_map"] = zone_map(name)
        parts[f"zone/{name}_day"] = thumbnail(name, False)
        parts[f"zone/{name}_night"] = thumbnail(name, True)
    return parts
