"""The game's face: the HOLDFIRE logo, the splash picture and the window icon."""

from letters import draw_word, word_width
from svg import INK, NAVY, NAVY_LIGHT, RED, WHITE, YELLOW, Svg, shade, star_points


def logo(s, cx, top, cell):
    width = word_width("HOLDFIRE", cell, cell * 2.2)
    draw_word(s, "HOLDFIRE", cx - width / 2 + cell * 0.4, top + cell * 1.1, cell, face=INK,
              outline=INK)  # drop shadow
    draw_word(s, "HOLDFIRE", cx - width / 2, top, cell, face=YELLOW)
    return width


def logo_picture():
    s = Svg(1024, 256)
    logo(s, 512, 70, 17)
    return s


def splash():
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.linear(NAVY, "#0A1220"))
    for i in range(12):  # sun rays behind the logo
        a0, a1 = i * 30, i * 30 + 14
        import math
        p = [(540, 760)] + [(540 + 1600 * math.cos(math.radians(a)),
                             760 + 1600 * math.sin(math.radians(a))) for a in (a0, a1)]
        s.polygon(p, fill=NAVY_LIGHT, fill_opacity="0.5")
    crosshair(s, 540, 760, 260)
    logo(s, 540, 1080, 18)
    battlefield(s)
    return s


def battlefield(s):
    """Hills, a tank and a helicopter in silhouette along the bottom."""
    ridge = "M0 1640 Q180 1560 360 1610 Q560 1670 760 1590 Q930 1530 1080 1600 L1080 1920 L0 1920 Z"
    s.path(ridge, fill=NAVY_LIGHT)
    s.path("M0 1760 Q270 1700 540 1750 Q810 1800 1080 1730 L1080 1920 L0 1920 Z", fill=INK)
    s.group("translate(150 1600)")
    s.path("M0 110 L30 70 L250 70 L280 110 Z M60 70 L80 30 L190 30 L210 70 Z", fill=INK)
    s.rect(190, 40, 150, 18, 6, fill=INK)  # gun
    s.end()
    s.group("translate(700 1340)")
    s.ellipse(90, 60, 80, 38, fill=INK)
    s.rect(150, 50, 130, 16, 6, fill=INK)
    s.rect(-40, 0, 260, 10, 5, fill=INK)
    s.rect(85, 0, 10, 30, fill=INK)
    s.end()


def crosshair(s, cx, cy, r):
    s.circle(cx, cy, r, fill=shade(RED, 0.85), stroke=INK, stroke_width=r * 0.08)
    s.circle(cx, cy, r * 0.68, fill="none", stroke=WHITE, stroke_width=r * 0.1)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        s.line([(cx + dx * r * 0.3, cy + dy * r * 0.3), (cx + dx * r * 0.95, cy + dy * r * 0.95)],
               r * 0.12, WHITE)
    s.polygon(star_points(cx, cy, r * 0.22, r * 0.09), fill=YELLOW, stroke=INK,
              stroke_width=r * 0.03)


def window_icon():
    s = Svg(256, 256)
    s.rect(0, 0, 256, 256, 56, fill=s.linear(NAVY_LIGHT, NAVY))
    crosshair(s, 128, 128, 92)
    return s


def all_parts():
    return {"brand/logo": logo_picture(), "brand/splash": splash(), "brand/icon": window_icon()}
