"""Small white symbols that sit on buttons and tabs, the tutorial hand, the
wave banner and the full-screen tints of the HUD."""

import math

from svg import (BLUE, GOLD, GREEN, INK, NAVY_LIGHT, RED, STEEL, WHITE, WOOD, YELLOW, Svg, shade,
                 star_points)


def symbol(draw):
    s = Svg(96, 96)
    draw(s)
    return s


def stroke(s, pts, width=12):
    s.line(pts, width + 8, INK)
    s.line(pts, width, WHITE)


def close(s):
    stroke(s, [(26, 26), (70, 70)])
    stroke(s, [(70, 26), (26, 70)])


def back(s):
    stroke(s, [(58, 20), (30, 48), (58, 76)])


def pause(s):
    for x in (32, 64):
        s.rect(x - 9, 20, 18, 56, 5, fill=WHITE, stroke=INK, stroke_width=5)


def settings(s):
    teeth = [(48 + (38 if i % 2 == 0 else 28) * math.cos(math.radians(i * 22.5)),
              48 + (38 if i % 2 == 0 else 28) * math.sin(math.radians(i * 22.5)))
             for i in range(16)]
    s.polygon(teeth, fill=WHITE, stroke=INK, stroke_width=5, stroke_linejoin="round")
    s.circle(48, 48, 12, fill=NAVY_LIGHT, stroke=INK, stroke_width=4)


def speaker(s, on):
    s.polygon([(14, 38), (30, 38), (50, 18), (50, 78), (30, 58), (14, 58)], fill=WHITE, stroke=INK,
              stroke_width=5, stroke_linejoin="round")
    if on:
        for r in (14, 26):
            s.path(f"M{58} {48 - r} A{r} {r} 0 0 1 {58} {48 + r}", fill="none", stroke=WHITE,
                   stroke_width=7, stroke_linecap="round")
    else:
        s.line([(60, 34), (84, 62)], 8, RED)
        s.line([(84, 34), (60, 62)], 8, RED)


def note(s, on):
    s.line([(38, 72), (38, 20), (74, 12), (74, 64)], 9, INK)
    s.line([(38, 72), (38, 20), (74, 12), (74, 64)], 5, WHITE)
    s.ellipse(30, 72, 12, 9, fill=WHITE, stroke=INK, stroke_width=4)
    s.ellipse(66, 64, 12, 9, fill=WHITE, stroke=INK, stroke_width=4)
    if not on:
        s.line([(14, 14), (84, 84)], 10, INK)
        s.line([(14, 14), (84, 84)], 6, RED)


def lock(s):
    s.path("M30 46 L30 32 A18 18 0 0 1 66 32 L66 46", fill="none", stroke=INK, stroke_width=16)
    s.path("M30 46 L30 32 A18 18 0 0 1 66 32 L66 46", fill="none", stroke=WHITE, stroke_width=8)
    s.rect(20, 44, 56, 40, 8, fill=WHITE, stroke=INK, stroke_width=5)
    s.circle(48, 62, 6, fill=INK)


def check(s):
    stroke(s, [(20, 50), (40, 70), (76, 28)], 14)


def plus(s):
    stroke(s, [(48, 18), (48, 78)], 14)
    stroke(s, [(18, 48), (78, 48)], 14)


def info(s):
    s.circle(48, 48, 38, fill=WHITE, stroke=INK, stroke_width=5)
    s.rect(42, 40, 12, 34, 4, fill=INK)
    s.circle(48, 28, 7, fill=INK)


def shop(s):
    s.path("M18 36 L78 36 L72 80 L24 80 Z", fill=WHITE, stroke=INK, stroke_width=5,
           stroke_linejoin="round")
    s.path("M34 36 L34 28 A14 14 0 0 1 62 28 L62 36", fill="none", stroke=INK, stroke_width=6)


def armory(s):
    s.rect(12, 40, 60, 18, 5, fill=WHITE, stroke=INK, stroke_width=5)
    s.rect(66, 44, 22, 8, 3, fill=WHITE, stroke=INK, stroke_width=4)
    s.rect(22, 56, 16, 24, 4, fill=WHITE, stroke=INK, stroke_width=5)


def map_tab(s):
    s.polygon([(12, 22), (36, 14), (60, 22), (84, 14), (84, 74), (60, 82), (36, 74), (12, 82)],
              fill=WHITE, stroke=INK, stroke_width=5, stroke_linejoin="round")
    s.circle(52, 44, 9, fill=RED, stroke=INK, stroke_width=3)


def diorama(s):
    s.polygon([(48, 16), (84, 34), (48, 52), (12, 34)], fill=WHITE, stroke=INK, stroke_width=5,
              stroke_linejoin="round")
    s.polygon([(12, 34), (48, 52), (48, 82), (12, 64)], fill=shade(WHITE, 0.8), stroke=INK,
              stroke_width=5, stroke_linejoin="round")
    s.polygon([(84, 34), (48, 52), (48, 82), (84, 64)], fill=shade(WHITE, 0.65), stroke=INK,
              stroke_width=5, stroke_linejoin="round")


def league(s):
    s.path("M24 14 L72 14 L72 40 A24 24 0 0 1 24 40 Z", fill=WHITE, stroke=INK, stroke_width=5)
    s.rect(40, 62, 16, 12, fill=WHITE, stroke=INK, stroke_width=4)
    s.rect(28, 72, 40, 12, 4, fill=WHITE, stroke=INK, stroke_width=5)


def hand():
    """The tutorial finger, pointing up-left, as a cartoon glove."""
    s = Svg(160, 200)
    d = ("M54 18 Q66 8 76 18 L76 84 L84 80 Q96 76 100 88 L104 92 Q116 86 122 98 L124 104 "
         "Q138 100 142 114 L142 150 Q140 184 104 192 L78 192 Q50 186 42 156 L24 118 "
         "Q20 104 34 102 Q44 102 54 118 Z")
    s.path(d, fill=WHITE, stroke=INK, stroke_width=9, stroke_linejoin="round")
    for x in (86, 106, 126):
        s.line([(x - 4, 104), (x - 2, 124)], 4, "#9AA5B5")
    return s


def banner(colour):
    """A ribbon for the wave and mission banners, sliced in the middle."""
    s = Svg(200, 100)
    s.polygon([(0, 30), (40, 30), (40, 92), (0, 92), (16, 61)], fill=shade(colour, 0.6),
              stroke=INK, stroke_width=5, stroke_linejoin="round")
    s.polygon([(200, 30), (160, 30), (160, 92), (200, 92), (184, 61)], fill=shade(colour, 0.6),
              stroke=INK, stroke_width=5, stroke_linejoin="round")
    s.rect(24, 8, 152, 72, 10, fill=s.linear(shade(colour, 1.2), colour), stroke=INK,
           stroke_width=5)
    return s, (44, 20, 44, 30)


def vignette(colour):
    """Edges tinted, middle clear: the HUD's hit flash and slow-motion tint."""
    s = Svg(256, 256)
    s.rect(0, 0, 256, 256, fill=s.radial(colour, colour, 128, 128, 182, 0, 0.85, 0.55))
    return s


LEAGUES = (("WOOD", WOOD), ("BRONZE", "#CD7F32"), ("SILVER", "#C9D3DE"), ("GOLD", GOLD),
           ("PLATINUM", "#7DD3FC"), ("DIAMOND", "#A78BFA"), ("CHAMPION", RED))


def league_badge(index, colour):
    """Seven leagues: a shield that grows wings and stars as it climbs."""
    s = Svg(128, 128)
    if index >= 3:
        for side in (-1, 1):
            wing = [(64 + side * 30, 40), (64 + side * 62, 30), (64 + side * 54, 60),
                    (64 + side * 60, 64), (64 + side * 40, 86), (64 + side * 30, 80)]
            s.polygon(wing, fill=shade(colour, 0.8), stroke=INK, stroke_width=5,
                      stroke_linejoin="round")
    s.path("M64 10 L104 24 L100 70 Q92 102 64 118 Q36 102 28 70 L24 24 Z",
           fill=s.linear(shade(colour, 1.35), shade(colour, 0.7)), stroke=INK, stroke_width=6,
           stroke_linejoin="round")
    s.polygon(star_points(64, 60, 24, 10), fill=WHITE, stroke=INK, stroke_width=4)
    for i in range(index // 2):
        s.circle(64 - (index // 2 - 1) * 10 + i * 20, 98, 5, fill=YELLOW, stroke=INK,
                 stroke_width=2)
    return s


def crate(colour, band):
    s = Svg(128, 128)
    s.polygon([(64, 14), (116, 38), (64, 62), (12, 38)], fill=shade(colour, 1.25), stroke=INK,
              stroke_width=6, stroke_linejoin="round")
    s.polygon([(12, 38), (64, 62), (64, 118), (12, 94)], fill=colour, stroke=INK,
              stroke_width=6, stroke_linejoin="round")
    s.polygon([(116, 38), (64, 62), (64, 118), (116, 94)], fill=shade(colour, 0.75), stroke=INK,
              stroke_width=6, stroke_linejoin="round")
    s.polygon([(34, 48), (44, 52), (44, 108), (34, 104)], fill=band)
    s.polygon([(94, 48), (84, 52), (84, 108), (94, 104)], fill=band)
    return s


def pile(icon_fn):
    """A double reward: two of the currency picture, one behind the other."""
    s = Svg(128, 128)
    s.embed(icon_fn(), "translate(-6 -6) scale(0.78)")
    s.embed(icon_fn(), "translate(34 34) scale(0.74)")
    return s


def all_parts():
    import icons
    parts = {f"glyph/{name}": symbol(fn) for name, fn in (
        ("close", close), ("back", back), ("pause", pause), ("settings", settings),
        ("sound_on", lambda s: speaker(s, True)), ("sound_off", lambda s: speaker(s, False)),
        ("music_on", lambda s: note(s, True)), ("music_off", lambda s: note(s, False)),
        ("lock", lock), ("check", check), ("plus", plus), ("info", info),
        ("tab_SHOP", shop), ("tab_ARMORY", armory), ("tab_MAP", map_tab),
        ("tab_DIORAMA", diorama), ("tab_LEAGUE", league))}
    parts["hud/hand"] = hand()
    parts["hud/vignette_hit"] = vignette(RED)
    parts["hud/vignette_slow_motion"] = vignette(BLUE)
    parts["hud/vignette_frost"] = vignette("#BDEBFF")
    parts.update({f"league/{i + 1}_{name}": league_badge(i, c)
                  for i, (name, c) in enumerate(LEAGUES)})
    parts.update({"crate/wood": crate(WOOD, STEEL), "crate/military": crate("#6B7F3A", INK),
                  "crate/steel": crate(STEEL, YELLOW), "crate/gold": crate(GOLD, RED)})
    parts["currency/cash_double"] = pile(icons.cash)
    parts["currency/gold_double"] = pile(icons.gold)
    parts["currency/scrap_double"] = pile(icons.scrap)
    parts["currency/xp_double"] = pile(lambda: icons.xp(GREEN))
    return parts


def sliced_parts():
    return {"banner_yellow": banner(YELLOW), "banner_red": banner(RED),
            "banner_green": banner(GREEN)}
