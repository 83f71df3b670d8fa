#!/usr/bin/env python3
"""Writes the wardrobe's six monsters as SVG files, every part in every look.

    python3 tools/make_monsters.py            # writes assets/monsters/*.svg
    python3 tools/make_monsters.py --check    # exits 1 if a committed file differs
    python3 tools/make_monsters.py --out DIR  # writes into DIR instead of assets/

Standard library only, and the shapes and checks of tools/make_art.py, so the
files load in SDL2_image's nanosvg and share the game's look.

A monster stands in a frame of 300 x 480 units, from y = -40 (room for a tall
hat) to 440, and is cut into three parts that fit together again when they
are drawn one above the other:

    head  y -40 to 200  (MONSTER_head_K.svg, 300 x 240)
    body  y 180 to 350  (MONSTER_body_K.svg, 300 x 170)
    feet  y 330 to 440  (MONSTER_feet_K.svg, 300 x 110)

Drawn feet first, then the body, then the head, the overlaps hide the seams.
K is the look: 0 the monster's own, 1 to 6 the six hats, tops or shoes worn
over it. MONSTER_blink.svg, in the head's box, shuts its eyes when drawn over
any of its heads. MONSTER_button_off.svg and _on.svg (200 x 200) are the looks of the
monster's selection button; the chosen one has a ring, a tick and a brighter
tile, so that the choice does not rest on colour alone.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art as A  # noqa: E402
from make_art import COL, INK, LIGHT, SHADE, X, circle, ellipse, group, n, path, polygon, rect  # noqa: E402

EDGE = 6
FRAME_W = 300
PARTS = {"head": (-40, 240), "body": (180, 170), "feet": (330, 110)}
MONSTERS = ["bat", "pickle", "yellow", "skinny", "monsterInc", "octo"]


def ink(**kw):
    kw.setdefault("stroke_width", EDGE)
    return A.inked(**kw)


def eye(cx, cy, r, look=(0.15, 0.2)):
    pr = r * 0.5
    px, py = cx + look[0] * r, cy + look[1] * r
    return [circle(cx, cy, r, **ink(fill="#FFFFFF", stroke_width=5)),
            circle(px, py, pr, fill=INK),
            circle(px + pr * 0.35, py - pr * 0.4, pr * 0.38, fill="#FFFFFF")]


def eyes(where, look=(0.15, 0.2)):
    out = []
    for cx, cy, r in where:
        out += eye(cx, cy, r, look)
    return out


def blink(m):
    """The monster's eyes shut: lids of its own colour with a sleepy curve."""
    out = []
    for cx, cy, r in m.eyes:
        out += [circle(cx, cy, r + 1, **ink(fill=m.main, stroke_width=5)),
                smile(cx - r * 0.7, cx + r * 0.7, cy + r * 0.1, r * 0.65, width=5)]
    top, height = PARTS["head"]
    return A.svg(FRAME_W, height, [group(out, transform="translate(0 %s)" % n(-top))])


def cheeks(xl, xr, y, r=12):
    return [ellipse(xl, y, r, r * 0.6, fill=X["cheek"], fill_opacity=0.85),
            ellipse(xr, y, r, r * 0.6, fill=X["cheek"], fill_opacity=0.85)]


def smile(x0, x1, y, depth, width=6):
    return path("M%s %s Q%s %s %s %s" % (n(x0), n(y), n((x0 + x1) / 2), n(y + depth), n(x1), n(y)),
                fill="none", stroke=INK, stroke_width=width, stroke_linecap="round")


def open_mouth(x0, x1, y, depth, tongue=True):
    d = "M%s %s Q%s %s %s %sZ" % (n(x0), n(y), n((x0 + x1) / 2), n(y + depth * 2), n(x1), n(y))
    out = [path(d, **ink(fill=INK, stroke_width=5))]
    if tongue:
        out.append(ellipse((x0 + x1) / 2, y + depth * 0.95, (x1 - x0) * 0.22, depth * 0.35,
                           fill=COL["pink"]))
    return out


def rounded_box(x0, y0, x1, y1, r, **kw):
    return rect(x0, y0, x1 - x0, y1 - y0, min(r, (x1 - x0) / 2, (y1 - y0) / 2), **kw)


def fuzzy_d(cx, cy, rx, ry, teeth=22, depth=7, start=0):
    """An oval with a soft zigzag edge: fur."""
    pts = []
    for i in range(teeth * 2):
        a = math.radians(start + i * 180 / teeth)
        k = 1 if i % 2 == 0 else (1 - depth / min(rx, ry))
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return A.rounded_d(pts, 4)


def leg(x0, y0, x1, y1, w, fill):
    return A.duo(A.line_d((x0, y0), (x1, y1)), fill, w, edge=EDGE / 2 + 1)


# ---------------------------------------------------------------- monsters --
#
# Each monster: its colours, its head, body and feet drawn in the frame, and
# where clothes go: the top of its head (hat_y) and the head's width there,
# the box of its chest (for tops), and its feet (for shoes).


class Bat:
    main, shade, light = COL["purple"], SHADE["purple"], LIGHT["purple"]
    eyes = [(122, 124, 21), (178, 124, 21)]
    hat_y, hat_w = 66, 92
    chest = (100, 196, 200, 338)
    feet = [(122, 412, 1), (178, 412, 1)]

    def head(self):
        ear_l = "M104 100 L66 24 Q98 40 132 72Z"
        ear_r = "M196 100 L234 24 Q202 40 168 72Z"
        return [path(ear_l, **ink(fill=self.main)), path(ear_r, **ink(fill=self.main)),
                path("M100 86 L78 42 Q98 54 116 72Z", fill=COL["pink"]),
                path("M200 86 L222 42 Q202 54 184 72Z", fill=COL["pink"]),
                ellipse(150, 132, 80, 64, **ink(fill=self.main)),
                ellipse(150, 100, 44, 16, fill="#FFFFFF", fill_opacity=0.25)] + \
            eyes(self.eyes) + cheeks(100, 200, 158) + [
                smile(126, 174, 162, 18),
                path("M136 168 L141 181 L146 170Z", **ink(fill="#FFFFFF", stroke_width=3)),
                path("M154 170 L159 181 L164 168Z", **ink(fill="#FFFFFF", stroke_width=3))]

    def body(self):
        wing_l = ("M110 218 Q70 196 28 222 Q40 240 36 262 Q54 252 62 270 Q76 258 86 280 "
                  "Q98 266 110 276Z")
        wing_r = ("M190 218 Q230 196 272 222 Q260 240 264 262 Q246 252 238 270 Q224 258 214 280 "
                  "Q202 266 190 276Z")
        return [path(wing_l, **ink(fill=self.shade)), path(wing_r, **ink(fill=self.shade)),
                rounded_box(100, 190, 200, 342, 46, **ink(fill=self.main)),
                ellipse(150, 282, 30, 38, fill=self.light)]

    def legs(self):
        return [leg(130, 330, 124, 404, 18, self.shade), leg(170, 330, 176, 404, 18, self.shade),
                ellipse(120, 412, 24, 13, **ink(fill=self.shade)),
                ellipse(180, 412, 24, 13, **ink(fill=self.shade))]


class Pickle:
    main, shade, light = COL["green"], SHADE["green"], LIGHT["green"]
    eyes = [(124, 112, 20), (176, 112, 20)]
    hat_y, hat_w = 46, 100
    chest = (86, 196, 214, 340)
    feet = [(124, 414, 1), (176, 414, 1)]

    def bumps(self, y0, y1):
        spots = [(108, 0.15), (190, 0.35), (116, 0.7), (186, 0.9), (150, 0.05)]
        return [ellipse(x, y0 + (y1 - y0) * f, 6, 8, fill=self.shade) for x, f in spots]

    def head(self):
        return [path("M150 46 Q156 18 178 14 Q176 38 150 46Z", **ink(fill=COL["green"])),
                rect(86, 44, 128, 170, 62, **ink(fill=self.main)),
                ellipse(124, 66, 22, 9, fill="#FFFFFF", fill_opacity=0.3)] + \
            [ellipse(106, 78, 5, 7, fill=self.shade), ellipse(196, 92, 5, 7, fill=self.shade),
             ellipse(152, 58, 5, 6, fill=self.shade)] + \
            eyes(self.eyes) + cheeks(104, 196, 146) + \
            open_mouth(124, 176, 150, 16)

    def body(self):
        return [ellipse(74, 256, 16, 32, **ink(fill=self.main)),
                ellipse(226, 256, 16, 32, **ink(fill=self.main)),
                rounded_box(86, 182, 214, 344, 44, **ink(fill=self.main))] + \
            self.bumps(210, 330)

    def legs(self):
        return [leg(128, 334, 126, 404, 22, self.shade), leg(172, 334, 174, 404, 22, self.shade),
                ellipse(122, 414, 26, 14, **ink(fill=self.main)),
                ellipse(178, 414, 26, 14, **ink(fill=self.main))]


class Yellow:
    main, shade, light = COL["yellow"], SHADE["yellow"], LIGHT["yellow"]
    eyes = [(150, 120, 32)]
    hat_y, hat_w = 60, 100
    chest = (76, 200, 224, 338)
    feet = [(120, 410, 1), (180, 410, 1)]

    def head(self):
        out = []
        for x0, x1 in ((126, 100), (174, 200)):
            out.append(A.duo(A.line_d((x0, 70), (x1, 26)), self.shade, 8, edge=EDGE / 2 + 1))
            out.append(circle(x1, 22, 12, **ink(fill=COL["orange"])))
        out += [circle(150, 130, 72, **ink(fill=self.main)),
                ellipse(124, 88, 24, 10, fill="#FFFFFF", fill_opacity=0.5)]
        out += eyes(self.eyes, (0.1, 0.15)) + cheeks(104, 196, 154)
        out += [smile(124, 176, 166, 16),
                rect(143, 170, 14, 12, 3, **ink(fill="#FFFFFF", stroke_width=3))]
        return out

    def body(self):
        return [ellipse(70, 260, 14, 26, **ink(fill=self.main)),
                ellipse(230, 260, 14, 26, **ink(fill=self.main)),
                ellipse(150, 266, 80, 80, **ink(fill=self.main)),
                ellipse(150, 282, 46, 44, fill=self.light)]

    def legs(self):
        return [leg(128, 336, 124, 400, 20, self.shade), leg(172, 336, 176, 400, 20, self.shade),
                ellipse(118, 410, 26, 16, **ink(fill=self.main)),
                ellipse(182, 410, 26, 16, **ink(fill=self.main))]


class Skinny:
    main, shade, light = COL["blue"], SHADE["blue"], LIGHT["blue"]
    eyes = [(131, 112, 16), (169, 112, 16)]
    hat_y, hat_w = 58, 74
    chest = (118, 196, 182, 340)
    feet = [(120, 418, 1.05), (180, 418, 1.05)]

    def head(self):
        tuft = "M128 66 L132 30 L144 58 L152 22 L160 58 L170 32 L172 66Z"
        return [path(tuft, **ink(fill=COL["orange"])),
                ellipse(150, 128, 52, 72, **ink(fill=self.main)),
                ellipse(132, 82, 14, 8, fill="#FFFFFF", fill_opacity=0.3)] + \
            eyes(self.eyes) + cheeks(116, 184, 146, 10) + \
            open_mouth(132, 168, 156, 12, tongue=False) + [
                rect(139, 156, 9, 8, 2, fill="#FFFFFF"), rect(152, 156, 9, 8, 2, fill="#FFFFFF")]

    def body(self):
        return [A.duo(A.line_d((124, 214), (92, 262), (76, 306)), self.main, 14, edge=EDGE / 2 + 1),
                A.duo(A.line_d((176, 214), (208, 262), (224, 306)), self.main, 14,
                      edge=EDGE / 2 + 1),
                circle(74, 312, 13, **ink(fill=self.main)),
                circle(226, 312, 13, **ink(fill=self.main)),
                rounded_box(118, 182, 182, 346, 30, **ink(fill=self.main)),
                ellipse(150, 280, 14, 34, fill=self.light)]

    def legs(self):
        return [leg(136, 334, 126, 410, 14, self.main), leg(164, 334, 174, 410, 14, self.main),
                ellipse(116, 418, 30, 12, **ink(fill=self.shade)),
                ellipse(184, 418, 30, 12, **ink(fill=self.shade))]


class MonsterInc:
    main, shade, light = COL["orange"], SHADE["orange"], LIGHT["orange"]
    spot = COL["purple"]
    eyes = [(124, 124, 19), (176, 124, 19)]
    hat_y, hat_w = 76, 118
    chest = (74, 198, 226, 338)
    feet = [(116, 410, 1.1), (184, 410, 1.1)]

    def head(self):
        horn = "M%s 96 Q%s 50 %s 34 Q%s 66 %s 104Z"
        out = [path(horn % (98, 72, 66, 98, 120), **ink(fill=X["cream"])),
               path(horn % (202, 228, 234, 202, 180), **ink(fill=X["cream"])),
               path(fuzzy_d(150, 138, 96, 62), **ink(fill=self.main)),
               circle(92, 126, 8, fill=self.spot), circle(210, 148, 10, fill=self.spot),
               circle(196, 104, 6, fill=self.spot)]
        out += eyes(self.eyes)
        out += open_mouth(112, 188, 152, 13, tongue=True)
        out += [path("M128 153 L134 166 L140 154Z", fill="#FFFFFF"),
                path("M160 154 L166 166 L172 153Z", fill="#FFFFFF")]
        return out

    def body(self):
        return [ellipse(62, 256, 18, 34, **ink(fill=self.main)),
                ellipse(238, 256, 18, 34, **ink(fill=self.main)),
                path(fuzzy_d(150, 264, 80, 82, teeth=20, depth=6), **ink(fill=self.main)),
                circle(116, 240, 10, fill=self.spot), circle(186, 292, 12, fill=self.spot),
                circle(176, 226, 7, fill=self.spot)]

    def legs(self):
        out = [leg(124, 334, 118, 400, 26, self.shade), leg(176, 334, 182, 400, 26, self.shade),
               ellipse(112, 410, 32, 15, **ink(fill=self.main)),
               ellipse(188, 410, 32, 15, **ink(fill=self.main))]
        for x in (92, 104, 116, 184, 196, 208):
            out.append(circle(x, 420, 4, fill="#FFFFFF"))
        return out


class Octo:
    main, shade, light = COL["pink"], SHADE["pink"], LIGHT["pink"]
    eyes = [(120, 128, 22), (180, 128, 22)]
    hat_y, hat_w = 48, 110
    chest = (84, 198, 216, 318)
    feet = [(78, 418, 0.75), (124, 424, 0.75), (176, 424, 0.75), (222, 418, 0.75)]

    def head(self):
        return [ellipse(150, 122, 86, 76, **ink(fill=self.main)),
                ellipse(120, 78, 28, 12, fill="#FFFFFF", fill_opacity=0.35),
                circle(92, 110, 8, fill=self.light), circle(206, 96, 10, fill=self.light),
                circle(196, 66, 6, fill=self.light)] + \
            eyes(self.eyes) + cheeks(98, 202, 162) + [
                ellipse(150, 172, 11, 9, **ink(fill=INK, stroke_width=4))]

    def body(self):
        arm = "M%s 240 Q%s 268 %s 300 Q%s 312 %s 296"
        return [A.duo(arm % (96, 58, 44, 56, 66), self.main, 22, edge=EDGE / 2 + 1),
                A.duo(arm % (204, 242, 256, 244, 234), self.main, 22, edge=EDGE / 2 + 1),
                ellipse(150, 264, 70, 72, **ink(fill=self.main)),
                circle(124, 236, 7, fill=self.light), circle(180, 284, 9, fill=self.light)]

    def legs(self):
        # The roots sit close together, under the middle of the body, where it
        # hides the edge of the part's box.
        curls = [((138, 326), (88, 360), (76, 412)), ((146, 328), (126, 372), (124, 418)),
                 ((154, 328), (174, 372), (176, 418)), ((162, 326), (212, 360), (224, 412))]
        out = []
        for a, b, c in curls:
            out.append(A.duo("M%s %s Q%s %s %s %s" % (n(a[0]), n(a[1]), n(b[0]), n(b[1]), n(c[0]),
                                                      n(c[1])), self.main, 22, edge=EDGE / 2 + 1))
        for a, b, c in curls:
            out.append(circle(b[0], b[1] + 8, 5, fill=self.light))
        return out


LOOKS = {"bat": Bat(), "pickle": Pickle(), "yellow": Yellow(), "skinny": Skinny(),
         "monsterInc": MonsterInc(), "octo": Octo()}

# ------------------------------------------------------------------- hats --
#
# Drawn for a head 100 wide whose top is at y = 0, growing upwards (negative
# y); placed with a scale so that they fit the head and the part's box.


def hat_party():
    return [polygon([(0, -84), (-40, 6), (40, 6)], **ink(fill=COL["pink"])),
            path("M-26 -24 L22 -40 M-34 -6 L30 -20", stroke=COL["yellow"], stroke_width=8,
                 stroke_linecap="round"),
            circle(0, -88, 12, **ink(fill=COL["yellow"]))], 96


def hat_crown():
    pts = [(-44, 6), (-48, -46), (-24, -22), (0, -56), (24, -22), (48, -46), (44, 6)]
    return [path(A.rounded_d(pts, 6), **ink(fill=COL["yellow"])),
            circle(0, -14, 8, **ink(fill=COL["red"], stroke_width=4)),
            circle(-26, -6, 6, **ink(fill=COL["blue"], stroke_width=4)),
            circle(26, -6, 6, **ink(fill=COL["green"], stroke_width=4))], 60


def hat_cap():
    return [path("M-46 4 Q-46 -54 0 -54 Q46 -54 46 4Z", **ink(fill=COL["blue"])),
            path("M30 0 Q70 -6 86 6 Q60 14 30 10Z", **ink(fill=SHADE["blue"])),
            path("M0 -54 L0 2", stroke=LIGHT["blue"], stroke_width=5, stroke_linecap="round"),
            circle(0, -56, 7, **ink(fill=COL["red"], stroke_width=4))], 64


def hat_top():
    return [rect(-60, -8, 120, 16, 8, **ink(fill=COL["purple"])),
            rect(-38, -84, 76, 80, 8, **ink(fill=COL["purple"])),
            rect(-38, -30, 76, 16, 0, **ink(fill=COL["pink"], stroke_width=4)),
            rect(-26, -76, 12, 38, 6, fill="#FFFFFF", fill_opacity=0.3)], 90


def hat_beanie():
    return [path("M-48 2 Q-50 -60 0 -62 Q50 -60 48 2Z", **ink(fill=COL["green"])),
            path("M-30 -10 L-30 -44 M-10 -10 L-10 -56 M10 -10 L10 -56 M30 -10 L30 -44",
                 stroke=SHADE["green"], stroke_width=5, stroke_linecap="round"),
            rect(-52, -12, 104, 22, 11, **ink(fill=COL["white"])),
            circle(0, -68, 14, **ink(fill=COL["orange"]))], 84


def hat_propeller():
    return [path("M-44 4 Q-44 -46 0 -46 Q44 -46 44 4Z", **ink(fill=COL["red"])),
            path("M-44 4 Q-22 -10 0 -46 Q-6 -8 -44 4Z", fill=COL["yellow"]),
            path("M44 4 Q22 -10 0 -46 Q6 -8 44 4Z", fill=COL["blue"]),
            path("M-44 4 Q-44 -46 0 -46 Q44 -46 44 4Z", fill="none", stroke=INK,
                 stroke_width=EDGE, stroke_linejoin="round"),
            A.duo(A.line_d((0, -46), (0, -62)), COL["grey"], 5, edge=3),
            ellipse(-24, -66, 26, 8, **ink(fill=COL["orange"], stroke_width=4)),
            ellipse(24, -66, 26, 8, **ink(fill=COL["green"], stroke_width=4)),
            circle(0, -66, 6, **ink(fill=COL["yellow"], stroke_width=3))], 78


HATS = [hat_party, hat_crown, hat_cap, hat_top, hat_beanie, hat_propeller]


def hat_on(m, k):
    shapes, height = HATS[k]()
    s = min(m.hat_w / 100 * 1.15, (m.hat_y + 36) / height, 1.3)
    return group(shapes, transform="translate(150 %s) scale(%s)" % (n(m.hat_y + 6), n(s)))

# ------------------------------------------------------------------- tops --


def top_tshirt(x0, y0, x1, y1):
    r = min((x1 - x0) / 2, 40)
    cx = (x0 + x1) / 2
    return [rounded_box(x0, y0, x1, y1, r, **ink(fill=COL["red"])),
            path("M%s %s Q%s %s %s %s" % (n(cx - 22), n(y0 + 2), n(cx), n(y0 + 26), n(cx + 22),
                                          n(y0 + 2)), **ink(fill=LIGHT["red"], stroke_width=4)),
            A.round_star(cx, (y0 + y1) / 2 + 8, min(34, (x1 - x0) * 0.36),
                         min(15, (x1 - x0) * 0.16), "#FFFFFF", 4, edge=4)]


def top_stripes(x0, y0, x1, y1):
    r = min((x1 - x0) / 2, 40)
    out = [rounded_box(x0, y0, x1, y1, r, **ink(fill=COL["blue"]))]
    step = (y1 - y0) / 6
    for i in range(1, 6, 2):
        y = y0 + step * i + step / 2
        inset = r * 0.25 if y - y0 > r and y1 - y > r else r * 0.75
        out.append(rect(x0 + inset, y - step / 2, x1 - x0 - 2 * inset, step, step / 2,
                        fill="#FFFFFF"))
    out.append(rounded_box(x0, y0, x1, y1, r, fill="none", stroke=INK, stroke_width=EDGE))
    return out


def top_dungarees(x0, y0, x1, y1):
    w = x1 - x0
    cx = (x0 + x1) / 2
    bib_top = y0 + (y1 - y0) * 0.38
    return [A.duo(A.line_d((x0 + w * 0.18, y0 + 4), (cx - w * 0.2, bib_top)), COL["green"], 10,
                  edge=3),
            A.duo(A.line_d((x1 - w * 0.18, y0 + 4), (cx + w * 0.2, bib_top)), COL["green"], 10,
                  edge=3),
            path("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
                n(cx - w * 0.3), n(bib_top), n(cx + w * 0.3), n(bib_top), n(x1 - 2),
                n(y1 - 40), n(x1 - 2), n(y1), n(cx), n(y1), n(x0 + 2), n(y1), n(x0 + 2),
                n(y1 - 40)), **ink(fill=COL["green"])),
            rect(cx - w * 0.16, bib_top + 14, w * 0.32, 26, 6,
                 **ink(fill=LIGHT["green"], stroke_width=4)),
            circle(cx - w * 0.22, bib_top + 6, 6, **ink(fill=COL["yellow"], stroke_width=3)),
            circle(cx + w * 0.22, bib_top + 6, 6, **ink(fill=COL["yellow"], stroke_width=3))]


def top_bowtie(x0, y0, x1, y1):
    r = min((x1 - x0) / 2, 40)
    cx = (x0 + x1) / 2
    w = x1 - x0
    return [rounded_box(x0, y0, x1, y1, r, **ink(fill="#FFFFFF")),
            path("M%s %s L%s %s L%s %s L%s %s Q%s %s %s %s" % (
                n(x0 + 2), n(y0 + 40), n(cx - w * 0.08), n(y1 - 30), n(cx + w * 0.08),
                n(y1 - 30), n(x1 - 2), n(y0 + 40), n(x1 - 2), n(y1), n(x0 + 2), n(y1)) + " Q%s %s %s %sZ" % (
                n(x0 + 2), n(y1), n(x0 + 2), n(y0 + 40)), **ink(fill=COL["yellow"])),
            circle(cx, y1 - 44, 5, fill=INK), circle(cx, y1 - 22, 5, fill=INK),
            path("M%s %s L%s %s L%s %sZ" % (n(cx), n(y0 + 18), n(cx - 30), n(y0 + 4), n(cx - 30),
                                            n(y0 + 32)), **ink(fill=COL["red"], stroke_width=5)),
            path("M%s %s L%s %s L%s %sZ" % (n(cx), n(y0 + 18), n(cx + 30), n(y0 + 4), n(cx + 30),
                                            n(y0 + 32)), **ink(fill=COL["red"], stroke_width=5)),
            circle(cx, y0 + 18, 8, **ink(fill=SHADE["red"], stroke_width=4))]


def top_hero(x0, y0, x1, y1):
    r = min((x1 - x0) / 2, 40)
    cx = (x0 + x1) / 2
    cape = "M%s %s L%s %s L%s %s L%s %sZ" % (n(x0 - 6), n(y0 + 10), n(x1 + 6), n(y0 + 10),
                                             n(x1 + 24), n(y1 + 4), n(x0 - 24), n(y1 + 4))
    return [path(cape, **ink(fill=COL["red"])),
            rounded_box(x0, y0, x1, y1, r, **ink(fill=COL["purple"])),
            circle(cx, (y0 + y1) / 2, min(30, (x1 - x0) * 0.34), **ink(fill=COL["yellow"],
                                                                          stroke_width=4)),
            path("M%s %s L%s %s L%s %s L%s %s" % (n(cx + 6), n((y0 + y1) / 2 - 20), n(cx - 10),
                                                  n((y0 + y1) / 2 + 2), n(cx + 8),
                                                  n((y0 + y1) / 2 + 2), n(cx - 6),
                                                  n((y0 + y1) / 2 + 22)),
                 fill="none", stroke=COL["red"], stroke_width=6, stroke_linejoin="round",
                 stroke_linecap="round")]


def top_tutu(x0, y0, x1, y1):
    cx = (x0 + x1) / 2
    w = x1 - x0
    waist = y0 + (y1 - y0) * 0.55
    skirt = []
    frills = 7
    pts = []
    for i in range(frills + 1):
        x = x0 - 26 + (w + 52) * i / frills
        pts.append((x, y1 + 6 if i % 2 == 0 else y1 - 6))
    d = "M%s %s L%s %s " % (n(x0 + 4), n(waist), n(x1 - 4), n(waist))
    d += " ".join("L%s %s" % (n(x), n(y)) for x, y in reversed(pts)) + "Z"
    skirt.append(path(d, **ink(fill=LIGHT["pink"])))
    return [rounded_box(x0 + 4, y0, x1 - 4, waist + 10, min(w / 2, 34), **ink(fill=COL["pink"]))] + \
        skirt + [circle(cx - w * 0.18, (y0 + waist) / 2, 5, fill="#FFFFFF"),
                 circle(cx + w * 0.18, (y0 + waist) / 2 + 8, 5, fill="#FFFFFF"),
                 circle(cx, (y0 + waist) / 2 - 6, 5, fill="#FFFFFF")]


TOPS = [top_tshirt, top_stripes, top_dungarees, top_bowtie, top_hero, top_tutu]

# ------------------------------------------------------------------ shoes --
#
# Drawn for the foot at (0, 0) pointing right; mirrored for a left foot.


def shoe_sneaker():
    return [path("M-30 10 L-30 -10 Q-30 -18 -20 -18 L4 -18 Q30 -10 34 6 L34 10Z",
                 **ink(fill=COL["red"])),
            rect(-34, 6, 72, 10, 5, **ink(fill="#FFFFFF", stroke_width=4)),
            path("M-14 -16 L-4 -6 M-4 -18 L6 -8", stroke="#FFFFFF", stroke_width=4,
                 stroke_linecap="round")]


def shoe_boot():
    return [path("M-22 14 L-22 -48 L12 -48 L12 -14 Q32 -10 34 6 L34 14Z",
                 **ink(fill=COL["yellow"])),
            rect(-26, -54, 42, 12, 6, **ink(fill=SHADE["yellow"], stroke_width=4)),
            rect(-24, 10, 60, 8, 4, fill=INK)]


def shoe_skate():
    return [path("M-26 4 L-26 -22 Q-26 -28 -18 -28 L4 -28 Q28 -14 30 4Z",
                 **ink(fill=COL["blue"])),
            rect(-30, 2, 64, 8, 4, **ink(fill=COL["grey"], stroke_width=4)),
            circle(-18, 18, 8, **ink(fill=COL["orange"], stroke_width=4)),
            circle(20, 18, 8, **ink(fill=COL["orange"], stroke_width=4))]


def shoe_flipper():
    return [path("M-20 8 L-20 -14 Q-20 -20 -12 -20 L8 -20 Q20 -20 22 -10 L54 -14 Q58 4 50 14 Z",
                 **ink(fill=COL["green"])),
            path("M24 -6 L46 -6 M24 4 L48 6", stroke=SHADE["green"], stroke_width=4,
                 stroke_linecap="round")]


def shoe_slipper():
    return [ellipse(-6, -22, 7, 16, **ink(fill=COL["white"], stroke_width=4)),
            ellipse(10, -22, 7, 16, **ink(fill=COL["white"], stroke_width=4)),
            ellipse(2, 0, 34, 18, **ink(fill=LIGHT["pink"])),
            circle(14, -4, 3, fill=INK), circle(26, -2, 4, fill=COL["pink"])]


def shoe_starboot():
    return [path("M-22 14 L-22 -40 Q-22 -48 -14 -48 L6 -48 Q12 -48 12 -40 L12 -14 Q32 -10 34 6 "
                 "L34 14Z", **ink(fill=COL["purple"])),
            A.round_star(-4, -22, 14, 6, COL["yellow"], 2, edge=3),
            rect(-24, 10, 60, 8, 4, fill=INK)]


SHOES = [shoe_sneaker, shoe_boot, shoe_skate, shoe_flipper, shoe_slipper, shoe_starboot]


def shoes_on(m, k):
    out = []
    for x, y, s in m.feet:
        flip = -1 if x < 150 else 1
        out.append(group(SHOES[k](), transform="translate(%s %s) scale(%s %s)" % (
            n(x), n(y), n(s * flip), n(s))))
    return out

# ------------------------------------------------------------------ parts --


def part_shapes(name, part, look):
    m = LOOKS[name]
    if part == "head":
        shapes = m.head()
        if look:
            shapes = shapes + [hat_on(m, look - 1)]
    elif part == "body":
        shapes = m.body()
        if look:
            shapes = shapes + TOPS[look - 1](*m.chest)
    else:
        shapes = m.legs()
        if look:
            shapes = shapes + shoes_on(m, look - 1)
    return shapes


def part_svg(name, part, look):
    top, height = PARTS[part]
    body = [group(part_shapes(name, part, look), transform="translate(0 %s)" % n(-top))]
    return A.svg(FRAME_W, height, body)


def select_button(name, chosen):
    size = 200
    m = 5
    W = size - 2 * m
    colour = "yellow" if chosen else "white"
    shapes = [rect(m, m, W, W, 60, fill=SHADE[colour]),
              rect(m, m, W, W - 20, 60, fill=COL[colour]),
              rect(m + 36, m + 18, W - 72, 22, 11, fill="#FFFFFF", fill_opacity=0.35),
              rect(m, m, W, W, 60, fill="none", stroke=INK, stroke_width=A.OUTLINE)]
    if chosen:
        shapes.insert(0, rect(1, 1, size - 2, size - 2, 64, fill="none", stroke=COL["orange"],
                              stroke_width=2))
        shapes.append(rect(m + 10, m + 10, W - 20, W - 20, 52, fill="none", stroke=COL["orange"],
                           stroke_width=8))
    # The head alone, scaled into the tile, a little low so the ears and hair show.
    shapes.append(group(LOOKS[name].head(), transform="translate(19 26) scale(0.54)"))
    if chosen:
        shapes += [circle(160, 40, 30, **ink(fill=COL["green"])),
                   path(A.line_d((146, 40), (156, 51), (174, 30)), fill="none", stroke="#FFFFFF",
                        stroke_width=8, stroke_linecap="round", stroke_linejoin="round")]
    return A.svg(size, size, shapes)


def rug(w, h):
    return A.svg(w, h, [ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4, fill=SHADE["pink"]),
                        ellipse(w / 2, h / 2 - 4, w / 2 - 14, h / 2 - 14, fill=COL["pink"]),
                        ellipse(w / 2, h / 2 - 4, w / 2 - 40, h / 2 - 30, fill="none",
                                stroke=LIGHT["pink"], stroke_width=6, stroke_dasharray="2 18",
                                stroke_linecap="round")])


def offer_button():
    """The ad-offer button: a purple pill with a small television; its word is a label."""
    w, h = 170, 96
    m = A.OUTLINE / 2 + 1
    return A.svg(w, h, [
        rect(m, m, w - 2 * m, h - 2 * m, 34, fill=SHADE["purple"]),
        rect(m, m, w - 2 * m, h - 2 * m - 10, 34, fill=COL["purple"]),
        rect(m, m, w - 2 * m, h - 2 * m, 34, fill="none", stroke=INK, stroke_width=A.OUTLINE),
        path("M30 26 L40 36 M56 26 L46 36", stroke=INK, stroke_width=4, stroke_linecap="round"),
        rect(18, 36, 50, 36, 8, **ink(fill="#FFFFFF", stroke_width=4)),
        polygon([(36, 45), (36, 63), (52, 54)], fill=COL["red"])])


def step_arrow():
    """A plain arrow between the pictures of a how-to: no button round it, so
    that it does not look like something to tap."""
    d = A.line_d((14, 45), (70, 45)) + " " + A.line_d((48, 22), (72, 45), (48, 68))
    return A.svg(90, 90, [A.duo(d, COL["orange"], 12, edge=4)])


def all_art():
    art = {}
    for name in MONSTERS:
        for part in PARTS:
            for look in range(7):
                art["%s_%s_%d.svg" % (name, part, look)] = part_svg(name, part, look)
        art["%s_blink.svg" % name] = blink(LOOKS[name])
        art["%s_button_off.svg" % name] = select_button(name, False)
        art["%s_button_on.svg" % name] = select_button(name, True)
    art["rug.svg"] = rug(420, 90)
    art["offer_purple.svg"] = offer_button()
    art["step_arrow.svg"] = step_arrow()
    return art


def main():
    args = A.arguments(__doc__)
    files = {os.path.join("monsters", k): v for k, v in all_art().items()}
    for name, text in files.items():
        A.check_svg(name, text)
    return A.write_files("make_monsters", files, args.out, args.check)


if __name__ == "__main__":
    sys.exit(main())
