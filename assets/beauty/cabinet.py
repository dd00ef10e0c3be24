"""The perfumer's cabinet that the popup's jars stand in, drawn where it is in the 768 x 1280 window.

It is night-blue inside, so that glass, gold and the coloured scents shine against it.
"""

from beauty.glassware import bubble, glint, picture_about, ribbon_bow
from kit import *
from scenery import drape, garland, tassel, twinkles

CENTRE = (385, 611.25)
MIDDLE = CENTRE[0]
SHELF_TOPS = (433, 717)
JAR_COLUMNS = (161, 312, 464, 617)
MEDAL_COLUMNS = (222, 383, 546)
LACQUER = mix(ROSE, BLUSH, 0.35)
NIGHT = mix(VIOLET, "#221a66", 0.72)
VELVET = darker(TEAL, 0.2)
OUTLINE = path(
    "M385,10 C430,10 446,30 490,30 C560,22 622,30 652,62 C676,88 700,78 716,96 C730,112 722,134 748,142 "
    "L748,186 L738,196 L738,1280 L385,1280"
).symmetric(MIDDLE)
RECESS = rect(66, 196, 638, 820)


def gilding(line, width=4):
    return group(
        stroke(line, ink(GOLD), width + 3),
        stroke(line, GOLD, width),
        stroke(line.moved(-0.15 * width, -0.2 * width), lighter(BUTTER), 0.35 * width),
    )


def both_sides(*art):
    return group(art, group(art).mirrored(MIDDLE))


def lamp(x, y, radius):
    return group(glow(x, y, 3.4 * radius, colour=BUTTER, opacity=0.7), gold_star(x, y, radius, BUTTER))


def niche(x, floor):
    """An alcove lit by its own star. Its back wall is smaller than its mouth, which gives it depth."""
    arch = path(f"M{x},{floor - 218} c18,20 68,16 68,78 V{floor} H{x}").symmetric(x)
    back = arch.scaled(0.8, 0.9, about=(x + 0.3 * (MIDDLE - x), floor - 40))
    return group(
        fill(arch, linear(darker(NIGHT, 0.3), mix(VIOLET, ROSE, 0.2))),
        group(
            fill(back, linear(NIGHT, VIOLET, mix(LILAC, BLUSH, 0.6))),
            twinkles(x - 50, floor - 190, 100, 90, 6, 5, seed=x + floor),
            glow(x, floor - 56, 84, 96, lighter(BUTTER), 0.75),
        ).clipped(arch),
        rim(arch, 4, 10, NIGHT, 0.55, 3),
        gilding(arch),
        lamp(x, floor - 214, 11),
    )


def shelf(top):
    fringe = scalloped(path(f"M704,{top + 28} H66"), 16, 0.55)
    return group(
        (niche(x, top - 12) for x in JAR_COLUMNS),
        fill(rect(66, top + 26, 638, 50), linear((0, NIGHT, 0.9), (1, NIGHT, 0))),
        solid(fringe, BERRY, depth=3, line=1.6),
        (pearl(x, top + 36, 3.6) for x, _, _ in path("M86,0 H684").along(16)),
        fill(path(f"M76,{top - 16} H694 L722,{top + 10} H48Z"), linear(darker(BLUSH, 0.15), CREAM)),
        solid(rect(44, top + 9, 682, 20, 8), GOLD, glint(f"M60,{top + 15} H420", 4), depth=4),
    )


def moonlit_window():
    """Behind the bowl and the bottle, with a pale horizon for them to stand against."""
    pane = path("M385,776 C520,776 640,800 640,900 V1000 H385").symmetric(MIDDLE)
    hills = path("M120,950 C200,900 270,930 340,950 C430,905 540,900 650,944 V1000 H120Z")
    bars = path("M300,778 V1000 M470,778 V1000")
    return group(
        fill(pane, linear(NIGHT, mix(ROYAL, VIOLET, 0.5), mix(LILAC, ROSE, 0.4))),
        group(
            twinkles(140, 784, 490, 130, 30, 7, seed=3),
            glow(392, 846, 74, colour=BUTTER, opacity=0.5),
            fill(ellipse(388, 846, 33), lighter(BUTTER)).without(ellipse(404, 836, 28)),
            fill(hills, mix(VIOLET, NIGHT, 0.35)),
            stroke(bars, LILAC, 3, 0.45),
        ).clipped(pane),
        gilding(pane, 5),
    )


def interior():
    return group(
        fill(RECESS, linear(NIGHT, mix(NIGHT, VIOLET, 0.45))),
        twinkles(70, 200, 630, 560, 60, 5, BUTTER),
        moonlit_window(),
        both_sides(drape(112, 270, mix(VIOLET, BERRY, 0.35)).moved(60, 738)),
    ).clipped(RECESS)


def pillar():
    """Wound with a gold ribbon."""
    turns = (stroke(path(f"M26,{y + 24} Q50,{y + 18} 72,{y}"), GOLD, 6) for y in range(200, 990, 44))
    return group(
        solid(rect(32, 196, 34, 800), CREAM, turns, depth=8),
        (solid(rect(24, y, 50, 20, 8), GOLD, depth=4) for y in (190, 966)),
    )


def socket(number, x):
    ring = ellipse(x, 111, 46)
    return group(
        fill(ring, radial(VIOLET, NIGHT)),
        gilding(ring, 6),
        text(str(number), x, 130, 56, BUTTER, TITLE_FONT, bold=False),
    )


def plus(x):
    return gilding(path("M-13,0 H13 M0,-13 V13").moved(x, 111), 8)


def pediment():
    plaque = rect(156, 52, 458, 118, 59)
    scroll = path(
        "M156,128 C130,160 84,160 84,132 C84,112 112,112 110,130 M160,84 C146,62 120,76 130,92 "
        "M372,34 C346,26 336,50 306,42"
    )
    return group(
        solid(plaque, mix(BERRY, VIOLET, 0.45), twinkles(170, 58, 430, 106, 22, 5, BUTTER), depth=0),
        rim(plaque, 3, 9, NIGHT, 0.4, 3),
        gilding(plaque, 5),
        both_sides(gilding(scroll)),
        (socket(number, x) for number, x in enumerate(MEDAL_COLUMNS, 1)),
        plus(302),
        plus(465),
        solid(heart(MIDDLE, 34, 25), GOLD),
        gem(heart(MIDDLE, 34, 17), TEAL),
        solid(rect(20, 176, 730, 20, 8), GOLD, glint("M40,182 H400", 4), depth=4),
        both_sides(garland(path("M40,168 Q90,196 150,176"), 4, 18)),
    )


def mat(x, y, radius):
    """A lace mat that marks where something stands."""
    oval = ellipse(x, y, radius, 0.24 * radius)
    return group(
        solid(scalloped(oval, 26, 0.45), lighter(BLUSH, 0.7), depth=0, line=1.4),
        stroke(oval.scaled(0.88, about=(x, y)), ROSE, 3, dashes="0.1 9"),
    )


def drawer(x):
    front = rect(x - 104, 1214, 208, 58, 14)
    return group(
        solid(front, lighter(LACQUER, 0.35), depth=5),
        gilding(front.scaled(0.9, 0.72, about=(x, 1243)), 2),
        gem(heart(x, 1244, 14), TEAL),
    )


def counter():
    top = path("M60,984 H710 L764,1184 H6Z")
    return group(
        fill(rect(32, 1196, 706, 44), linear((0, PLUM, 0.5), (1, PLUM, 0))),
        (drawer(x) for x in (157, MIDDLE, 613)),
        fill(top, linear(darker(VELVET, 0.55), VELVET, lighter(TEAL, 0.15))),
        glow(420, 1110, 330, 76, lighter(MINT), 0.55),
        gilding(path("M70,1000 H700 L742,1170 H28Z"), 1.6).faded(0.7),
        mat(315, 1146, 118),
        mat(575, 1146, 84),
        solid(ellipse(696, 1072, 36, 13), BERRY, depth=4),
        solid(rect(2, 1182, 766, 22, 10), GOLD, glint("M20,1189 H460", 5), depth=5),
        both_sides(tassel(22, 1200, 66), ribbon_bow(24, 1196, 22, BERRY)),
    )


def fairy_dust():
    motes = ((196, 900, 9), (176, 862, 5), (456, 930, 7), (478, 892, 11), (668, 946, 8), (452, 1030, 6))
    return group((bubble(*mote) for mote in motes), twinkles(150, 990, 560, 110, 14, 7, BUTTER, seed=6))


def cabinet():
    return group(
        solid(OUTLINE, LACQUER, depth=12, line=0),
        gilding(OUTLINE, 6).clipped(rect(0, 0, 770, 1280)),
        interior(),
        both_sides(pillar()),
        (shelf(top) for top in SHELF_TOPS),
        pediment(),
        counter(),
        fairy_dust(),
        pearl(82, 801, 8, GOLD),
    )


def assets():
    yield picture_about("Perfume_Popup.png", cabinet(), *CENTRE, WINDOW_STRETCH)
    yield picture("Popup_Black_Background.png", 960, 1024, fill(rect(0, 0, 960, 1024), darker(NIGHT)))
