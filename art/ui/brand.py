"""The game's face: the HOLDFIRE logo, the splash picture and the window icon."""

from letters import draw_word, word_width
from svg import INK, NAVY, NAVY_LIGHT, RED, WHITE, YELLOW, Svg, shade, star_points


def logo(s, cx, top, cell):
    width = word_width("HOLDFIRE", cell, cell * 2.2)
    draw_word(s, "HOLDFIRE", cx - width / 2 + cell * 3, top + cell * 0.6, cell, face=INK,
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
    return s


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
