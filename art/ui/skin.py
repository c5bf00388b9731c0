"""The sliced parts of the interface: panels, buttons, bars, tabs and cards.

Each is drawn small with its corners at full size; the canvas stretches the
middle. The slice borders (left, top, right, bottom, in the picture's pixels)
go into skin.json beside the files.
"""

from svg import (BLUE, GREEN, INK, NAVY, NAVY_LIGHT, RED, VIOLET, WHITE, YELLOW, Svg, shade)

BUTTON_COLOURS = {"yellow": YELLOW, "green": GREEN, "violet": VIOLET, "red": RED,
                  "navy": NAVY_LIGHT, "blue": BLUE}


def panel(fill, rim):
    s = Svg(96, 96)
    s.rect(0, 0, 96, 96, 26, fill=INK)
    s.rect(4, 4, 88, 88, 22, fill=s.linear(shade(fill, 1.12), fill))
    s.rect(4, 4, 88, 88, 22, fill="none", stroke=rim, stroke_width=3)
    return s, (32, 32, 32, 32)


def button(colour, pressed):
    """A rounded face on a darker lip; pressed, the face sinks onto the lip."""
    s = Svg(120, 136)
    sink = 12 if pressed else 0
    s.rect(0, 0 + sink, 120, 136 - sink, 30, fill=INK)
    s.rect(4, 22, 112, 110, 27, fill=shade(colour, 0.55))  # the lip
    s.rect(4, 4 + sink, 112, 110, 27, fill=s.linear(shade(colour, 1.2), shade(colour, 0.92)))
    s.rect(16, 12 + sink, 88, 24, 12, fill=WHITE, fill_opacity="0.25")
    return s, (40, 44, 40, 52)


def bar_back():
    # Corners smaller than half the height leave straight sides to stretch,
    # so a bar can be drawn at any thickness.
    s = Svg(64, 36)
    s.rect(0, 0, 64, 36, 13, fill=INK)
    s.rect(3, 3, 58, 30, 10, fill="#0E1A2C")
    return s, (16, 14, 16, 14)


def bar_fill(colour):
    s = Svg(64, 30)
    s.rect(0, 0, 64, 30, 11, fill=s.linear(shade(colour, 1.2), shade(colour, 0.85)))
    s.rect(8, 4, 48, 7, 3.5, fill=WHITE, fill_opacity="0.35")
    return s, (14, 12, 14, 12)


def tab(active):
    s = Svg(96, 80)
    fill = YELLOW if active else NAVY_LIGHT
    s.path("M0 80 L0 26 Q0 0 26 0 L70 0 Q96 0 96 26 L96 80 Z", fill=INK)
    s.path("M4 80 L4 28 Q4 4 28 4 L68 4 Q92 4 92 28 L92 80 Z",
           fill=s.linear(shade(fill, 1.15), shade(fill, 0.9)))
    return s, (30, 30, 30, 10)


def card(header):
    s = Svg(120, 160)
    s.rect(0, 0, 120, 160, 22, fill=INK)
    s.rect(4, 4, 112, 152, 19, fill=s.linear(NAVY_LIGHT, NAVY))
    s.path("M4 42 L4 23 Q4 4 23 4 L97 4 Q116 4 116 23 L116 42 Z", fill=header)
    return s, (30, 50, 30, 30)


def glow():
    """A soft round light, white so that a tint colours it, for behind rewards."""
    s = Svg(128, 128)
    s.circle(64, 64, 64, fill=s.radial(WHITE, WHITE, 64, 64, 64, inner_opacity=0.9, outer_opacity=0))
    return s, (0, 0, 0, 0)


def all_parts():
    parts = {
        "glow": glow(),
        "panel": panel(NAVY, NAVY_LIGHT),
        "panel_light": panel(NAVY_LIGHT, shade(NAVY_LIGHT, 1.3)),
        "bar_back": bar_back(),
        "tab_on": tab(True),
        "tab_off": tab(False),
        "card": card(NAVY_LIGHT),
        "card_gold": card(YELLOW),
        "card_violet": card(VIOLET),
    }
    for name, colour in BUTTON_COLOURS.items():
        parts[f"button_{name}"] = button(colour, False)
        parts[f"button_{name}_pressed"] = button(colour, True)
    for name, colour in (("yellow", YELLOW), ("green", GREEN), ("red", RED), ("blue", BLUE),
                         ("violet", VIOLET)):
        parts[f"bar_fill_{name}"] = bar_fill(colour)
    return parts
