#!/usr/bin/env python3
"""Draws the game's thumbnails, anchor sprites, cursors and line textures into data/sprites/.

Every picture is a flat side view built from filled polygons, drawn at four times its size and
averaged down, so edges are smooth. Nothing random: running the script again gives the same files.

    python3 tools/gen_sprites.py [output folder]
"""

import math
import os
import struct
import sys
import zlib

SS = 4  # samples per pixel along each axis


# --- colours ---------------------------------------------------------------------------------------

def hexc(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


CLEAR = (0, 0, 0, 0)
TYRE = hexc("26282c")
HUB = hexc("b8bcc4")
GLASS = hexc("a8d8f0")
WHITE = hexc("f4f4f0")
BLACK = hexc("1c1c20")
DARK = hexc("3a3d44")
GREY = hexc("8a8f98")
CHROME = hexc("d0d4da")


# --- a canvas of palette indices at SS times the final size ----------------------------------------

class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.w = width * SS
        self.h = height * SS
        self.palette = [CLEAR]
        self.rows = [bytearray(self.w) for _ in range(self.h)]

    def _index(self, colour):
        if colour not in self.palette:
            if len(self.palette) >= 256:
                raise ValueError("too many colours in one picture")
            self.palette.append(colour)
        return self.palette.index(colour)

    def poly(self, points, colour):
        """Fills a polygon given in picture units, y pointing up (even-odd rule)."""
        idx = self._index(colour)
        pts = [(x * SS, (self.height - y) * SS) for x, y in points]
        ys = [p[1] for p in pts]
        y0 = max(0, int(math.floor(min(ys))))
        y1 = min(self.h - 1, int(math.ceil(max(ys))))
        n = len(pts)
        for row in range(y0, y1 + 1):
            yc = row + 0.5
            xs = []
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            line = self.rows[row]
            for k in range(0, len(xs) - 1, 2):
                a = max(0, int(math.ceil(xs[k] - 0.5)))
                b = min(self.w, int(math.ceil(xs[k + 1] - 0.5)))
                if b > a:
                    line[a:b] = bytes([idx]) * (b - a)

    def pixels(self):
        """Averages each SS x SS block, weighting colour by alpha so edges do not darken."""
        out = []
        area = SS * SS
        pal = self.palette
        for y in range(self.height):
            block_rows = self.rows[y * SS:(y + 1) * SS]
            row = bytearray()
            for x in range(self.width):
                r = g = b = a = 0
                for line in block_rows:
                    for i in line[x * SS:(x + 1) * SS]:
                        cr, cg, cb, ca = pal[i]
                        r += cr * ca
                        g += cg * ca
                        b += cb * ca
                        a += ca
                if a:
                    row += bytes((r // a, g // a, b // a, a // area))
                else:
                    row += bytes(4)
            out.append(bytes(row))
        return out


# --- shapes in picture units -----------------------------------------------------------------------

def circle_points(cx, cy, r, segments=48, start=0.0, end=2 * math.pi):
    steps = max(2, int(segments * (end - start) / (2 * math.pi)))
    return [(cx + r * math.cos(start + (end - start) * i / steps), cy + r * math.sin(start + (end - start) * i / steps))
            for i in range(steps + 1)]


def rect(c, x0, y0, x1, y1, colour):
    c.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)


def rrect(c, x0, y0, x1, y1, radius, colour):
    r = min(radius, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -math.pi / 2), (x1 - r, y1 - r, 0.0),
                       (x0 + r, y1 - r, math.pi / 2), (x0 + r, y0 + r, math.pi)):
        pts += circle_points(cx, cy, r, 32, a0, a0 + math.pi / 2)
    c.poly(pts, colour)


def disc(c, cx, cy, r, colour):
    c.poly(circle_points(cx, cy, r, 64)[:-1], colour)


def ellipse(c, cx, cy, rx, ry, colour):
    c.poly([(cx + rx * math.cos(2 * math.pi * i / 64), cy + ry * math.sin(2 * math.pi * i / 64)) for i in range(64)],
           colour)


def ring(c, cx, cy, r_out, r_in, colour):
    outer = circle_points(cx, cy, r_out, 64)[:-1]
    inner = circle_points(cx, cy, r_in, 64)[:-1]
    # One outline that runs round the outside and back round the inside: the even-odd fill leaves the hole.
    c.poly(outer + [outer[0]] + [inner[0]] + inner[::-1] + [inner[0]], colour)


def bar(c, ax, ay, bx, by, width, colour):
    """A straight strip of the given width from a to b."""
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    c.poly([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)], colour)


def wheel(c, cx, r, ground=26):
    disc(c, cx, ground + r, r, TYRE)
    disc(c, cx, ground + r, r * 0.5, HUB)
    disc(c, cx, ground + r, r * 0.18, DARK)


def spoked_wheel(c, cx, cy, r, colour, spokes=8, width=1.6):
    ring(c, cx, cy, r, r - 3, colour)
    for i in range(spokes):
        a = math.pi * i / spokes
        bar(c, cx - r * math.cos(a), cy - r * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), width, colour)
    disc(c, cx, cy, max(2.0, r * 0.15), colour)


# --- vehicles: side views facing right, wheels on the line y = 26 -----------------------------------

def car_like(c, body, roof, x0=14, x1=114, top=54, cabin=(34, 90, 78, 44), wheels=(38, 92), r=12):
    rrect(c, x0, 34, x1, top, 8, body)
    cx0, cx1, cy1, cx_top = cabin
    c.poly([(cx0, top - 1), (cx1, top - 1), (cx1 - 14, cy1), (cx_top, cy1)], roof)
    mid = (cx0 + cx1) / 2
    c.poly([(cx0 + 6, top + 2), (mid - 2, top + 2), (mid - 2, cy1 - 4), (cx_top + 3, cy1 - 4)], GLASS)
    c.poly([(mid + 2, top + 2), (cx1 - 6, top + 2), (cx1 - 16, cy1 - 4), (mid + 2, cy1 - 4)], GLASS)
    for x in wheels:
        wheel(c, x, r)


def thumb_car(c):
    car_like(c, hexc("d9342b"), hexc("d9342b"))


def thumb_stationwagon(c):
    body = hexc("3f8f4f")
    rrect(c, 8, 34, 120, 54, 7, body)
    c.poly([(20, 53), (100, 53), (88, 76), (22, 76)], body)
    for x0, x1 in ((26, 46), (50, 70), (74, 90)):
        c.poly([(x0, 56), (x1, 56), (x1 - (4 if x1 == 90 else 0), 72), (x0, 72)], GLASS)
    for x in (32, 96):
        wheel(c, x, 12)


def thumb_van(c):
    rrect(c, 10, 32, 118, 88, 12, hexc("2fa3a0"))
    rrect(c, 10, 62, 118, 88, 12, WHITE)
    rect(c, 10, 60, 118, 64, hexc("2fa3a0"))
    for x0 in (20, 46, 72):
        rrect(c, x0, 66, x0 + 20, 82, 3, GLASS)
    c.poly([(96, 66), (112, 66), (114, 82), (96, 82)], GLASS)
    ellipse(c, 62, 94, 46, 5, hexc("f29a2e"))
    for x in (32, 96):
        wheel(c, x, 12)


def thumb_schoolbus(c):
    yellow = hexc("f5c518")
    rrect(c, 4, 32, 124, 84, 7, yellow)
    rect(c, 4, 48, 124, 52, BLACK)
    for i in range(5):
        rrect(c, 10 + i * 20, 60, 26 + i * 20, 78, 2, GLASS)
    c.poly([(110, 56), (120, 56), (122, 78), (110, 78)], GLASS)
    for x in (26, 102):
        wheel(c, x, 12)


def thumb_monstertruck(c):
    body = hexc("7b3fb0")
    rrect(c, 16, 62, 112, 82, 6, body)
    c.poly([(40, 81), (92, 81), (82, 100), (48, 100)], body)
    c.poly([(50, 84), (82, 84), (76, 96), (52, 96)], GLASS)
    rect(c, 30, 56, 98, 62, DARK)
    for x in (32, 96):
        wheel(c, x, 24, ground=20)


def thumb_dumptruck(c):
    orange = hexc("f08a1c")
    rect(c, 8, 34, 120, 40, DARK)
    c.poly([(6, 44), (80, 40), (84, 74), (10, 82)], hexc("e0b020"))
    c.poly([(10, 48), (76, 45), (78, 66), (12, 72)], hexc("c49312"))
    rrect(c, 86, 34, 122, 80, 6, orange)
    c.poly([(96, 60), (116, 60), (116, 74), (100, 74)], GLASS)
    for x in (24, 56, 104):
        wheel(c, x, 12)


def thumb_vespa(c):
    blue = hexc("6cc3d5")
    c.poly([(24, 40), (76, 40), (96, 52), (102, 84), (94, 86), (84, 58), (60, 60), (36, 62), (20, 54)], blue)
    rrect(c, 34, 60, 66, 66, 3, hexc("5a3a22"))
    bar(c, 98, 84, 92, 92, 3, DARK)
    bar(c, 86, 94, 104, 94, 3, DARK)
    for x in (32, 96):
        wheel(c, x, 10)


def thumb_vintagecar(c):
    green = hexc("2e5e3a")
    ellipse(c, 36, 42, 22, 14, BLACK)
    ellipse(c, 96, 42, 22, 14, BLACK)
    rrect(c, 16, 38, 116, 58, 5, green)
    rrect(c, 30, 57, 80, 92, 4, green)
    rect(c, 28, 90, 82, 94, BLACK)
    rrect(c, 36, 64, 52, 84, 2, GLASS)
    rrect(c, 58, 64, 74, 84, 2, GLASS)
    disc(c, 112, 54, 4, CHROME)
    for x in (36, 96):
        wheel(c, x, 13)


def thumb_mini(c):
    red = hexc("c8202c")
    rrect(c, 22, 34, 106, 56, 7, red)
    c.poly([(32, 55), (96, 55), (92, 74), (36, 74)], red)
    rrect(c, 32, 72, 96, 78, 3, WHITE)
    c.poly([(38, 58), (62, 58), (62, 70), (40, 70)], GLASS)
    c.poly([(66, 58), (90, 58), (88, 70), (66, 70)], GLASS)
    for x in (40, 88):
        wheel(c, x, 11)


def thumb_icecream(c):
    pink = hexc("f4a6c6")
    rrect(c, 8, 32, 120, 86, 8, pink)
    rect(c, 8, 46, 120, 52, WHITE)
    rrect(c, 20, 58, 76, 80, 3, hexc("fff1c8"))
    c.poly([(96, 60), (112, 60), (114, 80), (96, 80)], GLASS)
    c.poly([(40, 86), (52, 86), (46, 104)], hexc("d9a25a"))
    disc(c, 46, 108, 8, hexc("f7e3ef"))
    disc(c, 46, 114, 5, hexc("e0507a"))
    for x in (30, 98):
        wheel(c, x, 12)


def thumb_lorry(c):
    rect(c, 6, 34, 122, 40, DARK)
    rrect(c, 6, 40, 86, 92, 3, hexc("e8e8e2"))
    rect(c, 6, 40, 86, 46, hexc("b9bcc2"))
    rrect(c, 90, 36, 122, 82, 7, hexc("2f6fbf"))
    c.poly([(98, 62), (118, 62), (118, 76), (102, 76)], GLASS)
    for x in (22, 48, 106):
        wheel(c, x, 11)


def thumb_londonbus(c):
    red = hexc("d32020")
    rrect(c, 8, 32, 120, 112, 8, red)
    for row_y in (54, 84):
        for i in range(5):
            rrect(c, 14 + i * 20, row_y, 30 + i * 20, row_y + 18, 2, GLASS)
    rect(c, 8, 78, 120, 81, hexc("f0e6c8"))
    for x in (28, 100):
        wheel(c, x, 12)


def thumb_police(c):
    car_like(c, hexc("1f3f8f"), WHITE)
    rect(c, 14, 44, 114, 48, WHITE)
    rect(c, 52, 78, 60, 84, hexc("e02020"))
    rect(c, 60, 78, 68, 84, hexc("2060f0"))


def thumb_taxi(c):
    car_like(c, hexc("f6c400"), hexc("f6c400"))
    for i in range(10):
        rect(c, 16 + i * 10, 44, 21 + i * 10, 48, BLACK)
        rect(c, 21 + i * 10, 40, 26 + i * 10, 44, BLACK)
    rrect(c, 52, 78, 72, 86, 2, WHITE)


def thumb_ferrari(c):
    red = hexc("e01818")
    c.poly([(6, 34), (122, 34), (122, 46), (90, 54), (66, 64), (40, 62), (16, 54), (6, 48)], red)
    c.poly([(48, 58), (66, 60), (82, 54), (52, 54)], GLASS)
    c.poly([(8, 50), (18, 50), (18, 60), (8, 60)], BLACK)
    for x in (32, 98):
        wheel(c, x, 11)


def thumb_ape(c):
    green = hexc("3aa86b")
    rrect(c, 14, 34, 74, 70, 5, hexc("d9c79a"))
    c.poly([(72, 34), (112, 34), (114, 76), (96, 92), (72, 92)], green)
    c.poly([(84, 62), (106, 62), (106, 76), (96, 86), (84, 86)], GLASS)
    rect(c, 10, 70, 78, 76, green)
    for x in (34, 98):
        wheel(c, x, 10)


def thumb_beetle(c):
    blue = hexc("7ab8e8")
    top = [(64 + 54 * math.cos(a), 34 + 46 * math.sin(a)) for a in [math.pi * i / 40 for i in range(41)]]
    c.poly(top, blue)
    c.poly([(46, 58), (62, 58), (62, 74), (50, 70)], GLASS)
    c.poly([(66, 58), (84, 58), (78, 70), (66, 74)], GLASS)
    for x in (34, 94):
        ellipse(c, x, 40, 20, 14, hexc("5b95c4"))
        wheel(c, x, 12)


def thumb_wreckingball(c):
    rect(c, 8, 34, 100, 42, DARK)
    rrect(c, 70, 36, 104, 74, 5, hexc("f2b705"))
    c.poly([(78, 56), (98, 56), (98, 68), (82, 68)], GLASS)
    bar(c, 30, 44, 64, 110, 7, hexc("f2b705"))
    bar(c, 64, 110, 20, 110, 3, DARK)
    bar(c, 20, 110, 20, 74, 1.6, DARK)
    disc(c, 20, 62, 14, BLACK)
    for x in (28, 86):
        wheel(c, x, 11)


def thumb_chopper(c):
    r = 14
    frame = hexc("1e1e22")
    bar(c, 26, 40, 64, 44, 4, frame)
    bar(c, 64, 44, 104, 40, 3, CHROME)
    bar(c, 104, 40, 88, 84, 3, CHROME)
    bar(c, 26, 40, 50, 60, 4, frame)
    rrect(c, 56, 52, 80, 64, 6, hexc("c0392b"))
    rrect(c, 34, 56, 56, 62, 3, hexc("3a2a1e"))
    bar(c, 84, 84, 94, 90, 3, CHROME)
    for x in (26, 104):
        wheel(c, x, r)


def thumb_pennyfarthing(c):
    frame = hexc("2c2c30")
    spoked_wheel(c, 80, 66, 40, frame, spokes=10)
    spoked_wheel(c, 22, 36, 10, frame, spokes=5, width=1.2)
    bar(c, 22, 36, 44, 94, 3, frame)
    bar(c, 44, 94, 80, 108, 3, frame)
    rrect(c, 68, 106, 88, 112, 3, hexc("6b3b1f"))
    bar(c, 80, 108, 96, 116, 2.5, frame)


def thumb_suv(c):
    grey = hexc("4a5560")
    rrect(c, 8, 36, 120, 68, 7, grey)
    c.poly([(18, 67), (100, 67), (92, 90), (20, 90)], grey)
    for x0, x1 in ((24, 48), (52, 74), (78, 92)):
        c.poly([(x0, 70), (x1, 70), (x1 - (4 if x1 == 92 else 0), 86), (x0, 86)], GLASS)
    rect(c, 8, 44, 120, 47, hexc("8a96a2"))
    for x in (32, 96):
        wheel(c, x, 14)


# --- boats: the waterline is y = 40 ----------------------------------------------------------------

HULL = hexc("a8352a")
NAVY = hexc("1f3c6b")


def hull(c, x0, x1, top, bottom=26, colour=HULL, bow=14):
    c.poly([(x0, top), (x1, top), (x1 - bow, bottom), (x0 + 4, bottom)], colour)


def thumb_paddlelarge(c):
    hull(c, 6, 122, 46)
    rect(c, 6, 42, 122, 46, WHITE)
    rrect(c, 24, 46, 104, 64, 2, WHITE)
    rrect(c, 34, 64, 94, 80, 2, WHITE)
    for i in range(6):
        rect(c, 28 + i * 12, 52, 34 + i * 12, 58, GLASS)
    rect(c, 60, 80, 70, 104, BLACK)
    rect(c, 58, 100, 72, 104, hexc("c0392b"))
    spoked_wheel(c, 14, 50, 16, hexc("c0392b"), spokes=6, width=2.5)


def thumb_paddlesmall(c):
    hull(c, 18, 112, 46)
    rect(c, 18, 42, 112, 46, WHITE)
    rrect(c, 40, 46, 92, 66, 3, WHITE)
    for i in range(3):
        rect(c, 46 + i * 14, 52, 54 + i * 14, 60, GLASS)
    rect(c, 62, 66, 70, 84, BLACK)
    spoked_wheel(c, 24, 50, 13, hexc("c0392b"), spokes=6, width=2.2)


def thumb_houseboat(c):
    hull(c, 8, 120, 42, colour=hexc("6b4a2f"), bow=8)
    rrect(c, 22, 42, 104, 76, 2, hexc("e9d8b0"))
    c.poly([(16, 76), (110, 76), (92, 96), (34, 96)], hexc("b23a2a"))
    for x in (32, 54, 76):
        rect(c, x, 52, x + 14, 66, GLASS)
    rect(c, 92, 42, 100, 64, hexc("6b4a2f"))


def thumb_hoverboat(c):
    rrect(c, 8, 26, 112, 42, 8, BLACK)
    rrect(c, 10, 40, 110, 52, 5, hexc("e85d2a"))
    c.poly([(40, 52), (96, 52), (88, 72), (48, 72)], WHITE)
    c.poly([(52, 56), (86, 56), (82, 68), (54, 68)], GLASS)
    ring(c, 22, 76, 20, 16, DARK)
    bar(c, 22, 58, 22, 94, 3, GREY)
    bar(c, 6, 76, 38, 76, 3, GREY)
    bar(c, 22, 52, 22, 58, 4, DARK)


def thumb_yacht(c):
    hull(c, 10, 120, 44, colour=WHITE, bow=20)
    rect(c, 14, 36, 106, 40, NAVY)
    rrect(c, 34, 44, 74, 54, 3, WHITE)
    rect(c, 40, 47, 68, 51, GLASS)
    bar(c, 64, 54, 64, 120, 3, DARK)
    c.poly([(66, 60), (112, 60), (66, 118)], hexc("f2f2ea"))
    c.poly([(62, 60), (24, 60), (62, 108)], hexc("e8c35a"))


def thumb_cargoship(c):
    c.poly([(4, 48), (124, 48), (114, 26), (10, 26)], NAVY)
    rect(c, 8, 26, 116, 34, hexc("b33a2a"))
    colours = [hexc("d9534f"), hexc("f0ad4e"), hexc("5bc0de"), hexc("5cb85c"), hexc("8e6fc2")]
    k = 0
    for row in range(2):
        for col in range(5):
            rrect(c, 26 + col * 17, 48 + row * 12, 42 + col * 17, 59 + row * 12, 1, colours[k % 5])
            k += 3
    rect(c, 6, 48, 22, 88, WHITE)
    rect(c, 8, 78, 20, 84, GLASS)
    rect(c, 10, 88, 16, 100, hexc("b33a2a"))


# --- aircraft --------------------------------------------------------------------------------------

def thumb_biplane(c):
    red = hexc("c83228")
    yellow = hexc("f2c230")
    c.poly([(14, 62), (96, 58), (112, 64), (96, 72), (26, 70), (12, 78)], red)
    c.poly([(10, 68), (24, 68), (16, 88), (8, 88)], red)
    rrect(c, 40, 84, 100, 90, 3, yellow)
    rrect(c, 44, 54, 100, 60, 3, yellow)
    for x in (52, 88):
        bar(c, x, 60, x, 84, 2, DARK)
    rect(c, 112, 50, 116, 78, DARK)
    disc(c, 114, 64, 4, GREY)
    bar(c, 70, 58, 66, 40, 2.5, DARK)
    bar(c, 80, 58, 84, 40, 2.5, DARK)
    wheel(c, 74, 7, ground=28)
    rrect(c, 58, 70, 70, 76, 3, GLASS)


def thumb_helicopter(c):
    blue = hexc("2d6fb8")
    ellipse(c, 74, 62, 30, 20, blue)
    c.poly([(74, 68), (100, 70), (98, 56), (74, 54)], GLASS)
    bar(c, 46, 64, 8, 70, 8, blue)
    c.poly([(4, 62), (14, 66), (12, 86), (6, 84)], blue)
    disc(c, 9, 70, 6, DARK)
    bar(c, 74, 82, 74, 92, 4, DARK)
    rrect(c, 18, 92, 124, 96, 2, DARK)
    bar(c, 56, 42, 52, 32, 3, DARK)
    bar(c, 90, 42, 94, 32, 3, DARK)
    rrect(c, 40, 29, 108, 33, 2, DARK)


def thumb_blimp(c):
    silver = hexc("b9c0c8")
    c.poly([(10, 64), (2, 88), (14, 88), (24, 70)], hexc("d24a3a"))
    c.poly([(10, 64), (2, 40), (14, 40), (24, 58)], hexc("d24a3a"))
    ellipse(c, 66, 64, 56, 26, silver)
    rect(c, 14, 60, 120, 66, hexc("d24a3a"))
    rrect(c, 52, 30, 82, 42, 4, DARK)
    rect(c, 56, 33, 78, 39, GLASS)


def thumb_hydraulic(c):
    body = hexc("2b5fa8")
    disc(c, 16, 64, 10, DARK)
    disc(c, 112, 64, 10, DARK)
    disc(c, 16, 64, 4, HUB)
    disc(c, 112, 64, 4, HUB)
    rrect(c, 20, 54, 72, 74, 4, body)
    rect(c, 72, 59, 108, 69, CHROME)
    rect(c, 66, 52, 72, 76, hexc("1d4680"))


# --- anchors, cursors, line textures ---------------------------------------------------------------

def anchor_normal(c):
    disc(c, 32, 32, 28, DARK)
    disc(c, 32, 32, 22, WHITE)
    disc(c, 32, 32, 6, DARK)


def anchor_fixed(c):
    disc(c, 32, 32, 28, WHITE)
    disc(c, 32, 32, 22, hexc("5a5e66"))
    rect(c, 26, 26, 38, 38, WHITE)


def anchor_split(c):
    disc(c, 32, 32, 28, DARK)
    disc(c, 32, 32, 22, hexc("5cc060"))
    rect(c, 30, 2, 34, 62, DARK)


def arrow(c, colour, outline):
    shape = [(4, 30), (4, 6), (10, 12), (15, 2), (19, 4), (14, 14), (22, 14)]
    grown = [(x + (0.9 if x > 8 else -1.2), y + (1.2 if y > 20 else -1.0)) for x, y in shape]
    c.poly(grown, outline)
    c.poly(shape, colour)


def cursor_normal(c):
    arrow(c, WHITE, BLACK)


def cursor_move(c):
    for angle in range(4):
        a = math.pi / 2 * angle
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        tip = (16 + 14 * ux, 16 + 14 * uy)
        base = (16 + 8 * ux, 16 + 8 * uy)
        c.poly([tip, (base[0] + 5 * px, base[1] + 5 * py), (base[0] - 5 * px, base[1] - 5 * py)], BLACK)
        bar(c, 16, 16, base[0], base[1], 5, BLACK)
    for angle in range(4):
        a = math.pi / 2 * angle
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        tip = (16 + 12 * ux, 16 + 12 * uy)
        base = (16 + 8.5 * ux, 16 + 8.5 * uy)
        c.poly([tip, (base[0] + 3.5 * px, base[1] + 3.5 * py), (base[0] - 3.5 * px, base[1] - 3.5 * py)], WHITE)
        bar(c, 16, 16, base[0], base[1], 2.5, WHITE)


def cursor_delete(c):
    bar(c, 5, 5, 27, 27, 8, BLACK)
    bar(c, 5, 27, 27, 5, 8, BLACK)
    bar(c, 6, 6, 26, 26, 5, hexc("e23b30"))
    bar(c, 6, 26, 26, 6, 5, hexc("e23b30"))


def cursor_selecttoggle(c):
    arrow(c, WHITE, BLACK)
    rect(c, 19, 3, 31, 7, BLACK)
    rect(c, 23, -1, 27, 11, BLACK)
    rect(c, 20, 4, 30, 6, WHITE)
    rect(c, 24, 0, 26, 10, WHITE)


def line_dashed(c):
    rect(c, 0, 0, 20, 8, WHITE)


def line_dotted(c):
    disc(c, 4, 4, 3.4, WHITE)


# --- table and output ------------------------------------------------------------------------------

THUMBS = {
    "thumb-car": thumb_car,
    "thumb-stationwagon": thumb_stationwagon,
    "thumb-van": thumb_van,
    "thumb-schoolbus": thumb_schoolbus,
    "thumb-monstertruck": thumb_monstertruck,
    "thumb-dumptruck": thumb_dumptruck,
    "thumb-vespa": thumb_vespa,
    "thumb-vintagecar": thumb_vintagecar,
    "thumb-mini": thumb_mini,
    "thumb-icecream": thumb_icecream,
    "thumb-lorry": thumb_lorry,
    "thumb-londonbus": thumb_londonbus,
    "thumb-police": thumb_police,
    "thumb-taxi": thumb_taxi,
    "thumb-ferrari": thumb_ferrari,
    "thumb-ape": thumb_ape,
    "thumb-beetle": thumb_beetle,
    "thumb-wreckingball": thumb_wreckingball,
    "thumb-chopper": thumb_chopper,
    "thumb-pennyfarthing": thumb_pennyfarthing,
    "thumb-suv": thumb_suv,
    "thumb-paddlelarge": thumb_paddlelarge,
    "thumb-paddlesmall": thumb_paddlesmall,
    "thumb-houseboat": thumb_houseboat,
    "thumb-hoverboat": thumb_hoverboat,
    "thumb-yacht": thumb_yacht,
    "thumb-cargoship": thumb_cargoship,
    "thumb-biplane": thumb_biplane,
    "thumb-helicopter": thumb_helicopter,
    "thumb-blimp": thumb_blimp,
    "thumb-hydraulic": thumb_hydraulic,
}

OTHERS = {
    "anchor-normal": (64, 64, anchor_normal),
    "anchor-fixed": (64, 64, anchor_fixed),
    "anchor-split": (64, 64, anchor_split),
    "cursor-normal": (32, 32, cursor_normal),
    "cursor-move": (32, 32, cursor_move),
    "cursor-delete": (32, 32, cursor_delete),
    "cursor-selecttoggle": (32, 32, cursor_selecttoggle),
    "line-dashed": (32, 8, line_dashed),
    "line-dotted": (8, 8, line_dotted),
}


def png_bytes(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def write_atomic(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sprites")
    os.makedirs(out, exist_ok=True)
    jobs = [(name, 128, 128, draw) for name, draw in THUMBS.items()]
    jobs += [(name, w, h, draw) for name, (w, h, draw) in OTHERS.items()]
    for name, w, h, draw in jobs:
        canvas = Canvas(w, h)
        draw(canvas)
        write_atomic(os.path.join(out, name + ".png"), png_bytes(w, h, canvas.pixels()))
    print("wrote {} images to {}".format(len(jobs), os.path.normpath(out)))


if __name__ == "__main__":
    main()
