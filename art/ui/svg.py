"""A small SVG writer and the interface palette, shared by every ui script.

The game rasterises these files itself, with a renderer that knows paths,
basic shapes, strokes, gradients and group transforms but not text, masks,
filters or <use>. So everything here is built from those parts: letters are
stroked paths, outlines are a wider dark stroke drawn first.
"""

import math

NAVY = "#16233A"
NAVY_LIGHT = "#22375A"
INK = "#0B1322"  # outlines and lips of navy things
WHITE = "#FFFFFF"
YELLOW = "#FFC629"
GREEN = "#4CC94F"
VIOLET = "#9B5CF6"
RED = "#EF4444"
BLUE = "#3B82F6"
OLIVE = "#6B7F3A"
GOLD = "#F5B301"
SILVER = "#C9D3DE"
BRONZE = "#CD7F32"
WOOD = "#9A6B3F"
STEEL = "#6B7785"
CHARCOAL = "#2B2F36"


def shade(colour, factor):
    """Darker (factor < 1) or lighter (factor > 1) version of a #RRGGBB colour."""
    r, g, b = (int(colour[i: i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return "#%02X%02X%02X" % (min(r, 255), min(g, 255), min(b, 255))


def _attrs(attrs):
    return "".join(f' {k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items()
                   if v is not None)


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def points(pts):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)


def poly_path(pts, closed=True):
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in pts)
    return d + (" Z" if closed else "")


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Svg:
    """One picture: a list of elements with shared gradient definitions."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []
        self._ids = 0

    def linear(self, top, bottom, x2=0, y2=1):
        self._ids += 1
        gid = f"g{self._ids}"
        self.defs.append(
            f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, inner, outer, cx, cy, r, inner_opacity=1, outer_opacity=1, start=0.0):
        """A radial gradient in picture coordinates: the renderer mishandles
        radial gradients relative to a shape's bounds."""
        self._ids += 1
        gid = f"g{self._ids}"
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" '
            'gradientUnits="userSpaceOnUse">'
            f'<stop offset="{fmt(start)}" stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/>'
            "</radialGradient>")
        return f"url(#{gid})"

    def embed(self, other, transform):
        """Draw another picture inside this one, its gradients renamed to fit."""
        prefix = f"e{self._ids}_"
        self._ids += 1
        self.defs += [d.replace('id="', f'id="{prefix}') for d in other.defs]
        self.body.append(f'<g transform="{transform}">')
        self.body += [b.replace("url(#", f"url(#{prefix}") for b in other.body]
        self.body.append("</g>")
        return self

    def add(self, tag, **attrs):
        self.body.append(f"<{tag}{_attrs(attrs)}/>")
        return self

    def rect(self, x, y, w, h, r=0, **attrs):
        return self.add("rect", x=fmt(x), y=fmt(y), width=fmt(w), height=fmt(h),
                        rx=fmt(r) if r else None, **attrs)

    def circle(self, cx, cy, r, **attrs):
        return self.add("circle", cx=fmt(cx), cy=fmt(cy), r=fmt(r), **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        return self.add("ellipse", cx=fmt(cx), cy=fmt(cy), rx=fmt(rx), ry=fmt(ry), **attrs)

    def path(self, d, **attrs):
        return self.add("path", d=d, **attrs)

    def polygon(self, pts, **attrs):
        return self.add("polygon", points=points(pts), **attrs)

    def line(self, pts, width, colour, **attrs):
        return self.path(poly_path(pts, closed=False), fill="none", stroke=colour,
                         stroke_width=fmt(width), stroke_linecap="round",
                         stroke_linejoin="round", **attrs)

    def outlined(self, draw, outline=6, colour=INK):
        """Draw a shape twice: once as a wide dark stroke, once as itself.

        draw(svg, extra_attrs) adds the shape with the given attributes.
        """
        draw(self, {"stroke": colour, "stroke_width": fmt(outline * 2),
                    "stroke_linejoin": "round"})
        draw(self, {})
        return self

    def group(self, transform):
        self.body.append(f'<g transform="{transform}">')
        return self

    def end(self):
        self.body.append("</g>")
        return self

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
                f'<defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>\n')
