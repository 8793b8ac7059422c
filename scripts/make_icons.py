#!/usr/bin/env python3
"""Draws Hookwright's application icon and its twelve menu and toolbar icons.

Every icon exists at 16x16, 24x24 and 32x32 pixels (RGBA, transparent
background), the sizes a 16-pixel menu or toolbar icon needs at 1x, 1.5x and
2x: resources/icons/iconNN_16.png, iconNN_24.png and iconNN_32.png, NN = 00..11.
The application icon (a form window with a hook) exists at the sizes of the
hicolor icon theme: resources/icons/hookwright_N.png, N = 16, 32, 48, 64,
128 and 256.

    0 blank page             4 green plus                 8 door
    1 open folder + arrow    5 red minus                  9 form + pointing hand
    2 purple floppy disk     6 green circle, up arrow    10 speech bubble with "i"
    3 green floppy disk      7 page + red arrow right    11 purple book

The artwork is built from simple shapes laid out on a 16-unit grid. Each shape
is sampled at the pixel centres of the target size, so both sizes are drawn
natively (no scaling) and stay crisp; 24 pixels take the details of 32. A layer paints a shape's inside, then a
one-pixel outline along the shape's edge, so outlines are one pixel wide at
both sizes. Details that do not survive sampling (the hand of icon 9 at both
sizes, the curved arrow of icon 1 at 16) are hand-placed pixel sprites, one
per size.

Only the standard library is used. Run from anywhere:

    python3 scripts/make_icons.py               # writes resources/icons/
    python3 scripts/make_icons.py --preview x.png   # also a magnified sheet
"""

import argparse
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32)

# --------------------------------------------------------------------------
# PNG writing

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type None
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


# --------------------------------------------------------------------------
# Shapes: predicates on the 16-unit grid. A point (x, y) is inside or not.

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def round_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def poly(*pts):
    """Even-odd polygon test."""
    def inside(x, y):
        hit = False
        n = len(pts)
        for i in range(n):
            xa, ya = pts[i]
            xb, yb = pts[(i + 1) % n]
            if (ya > y) != (yb > y):
                xc = xa + (y - ya) * (xb - xa) / (yb - ya)
                if x < xc:
                    hit = not hit
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def inter(a, b):
    return lambda x, y: a(x, y) and b(x, y)


# --------------------------------------------------------------------------
# Colours

def rgb(hexstr, a=255):
    v = int(hexstr.lstrip("#"), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, a)


def mix(c1, c2, t):
    return tuple(int(round(c1[i] + (c2[i] - c1[i]) * t)) for i in range(4))


# --------------------------------------------------------------------------
# Canvas

# Sample points sit a hair off the exact pixel centre so shapes whose edges
# run through centres (45-degree diagonals) resolve the same way every time.
_EPS_X, _EPS_Y = 0.0013, 0.0021


class Canvas:
    def __init__(self, n):
        self.n = n
        self.px = 16.0 / n  # one pixel in grid units
        self.pix = [[(0, 0, 0, 0)] * n for _ in range(n)]

    def mask(self, shape):
        n, s = self.n, 16.0 / self.n
        return [[shape((i + 0.5) * s + _EPS_X, (j + 0.5) * s + _EPS_Y) for i in range(n)]
                for j in range(n)]

    def layer(self, shape, fill, outline=None, top=None, bottom=None, light=None, width=1):
        """Paints a shape.

        fill      inside colour; with top/bottom given, a vertical gradient
                  from top to bottom across the shape's rows instead.
        outline   colour of the one-pixel edge (pixels of the shape with a
                  side neighbour outside it).
        light     colour of the inner pixels just inside the top and left
                  edge (a bevel highlight).
        width     outline width in pixels (the large application icons).
        """
        n = self.n
        m = self.mask(shape)

        def at(i, j):
            return 0 <= i < n and 0 <= j < n and m[j][i]

        rows = [j for j in range(n) if any(m[j])]
        if not rows:
            return
        r0, r1 = rows[0], rows[-1]
        inner = m
        for _ in range(width):
            prev = inner
            inner = [[prev[j][i] and 0 < i < n - 1 and 0 < j < n - 1 and prev[j][i - 1] and prev[j][i + 1]
                      and prev[j - 1][i] and prev[j + 1][i] for i in range(n)] for j in range(n)]
        edge = [[m[j][i] and not inner[j][i] for i in range(n)] for j in range(n)]

        def on_edge(i, j):
            return 0 <= i < n and 0 <= j < n and edge[j][i]

        for j in range(n):
            for i in range(n):
                if not m[j][i]:
                    continue
                if outline is not None and edge[j][i]:
                    c = outline
                else:
                    if top is not None:
                        t = 0.0 if r1 == r0 else (j - r0) / (r1 - r0)
                        c = mix(top, bottom, t)
                    else:
                        c = fill
                    if outline is not None and light is not None \
                            and (on_edge(i - 1, j) or on_edge(i, j - 1)) \
                            and not (on_edge(i + 1, j) or on_edge(i, j + 1)):
                        c = light
                if c is not None:
                    self.pix[j][i] = c

    def sprite(self, x, y, art, palette):
        """Hand-placed pixels: art is a list of strings, '.' is left alone."""
        for j, line in enumerate(art):
            for i, ch in enumerate(line):
                if ch != "." and ch != " ":
                    xx, yy = x + i, y + j
                    if 0 <= xx < self.n and 0 <= yy < self.n:
                        self.pix[yy][xx] = palette[ch]


# --------------------------------------------------------------------------
# Palette

INK = rgb("#26262e")           # generic dark outline
PAGE_LINE = rgb("#6c6e78")     # grey page outline
PAGE_TOP = rgb("#ffffff")
PAGE_BOTTOM = rgb("#dfe3ec")
FOLD = rgb("#c9ced9")
TEXT_LINE = rgb("#9aa3b5")

GREEN_OUT = rgb("#175a1c")
GREEN_TOP = rgb("#8fe070")
GREEN_BOTTOM = rgb("#2f9a2c")
GREEN_LIGHT = rgb("#c4f5a8")

RED_OUT = rgb("#6e1210")
RED_TOP = rgb("#ff8a72")
RED_BOTTOM = rgb("#cf2a1c")
RED_LIGHT = rgb("#ffc2b4")

PURPLE_OUT = rgb("#34164f")
PURPLE_TOP = rgb("#a678e0")
PURPLE_BOTTOM = rgb("#6b35a8")
PURPLE_LIGHT = rgb("#cba8f2")
PURPLE_DARK = rgb("#4e2680")

FLOPPY_GREEN_OUT = rgb("#14501e")
FLOPPY_GREEN_TOP = rgb("#6cc86a")
FLOPPY_GREEN_BOTTOM = rgb("#2c8a34")
FLOPPY_GREEN_LIGHT = rgb("#a8e8a0")

METAL_OUT = rgb("#3a3e48")
METAL_TOP = rgb("#f0f2f6")
METAL_BOTTOM = rgb("#aab0bc")
SLOT = rgb("#3a3e48")

FOLDER_OUT = rgb("#6b4208")
FOLDER_BACK = rgb("#d9a23a")
FOLDER_TOP = rgb("#ffe7a0")
FOLDER_BOTTOM = rgb("#f2bc45")

WOOD_OUT = rgb("#3f220c")
WOOD_TOP = rgb("#c8834a")
WOOD_BOTTOM = rgb("#8e5326")
WOOD_LIGHT = rgb("#dfa06a")
WOOD_DARK = rgb("#74411a")
FRAME = rgb("#5c3316")
DOORWAY_TOP = rgb("#fff6c8")
DOORWAY_BOTTOM = rgb("#ffd45c")
KNOB = rgb("#ffd23c")

TITLE_TOP = rgb("#6ea4ff")
TITLE_BOTTOM = rgb("#2a62d6")
WINDOW_OUT = rgb("#1e2a44")
CLIENT = rgb("#eef0f4")
GADGET = rgb("#b5bcc9")

BUBBLE_OUT = rgb("#173a78")
BUBBLE_TOP = rgb("#ffffff")
BUBBLE_BOTTOM = rgb("#cfdcf2")
LETTER = rgb("#1f5fd0")

WHITE = rgb("#ffffff")
SKIN = rgb("#ffe2c2")
SKIN_SHADE = rgb("#e9b88c")


# --------------------------------------------------------------------------
# The twelve icons. Each takes a fresh canvas and draws into it.

def page(c, x0, y0, x1, y1, fold):
    """A sheet with its top-right corner folded over."""
    c.layer(poly((x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)),
            None, PAGE_LINE, top=PAGE_TOP, bottom=PAGE_BOTTOM)
    c.layer(poly((x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)), FOLD, PAGE_LINE)


def icon_new(c):
    page(c, 2, 0, 14, 16, 4)


# At 16 pixels a sampled curve comes out ragged, so the arrow of icon 1 is
# placed by hand there (k outline, l light, g body, d shade).
ARROW_16 = [
    "................",
    "...........k....",
    "...........kk...",
    ".......kkkkklk..",
    ".....kklllllggk.",
    "....klgggggggggk",
    "...klggdddddddk.",
    "...klgdkkkkkdk..",
    "...klgdk...kk...",
]


def icon_open(c):
    # back of the folder with its tab
    c.layer(poly((1, 5), (6, 5), (7, 6), (13, 6), (13, 15), (1, 15)), FOLDER_BACK, FOLDER_OUT)
    # green arrow rising out of the folder and bending to the right
    if c.n == 16:
        c.sprite(0, 0, ARROW_16, {"k": GREEN_OUT, "l": GREEN_LIGHT, "g": mix(GREEN_TOP, GREEN_BOTTOM, 0.4), "d": GREEN_BOTTOM})
    else:
        shaft = inter(ring(13, 10, 3, 6), rect(0, 0, 13, 10))
        head = poly((12.5, 1.5), (16, 5.5), (12.5, 9.5))
        c.layer(union(shaft, head), None, GREEN_OUT, top=GREEN_TOP, bottom=GREEN_BOTTOM,
                light=GREEN_LIGHT)
    # front flap, tilted open
    c.layer(poly((3, 9), (16, 9), (13, 15), (0, 15)), None, FOLDER_OUT,
            top=FOLDER_TOP, bottom=FOLDER_BOTTOM)


def floppy(c, out, top, bottom, light):
    c.layer(poly((1, 1), (13, 1), (15, 3), (15, 15), (1, 15)), None, out,
            top=top, bottom=bottom, light=light)
    # metal shutter with its window
    c.layer(rect(4, 1, 12, 6), None, out, top=METAL_TOP, bottom=METAL_BOTTOM)
    c.layer(rect(8.5, 2, 10.5, 5), SLOT)
    # paper label with two written lines
    c.layer(rect(3, 8, 13, 15), WHITE, out)
    p = c.px
    for y in ((10, 12) if c.n < 24 else (10, 11.5, 13)):
        c.layer(rect(4 + p, y, 12 - p, y + p), TEXT_LINE)


def icon_save(c):
    floppy(c, PURPLE_OUT, PURPLE_TOP, PURPLE_BOTTOM, PURPLE_LIGHT)


def icon_save_as(c):
    floppy(c, FLOPPY_GREEN_OUT, FLOPPY_GREEN_TOP, FLOPPY_GREEN_BOTTOM, FLOPPY_GREEN_LIGHT)


def icon_plus(c):
    c.layer(union(rect(6, 1, 10, 15), rect(1, 6, 15, 10)), None, GREEN_OUT,
            top=GREEN_TOP, bottom=GREEN_BOTTOM, light=GREEN_LIGHT)


def icon_minus(c):
    c.layer(rect(1, 6, 15, 10), None, RED_OUT, top=RED_TOP, bottom=RED_BOTTOM, light=RED_LIGHT)


def icon_first(c):
    c.layer(ellipse(8, 8, 7.75, 7.75), None, GREEN_OUT, top=GREEN_TOP, bottom=GREEN_BOTTOM,
            light=GREEN_LIGHT)
    c.layer(poly((8, 2.5), (13, 7.5), (10, 7.5), (10, 13), (6, 13), (6, 7.5), (3, 7.5)), WHITE)


def icon_generate(c):
    page(c, 1, 0, 11, 15, 3)
    p = c.px
    for y in (4, 6, 8) if c.n < 24 else (4, 5.5, 7):
        c.layer(rect(3, y, 8 if y > 4 else 6.5, y + p), TEXT_LINE)
    c.layer(poly((4, 9), (9, 9), (9, 6), (15.5, 10.5), (9, 15), (9, 12), (4, 12)), None, RED_OUT,
            top=RED_TOP, bottom=RED_BOTTOM, light=RED_LIGHT)


def icon_exit(c):
    # frame and the bright doorway behind the open door
    c.layer(rect(2, 1, 15, 16), FRAME, WOOD_OUT)
    c.layer(rect(3, 2, 14, 16), None, None, top=DOORWAY_TOP, bottom=DOORWAY_BOTTOM)
    # the door leaf, hinged on the left and swung towards the viewer
    c.layer(poly((3, 2), (11, 0), (11, 16), (3, 16)), None, WOOD_OUT,
            top=WOOD_TOP, bottom=WOOD_BOTTOM, light=WOOD_LIGHT)
    if c.n < 24:
        c.layer(rect(9, 8, 10, 10), KNOB)
    else:
        c.layer(rect(5, 4, 9.5, 7.5), WOOD_DARK, WOOD_OUT)
        c.layer(rect(5, 9.5, 9.5, 14), WOOD_DARK, WOOD_OUT)
        c.layer(rect(9.5, 8, 10.5, 9), KNOB, WOOD_OUT)


HAND_16 = [
    "..kk.....",
    ".kwwk....",
    ".kwwk....",
    ".kwwkkk..",
    ".kwwkwwkk",
    "kkwwwwwwk",
    "kwkwwwwwk",
    "kwwwwwwsk",
    ".kwwwwsk.",
    "..kkkkk..",
]

HAND_32 = [
    "...kkkk...........",
    "..kwwwwk..........",
    "..kwwwwk..........",
    "..kwwwwk..........",
    "..kwwwwk..........",
    "..kwwwwk..........",
    "..kwwwwkkkk.......",
    "..kwwwwkwwwkkkk...",
    "..kwwwwkwwwkwwwkk.",
    "..kwwwwkwwwkwwwkwk",
    "kkkwwwwwwwwwwwwwwk",
    "kwwkwwwwwwwwwwwwwk",
    "kwwwkwwwwwwwwwwwwk",
    "kwwwwwwwwwwwwwwwsk",
    ".kwwwwwwwwwwwwwwsk",
    ".kwwwwwwwwwwwwwssk",
    "..kwwwwwwwwwwwssk.",
    "...kwwwwwwwwwssk..",
    "....kkkkkkkkkkk...",
]


HAND_24 = [
    "..kkk.........",
    ".kwwwk........",
    ".kwwwk........",
    ".kwwwk........",
    ".kwwwkkkk.....",
    ".kwwwkwwwkkk..",
    ".kwwwkwwwkwwkk",
    "kkwwwwwwwwwwwk",
    "kwkwwwwwwwwwwk",
    "kwwkwwwwwwwwsk",
    "kwwwwwwwwwwwsk",
    ".kwwwwwwwwwssk",
    "..kwwwwwwwssk.",
    "...kkkkkkkkk..",
]


def icon_form(c):
    c.layer(rect(0, 1, 14, 13), CLIENT, WINDOW_OUT)
    c.layer(rect(0, 1, 14, 4.5 if c.n >= 24 else 5), None, WINDOW_OUT,
            top=TITLE_TOP, bottom=TITLE_BOTTOM)
    if c.n < 24:
        c.layer(rect(2, 7, 6, 8), GADGET)
        c.layer(rect(2, 9, 5, 10), GADGET)
    else:
        c.layer(rect(2, 6.5, 7, 8), GADGET, rgb("#7d8596"))
        c.layer(rect(2, 9.5, 6, 11), GADGET, rgb("#7d8596"))
    pal = {"k": INK, "w": SKIN, "s": SKIN_SHADE}
    if c.n == 16:
        c.sprite(7, 6, HAND_16, pal)
    elif c.n == 24:
        c.sprite(10, 9, HAND_24, pal)
    else:
        c.sprite(14, 13, HAND_32, pal)


def icon_info(c):
    bubble = union(ellipse(8, 7, 7.75, 6.5), poly((3, 9), (8, 12), (1, 15.5)))
    c.layer(bubble, None, BUBBLE_OUT, top=BUBBLE_TOP, bottom=BUBBLE_BOTTOM)
    # the letter i: a dot over a stem, with a small foot at 32 pixels
    if c.n < 24:
        c.layer(rect(7, 3, 9, 5), LETTER)
        c.layer(rect(7, 6, 9, 11), LETTER)
    else:
        c.layer(rect(7, 2.5, 9, 4.5), LETTER)
        c.layer(rect(7, 5.5, 9, 10.5), LETTER)
        c.layer(rect(6, 10.5, 10, 11.5), LETTER)
        c.layer(rect(6, 5.5, 7, 6.5), LETTER)


def icon_licence(c):
    # page block (its bottom edge is the back cover), then the front cover,
    # a little wider than the pages, then the spine over both
    c.layer(rect(3, 11, 13.5, 16), WHITE, PURPLE_OUT)
    if c.n >= 24:
        c.layer(rect(6, 14, 13, 14.5), rgb("#c9c2d6"))
    c.layer(rect(3, 0, 14, 13.5 if c.n >= 24 else 13), None, PURPLE_OUT,
            top=PURPLE_TOP, bottom=PURPLE_BOTTOM, light=PURPLE_LIGHT)
    c.layer(rect(3, 0, 6, 16), PURPLE_DARK, PURPLE_OUT)
    if c.n >= 24:
        for y in (2, 12.5):
            c.layer(rect(3.5, y, 5.5, y + 0.5), PURPLE_TOP)
    c.layer(rect(7.5, 3, 12.5, 6), rgb("#efe4ff"), PURPLE_OUT)


# --------------------------------------------------------------------------
# The application icon: a form window with a hook, at the sizes of the hicolor
# icon theme. Outlines grow with the size so the large ones do not look thin.

APP_SIZES = (16, 32, 48, 64, 128, 256)

HOOK_OUT = rgb("#6b3000")
HOOK_TOP = rgb("#ffc870")
HOOK_BOTTOM = rgb("#e06a10")
HOOK_LIGHT = rgb("#ffe2b0")


def icon_app(c):
    w = max(1, c.n // 40)
    frame = round_rect(0.5, 1.5, 15.5, 14.5, 1.5)
    c.layer(frame, CLIENT, WINDOW_OUT, width=w)
    c.layer(inter(frame, rect(0, 0, 16, 5)), None, WINDOW_OUT, top=TITLE_TOP, bottom=TITLE_BOTTOM, width=w)
    if c.n >= 32:
        c.layer(rect(2.5, 6.5, 7.5, 8), GADGET, rgb("#7d8596"), width=w)
        c.layer(rect(2.5, 9.5, 6, 11), GADGET, rgb("#7d8596"), width=w)
    else:
        c.layer(rect(2, 7, 6, 8), GADGET)
        c.layer(rect(2, 9, 5, 10), GADGET)
    # the hook: a shaft coming down on the right, bending round to the left
    # and ending in a barb that points up
    shaft = rect(10.5, 3.5, 12.75, 10.5)
    bend = inter(ring(9.5, 10.5, 1.0, 3.25), rect(6, 10.5, 13, 15))
    barb = poly((6.25, 10.75), (8.75, 10.75), (6.25, 7.25))
    c.layer(union(shaft, bend, barb), None, HOOK_OUT, top=HOOK_TOP, bottom=HOOK_BOTTOM, light=HOOK_LIGHT, width=w)


def render_app(n):
    c = Canvas(n)
    icon_app(c)
    return c.pix


ICONS = [icon_new, icon_open, icon_save, icon_save_as, icon_plus, icon_minus,
         icon_first, icon_generate, icon_exit, icon_form, icon_info, icon_licence]


def render(number, n):
    c = Canvas(n)
    ICONS[number](c)
    return c.pix


# --------------------------------------------------------------------------
# Preview sheet: every icon at each size on a light and a dark toolbar
# colour, magnified with hard pixel edges.

def preview(path, zoom=6):
    backgrounds = (rgb("#f0f0f0"), rgb("#2b2b2b"))
    cell = 32 + 8
    width = len(ICONS) * cell * zoom
    height = len(backgrounds) * len(SIZES) * cell * zoom
    sheet = [[(128, 128, 128, 255)] * width for _ in range(height)]
    for b, bg in enumerate(backgrounds):
        for s, n in enumerate(SIZES):
            ybase = (b * len(SIZES) + s) * cell
            for k in range(len(ICONS)):
                pix = render(k, n)
                xbase = k * cell
                for y in range(cell):
                    for x in range(cell):
                        px = bg
                        ix, iy = x - 4, y - 4
                        if 0 <= ix < n and 0 <= iy < n:
                            fr, fg, fb, fa = pix[iy][ix]
                            a = fa / 255.0
                            px = (int(fr * a + bg[0] * (1 - a)), int(fg * a + bg[1] * (1 - a)),
                                  int(fb * a + bg[2] * (1 - a)), 255)
                        for dy in range(zoom):
                            row = sheet[(ybase + y) * zoom + dy]
                            for dx in range(zoom):
                                row[(xbase + x) * zoom + dx] = px
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, sheet))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "resources", "icons"),
                    help="output folder (default: resources/icons)")
    ap.add_argument("--preview", help="also write a magnified preview sheet to this file")
    args = ap.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for k in range(len(ICONS)):
        for n in SIZES:
            name = os.path.join(args.out, "icon%02d_%d.png" % (k, n))
            with open(name, "wb") as f:
                f.write(png_bytes(n, n, render(k, n)))
    for n in APP_SIZES:
        name = os.path.join(args.out, "hookwright_%d.png" % n)
        with open(name, "wb") as f:
            f.write(png_bytes(n, n, render_app(n)))
    if args.preview:
        preview(args.preview)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
