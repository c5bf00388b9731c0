"""What sits over the game: crosshairs, the sniper scope and the markers."""

import math

from svg import INK, RED, WHITE, YELLOW, Svg


def crosshair_ticks():
    s = Svg(128, 128)
    for a in range(4):
        ang = math.radians(a * 90)
        p = [(64 + math.cos(ang) * r, 64 + math.sin(ang) * r) for r in (22, 50)]
        s.line(p, 15, INK)
        s.line(p, 8, WHITE)
    s.circle(64, 64, 7, fill=WHITE, stroke=INK, stroke_width=4)
    return s


def crosshair_ring():
    s = Svg(128, 128)
    s.circle(64, 64, 40, fill="none", stroke=INK, stroke_width=13)
    s.circle(64, 64, 40, fill="none", stroke=WHITE, stroke_width=6)
    s.circle(64, 64, 5, fill=RED, stroke=INK, stroke_width=3)
    return s


def hit_marker():
    s = Svg(128, 128)
    for a in (45, 135, 225, 315):
        ang = math.radians(a)
        p = [(64 + math.cos(ang) * r, 64 + math.sin(ang) * r) for r in (18, 46)]
        s.line(p, 12, INK)
        s.line(p, 6, WHITE)
    return s


def scope():
    """Black all round a round window, with a fine reticle and range marks."""
    s = Svg(1024, 1024)
    hole = "M512 32 A480 480 0 1 0 512 992 A480 480 0 1 0 512 32 Z"
    s.path("M0 0 L1024 0 L1024 1024 L0 1024 Z " + hole, fill="#05070B", fill_rule="evenodd")
    s.circle(512, 512, 480, fill="none", stroke="#1C2430", stroke_width=18)
    for pts in (((40, 512), (440, 512)), ((584, 512), (984, 512)), ((512, 40), (512, 440)),
                ((512, 584), (512, 984))):
        s.line(pts, 4, "#0A0D12")
    for k in range(1, 6):
        for sign in (-1, 1):
            s.circle(512 + sign * k * 60, 512, 5, fill="#0A0D12")
            s.circle(512, 512 + sign * k * 60, 5, fill="#0A0D12")
    s.circle(512, 512, 4, fill=RED)
    return s


def arrow(colour, pointing_down):
    """The off-screen indicator: a chunky arrow, drawn pointing down."""
    s = Svg(96, 96)
    pts = [(20, 14), (76, 14), (76, 44), (92, 44), (48, 88), (4, 44), (20, 44)]
    if not pointing_down:
        pts = [(x, 96 - y) for x, y in pts]
    s.outlined(lambda v, a: v.polygon(pts, fill=colour, **a), 4)
    return s


def pin(colour, symbol):
    s = Svg(112, 140)
    d = "M56 134 C40 104 8 84 8 52 A48 48 0 1 1 104 52 C104 84 72 104 56 134 Z"
    s.outlined(lambda v, a: v.path(d, fill=colour, **a), 5)
    s.circle(56, 52, 32, fill=WHITE)
    symbol(s)
    return s


def skull(s, cx=56, cy=50, k=1.0, colour=INK):
    eye = INK if colour == WHITE else WHITE
    s.ellipse(cx, cy - 4 * k, 22 * k, 20 * k, fill=colour)
    s.rect(cx - 13 * k, cy + 8 * k, 26 * k, 14 * k, 4 * k, fill=colour)
    s.circle(cx - 9 * k, cy - 3 * k, 6.5 * k, fill=eye)
    s.circle(cx + 9 * k, cy - 3 * k, 6.5 * k, fill=eye)
    s.polygon([(cx, cy + 3 * k), (cx - 4 * k, cy + 10 * k), (cx + 4 * k, cy + 10 * k)], fill=eye)


def star(s):
    from svg import star_points
    s.polygon(star_points(56, 54, 26, 11), fill=YELLOW, stroke=INK, stroke_width=3)


def all_parts():
    return {
        "crosshair_ticks": crosshair_ticks(), "crosshair_ring": crosshair_ring(),
        "hit_marker": hit_marker(), "scope": scope(),
        "marker_offscreen": arrow(RED, True), "marker_hit": arrow(RED, False),
        "marker_mission": pin(YELLOW, star), "marker_boss": pin(RED, skull),
        "marker_done": pin("#4CC94F", lambda s: s.line([(40, 54), (52, 66), (74, 40)], 9, INK)),
    }

