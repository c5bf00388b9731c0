"""A heavy stroked display alphabet for the logo and the inline word sprites.

Each letter is a few strokes on a 4 by 6 grid, drawn with round ends: first
a wide dark stroke for the outline, then the face colour on top, the same
way the game's text is outlined.
"""

from svg import INK, WHITE, poly_path

O = [(0.9, 0), (3.1, 0), (4, 0.9), (4, 5.1), (3.1, 6), (0.9, 6), (0, 5.1), (0, 0.9), (0.9, 0)]
ARCH = [(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)]

GLYPHS = {
    "A": [[(0, 6), (0, 1.5), (1.4, 0), (2.6, 0), (4, 1.5), (4, 6)], [(0, 3.6), (4, 3.6)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (1, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "O": [O],
    "P": [ARCH],
    "R": [ARCH, [(2.2, 3.2), (4, 6)]],
    "S": [[(4, 0.8), (3.2, 0), (0.8, 0), (0, 0.8), (0, 2.2), (0.8, 3), (3.2, 3), (4, 3.8),
           (4, 5.2), (3.2, 6), (0.8, 6), (0, 5.2)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
}
WIDTH = {"I": 2.0}


def word_width(word, cell, gap):
    return sum(WIDTH.get(ch, 4.0) * cell + gap for ch in word) - gap


def draw_word(svg, word, x, y, cell, *, stroke=None, face=WHITE, outline=INK, slant=0.12,
              gap=None):
    """Draw word with its top-left at (x, y); cell is the size of one grid step."""
    stroke = stroke or cell * 1.6
    gap = cell * 2.2 if gap is None else gap
    shapes = []
    cursor = x
    for ch in word:
        for line in GLYPHS[ch]:
            pts = [(cursor + px * cell + (6 - py) * cell * slant, y + py * cell) for px, py in line]
            shapes.append(poly_path(pts, closed=False))
        cursor += WIDTH.get(ch, 4.0) * cell + gap
    d = " ".join(shapes)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, stroke=outline, stroke_width=f"{stroke + cell * 1.3:.1f}", **common)
    svg.path(d, stroke=face, stroke_width=f"{stroke:.1f}", **common)
    return cursor - gap
