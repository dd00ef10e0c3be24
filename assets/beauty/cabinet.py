"""The perfumer's cabinet that the popup's jars stand in, drawn where it is in the 768 x 1280 window."""

from beauty.glassware import picture_about, ribbon_bow
from kit import *

CENTRE = (385, 611.25)
SHELF_TOPS = (433, 717)
JAR_COLUMNS = (161, 312, 464, 617)
MEDAL_COLUMNS = (222, 383, 546)
PAINT = mix(LILAC, BLUSH, 0.25)
OUTLINE = path("M385,18 C480,18 560,26 630,44 C690,60 700,112 738,132 L738,1190 L385,1190").symmetric(385)
RECESS = rect(62, 196, 646, 860, 26)


def wallpaper():
    stripes = (fill(rect(x, 196, 19, 860), WHITE, 0.4) for x in range(72, 708, 38))
    return group(fill(RECESS, linear("#fdebf2", "#f9d9e8")), group(stripes).clipped(RECESS))


def niche(x, floor):
    arch = path(f"M{x},{floor - 214} c20,18 64,16 64,74 V{floor} H{x}").symmetric(x)
    return group(
        fill(arch, linear("#ece0fb", "#fffaf4")),
        rim(arch, 5, 9, VIOLET, 0.22, 3),
        stroke(arch, darker(GOLD, 0.15), 5),
        stroke(arch, BUTTER, 2.4),
        pearl(x, floor - 216, 6),
    )


def shelf(top):
    lace = scalloped(path(f"M704,{top + 30} H66"), 22, 0.6)
    return group(
        (niche(x, top - 8) for x in JAR_COLUMNS),
        fill(rect(62, top + 26, 646, 38), linear((0, PLUM, 0.25), (1, PLUM, 0))),
        fill(lace, WHITE),
        stroke(lace, darker(BLUSH), 1.6),
        (fill(ellipse(x, top + 35, 2.6), BLUSH) for x, _, _ in path("M80.5,0 H689.5").along(22)),
        solid(path(f"M72,{top - 14} H698 L718,{top + 10} H52Z"), CREAM, depth=0, line=1.6),
        solid(rect(48, top + 9, 674, 20, 7), GOLD, depth=4),
    )


def socket(number, x):
    ring = ellipse(x, 111, 46)
    return group(
        fill(ring, lighter(PAINT, 0.55)),
        rim(ring, 4, 7, VIOLET, 0.35, 2),
        stroke(ring, ink(GOLD), 8),
        stroke(ring, GOLD, 5),
        text(str(number), x, 130, 56, darker(PAINT, 0.15), TITLE_FONT, bold=False),
    )


def plus(x):
    cross = path("M-14,0 H14 M0,-14 V14").moved(x, 111)
    return group(stroke(cross, ink(PAINT), 12), stroke(cross, CREAM, 8))


def counter():
    cloth = scalloped(path("M746,1172 H24"), 13, 0.5)
    return group(
        solid(path("M44,976 H726 C750,980 756,1060 754,1172 H16 C14,1060 20,980 44,976Z"), CREAM, depth=0),
        fill(rect(62, 977, 646, 34), linear((0, PLUM, 0.16), (1, PLUM, 0))),
        solid(cloth, ROSE, depth=5),
        (pearl(x, 1184, 5) for x, _, _ in path("M52,0 H718").along(13)),
        solid(rect(18, 1164, 734, 12, 6), GOLD, depth=3),
    )


def posy(x, y):
    leaves = (leaf(x, y, 52, turn, mix(LEAF, MINT, 0.4)) for turn in (-110, -50, 75, 170))
    return group(
        leaves, rose(x + 22, y - 14, 17, CREAM), rose(x - 10, y + 24, 16, BLUSH), rose(x, y, 23, ROSE)
    )


def herbs(x):
    """Bunches of lavender drying under the lower shelf."""

    def stalk(turn):
        buds = (fill(ellipse(side * 4, y, 4, 6), LILAC) for y in range(44, 84, 9) for side in (-1, 1))
        return group(stroke(path("M0,-12 V84"), mix(LEAF, CREAM, 0.3), 2), buds).turned(turn)

    bunch = group((stalk(turn) for turn in (-20, -7, 7, 20)), ribbon_bow(0, 6, 15, BLUSH))
    return group(stroke(path(f"M{x},760 v26"), darker(BLUSH), 1.6), bunch.moved(x, 786))


def cabinet():
    return group(
        solid(OUTLINE, PAINT, depth=12, line=3),
        stroke(OUTLINE.scaled(0.968, 0.98, about=CENTRE), BUTTER, 4),
        wallpaper(),
        rim(RECESS, 6, 12, PLUM, 0.2, 4),
        stroke(RECESS, ink(PAINT), 3),
        herbs(420).faded(0.8),
        herbs(664).faded(0.8),
        (shelf(top) for top in SHELF_TOPS),
        (socket(number, x) for number, x in enumerate(MEDAL_COLUMNS, 1)),
        plus(302),
        plus(465),
        counter(),
        pearl(82, 801, 8, GOLD),
        posy(108, 142),
        posy(108, 142).mirrored(385),
    )


def assets():
    yield picture_about("Perfume_Popup.png", cabinet(), *CENTRE, WINDOW_STRETCH)
    yield picture(
        "Popup_Black_Background.png", 960, 1024, fill(rect(0, 0, 960, 1024), mix(PLUM, VIOLET, 0.3), 0.8)
    )
