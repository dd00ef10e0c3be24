"""What the perfume is made with: the jars, the bowl, the ladle and the spray bottle.

The pieces of one thing are drawn about one origin, and each is cut out about the point where the game puts it.
"""

import colorsys

from beauty.glassware import *
from beauty.scents import SCENTS
from kit import *

JAR_CANVAS = (124, 184)
JAR = path("M0,-36 L18,-36 L18,-24 C24,-17 58,-14 58,30 C58,58 46,78 32,86 L0,86").symmetric()
JAR_INSIDE = JAR.scaled(0.92, 0.95, about=(0, 10))
POURING_TURN = 110
FROSTED = "#f3f1ff"

BOWL = path("M0,-98 L116,-98 C110,-80 114,-40 112,0 C110,56 60,78 0,78").symmetric()
BOWL_MOUTH = ellipse(0, -98, 118, 19)

LADLE_CANVAS = (122, 336)
LADLE_MOUTH = ellipse(6, 146, 52, 17)

SPRAY_FLASK = path("M0,-66 L19,-66 L19,-48 C48,-72 92,-48 86,2 C81,46 44,80 22,98 L0,98").symmetric()


def jar():
    return group(
        glass(JAR, glint("M-26,-8 C-48,4 -52,34 -44,56", 8), glint("M48,40 Q46,60 34,75", 4, 0.6)),
        solid(rect(-23, -40, 46, 11, 5.5), "#e4f3ff", line=2),
        solid(rect(-21, -27, 42, 7, 3), GOLD, line=1.4),
        solid(rect(-36, 81, 72, 9, 4.5), GOLD, line=1.6),
    )


def stopper():
    """From plug to base the jar is as tall as the stopper's jump is deep, so that it lands on the shelf."""
    return group(
        solid(path("M-14,-44 H14 L11,-24 H-11Z"), PEACH, line=1.6),
        solid(rect(-18, -49, 36, 9, 4.5), GOLD, line=1.6),
        solid(heart(0, -64, 19), GOLD, line=1.8),
        gem(heart(0, -64, 12.5), BLUSH),
    )


def _bright(colour):
    """Some of the game's tints are too dark to glow in a jar."""
    hue, saturation, value = colorsys.rgb_to_hsv(*bytes.fromhex(colour[1:]))
    return "#" + bytes(map(round, colorsys.hsv_to_rgb(hue, 0.86 * saturation, max(value, 204)))).hex()


def jar_liquid(colour, emblem):
    label = ellipse(0, 40, 32)
    return group(
        fill(JAR, FROSTED, 0.8),
        liquid(JAR_INSIDE, -6, _bright(colour), bubble(38, 12, 4), bubble(42, 26, 2.5), bubble(-34, 66, 3)),
        fill(label, radial(WHITE, CREAM)),
        stroke(label, GOLD, 3),
        emblem().moved(0, 40),
    )


def pouring_liquid(colour, emblem):
    """Drawn as the window shows it while the jar is tipped: level, and running from the lip into the bowl."""
    tipped = JAR_INSIDE.scaled(1, 1 / WINDOW_STRETCH).turned(POURING_TURN).scaled(1, WINDOW_STRETCH)
    stream = taper(path("M6,18 C30,22 38,60 36,140"), [16, 17, 13, 11, 13])
    spray = ((16, 120, 4), (56, 114, 5), (62, 132, 3))
    poured = group(
        glow(36, 96, 36, 58, lighter(colour, 0.7), 0.6),
        solid(stream, _bright(colour), glint("M22,28 Q34,60 33,126", 4), line=0, depth=3),
        (pearl(x, y, radius, lighter(colour)) for x, y, radius in spray),
        (sparkle(x, y, radius) for x, y, radius in ((58, 66, 10), (14, 92, 7), (60, 94, 5))),
        liquid(tipped, -14, _bright(colour), emblem().at(-34, 16, 0.8)),
    )
    upright = poured.scaled(1, 1 / WINDOW_STRETCH).turned(-POURING_TURN).scaled(1, WINDOW_STRETCH)
    return group(fill(JAR, FROSTED, 0.8), upright)


def medal(colour, emblem):
    return group(
        solid(scalloped(ellipse(0, 0, 47), 16, 0.42), GOLD, depth=5),
        solid(ellipse(0, 0, 40), lighter(colour, 0.2), glow(0, 0, 40, opacity=0.6)),
        emblem().scaled(1.15),
    )


def jar_assets():
    def inside(name, art, x, y):
        """A child of the jar, placed from the jar's lower left corner."""
        return picture_about(name, art, x - JAR_CANVAS[0] / 2, JAR_CANVAS[1] / 2 - y)

    def flipped(art):
        """The game mirrors the liquid."""
        return art.moved(JAR_CANVAS[0] / 2 - 30, 73 - JAR_CANVAS[1] / 2).mirrored()

    yield centred_picture("Perfume_Bottle.png", *JAR_CANVAS, jar())
    yield picture_about("PerfumeBottle_Cap.png", stopper())
    yield inside("PerfumeBottle_Shadow.png", ground_shadow(3, 86, 56, 10, 0.45), 26, 8)
    for number, scent in enumerate(SCENTS, 1):
        still, pouring = flipped(jar_liquid(*scent)), flipped(pouring_liquid(*scent))
        # One canvas for both, since they replace one another on a sprite.
        canvas = Box.around(still.box.corners + pouring.box.corners).grown(1).centred_canvas
        yield centred_picture(f"PerfumeBottle_Liquid_{number}.png", *canvas, still)
        yield centred_picture(f"PerfumeBottle_Liquid_Less{number}.png", *canvas, pouring)
        yield centred_picture(f"PerfumePopup_UppperAddBottle{number}.png", 112, 112, medal(*scent))


def bowl_back():
    return group(
        fill(BOWL, linear(FROSTED, lighter(SKY)), 0.8),
        fill(BOWL_MOUTH, "#e2ebfc"),
        stroke(BOWL_MOUTH, ink(GOLD), 8),
        stroke(BOWL_MOUTH, GOLD, 4.5),
    )


def bowl_front():
    """The petals hide the lower edge of the liquid, which moves as the game stretches it."""
    petal = path("M0,0 C-30,-10 -34,-46 0,-68 C34,-46 30,-10 0,0Z")
    petals = ((-72, 60, -32), (72, 60, 32), (-40, 76, -17), (40, 76, 17), (0, 82, 0))
    lip = path("M-118,-98 C-118,-73 118,-73 118,-98")
    swags = scalloped(path("M112,-88 C80,-74 -80,-74 -112,-88"), 4, 0.35)
    return group(
        solid(path("M0,66 L44,66 C46,82 66,86 70,96 C50,105 20,106 0,106").symmetric(), GOLD, depth=6),
        glass(BOWL, glint("M-98,-70 C-102,-40 -100,-16 -94,6", 11)).without(BOWL_MOUTH),
        solid(rect(-120, 14, 240, 70), darker(ROSE, 0.1), depth=0).clipped(BOWL.scaled(1.01)),
        (solid(petal.at(x, y, 1.14, turn), lighter(ROSE, 0.3)) for x, y, turn in petals),
        stroke(swags, GOLD, 2.5),
        (gem(droplet(x, y + 12, 6), SKY) for x, y, _ in swags.along(5)[1:-1]),
        stroke(lip, ink(GOLD), 9),
        stroke(lip, GOLD, 5.5),
        glint("M-100,-87 Q-70,-80 -30,-79", 3),
    )


def bowl_liquid():
    body = path("M0,-78 L106,-78 L106,0 C104,30 60,50 0,50").symmetric()
    return group(
        fill(body, linear("#f0eef4", "#c9c4d6")),
        fill(ellipse(0, -78, 106, 15), WHITE),
        stroke(path("M-50,-78 C-40,-90 56,-88 50,-77 C44,-68 -20,-70 -12,-79"), "#dcd8e4", 3),
        (bubble(x, y, r) for x, y, r in ((-60, -36, 7), (-20, -20, 5), (34, -42, 8), (72, -24, 5))),
    )


def ladle():
    """It hangs by its ring. The cup is 135 below the middle, where the game dips and tips it."""
    handle = taper(path("M-4,-166 C-4,-60 -34,40 -38,146"), [16, 24, 19, 16, 17])
    cup = path("M-46,146 C-50,226 62,226 58,146Z")
    return group(
        stroke(heart(-4, -186, 19), ink(GOLD), 10),
        stroke(heart(-4, -186, 19), GOLD, 6),
        solid(handle, GOLD, depth=4),
        solid(taper(path("M-4,-160 Q-5,-110 -14,-52"), [20, 28, 19]), ROSE, depth=5),
        ribbon_bow(-15, -48, 26, LILAC),
        solid(cup, GOLD, glint("M-36,168 Q-28,192 -10,197", 6)),
        gem(heart(8, 184, 12), ROSE),
        fill(LADLE_MOUTH, linear(darker(GOLD, 0.35), BUTTER)),
        stroke(LADLE_MOUTH, ink(GOLD), 2.4),
    )


def ladle_liquid(colour):
    """Pale, because the game also tints it."""
    pool = LADLE_MOUTH.scaled(0.9, 0.8, about=LADLE_MOUTH.box.centre)
    return group(
        fill(pool, linear(lighter(colour, 0.6), lighter(colour, 0.85))), glint("M-22,145 q12,-6 30,-5", 3)
    )


def spray_back():
    return fill(SPRAY_FLASK, linear(FROSTED, lighter(LILAC, 0.2)), 0.92)


def spray_liquid(colour=WHITE):
    return liquid(SPRAY_FLASK.scaled(0.93), -30, colour)


def spray_front():
    filigree = path("M0,44 C22,44 56,30 56,6 C56,-10 36,-10 38,4 M0,92 C2,76 10,62 22,62")
    facets = stroke(path("M0,-44 C-64,-20 -50,50 -10,98 M0,-44 C64,-20 50,50 10,98"), WHITE, 2, 0.6)
    return group(
        solid(path("M0,94 L26,94 C28,102 44,102 46,112 L0,114").symmetric(), GOLD, depth=4),
        glass(SPRAY_FLASK, facets, glint("M-46,-44 C-76,-34 -76,4 -60,34", 11), tint=LILAC),
        solid(rect(-25, -74, 50, 14, 6), GOLD),
        stroke(filigree + filigree.mirrored(), ink(GOLD), 5.5),
        stroke(filigree + filigree.mirrored(), GOLD, 3),
        ribbon_bow(0, -50, 26, ROSE),
        solid(heart(0, 14, 25), GOLD),
        gem(heart(0, 14, 17), ROSE),
    )


def spray_cap():
    netting = stroke(
        path("M-68,-112 l30,30 M-58,-120 l28,28 M-72,-92 l28,-28 M-60,-80 l30,-30"), BUTTER, 1.8
    ).moved(8, 0)
    return group(
        solid(rect(-36, -105, 62, 10, 4), GOLD, line=1.8),
        solid(ellipse(-42, -100, 20, 18), ROSE, netting),
        solid(rect(-9, -94, 18, 18, 2), GOLD, line=1.8),
        pearl(0, -101, 14, GOLD),
        solid(rect(-22, -83, 44, 14, 6), GOLD, line=1.8),
    ).mirrored()


def drop():
    shape = droplet(0, 8, 25)
    return group(fill(shape, linear(WHITE, "#d8d4e0")), stroke(shape, "#aaa3b8", 2.4), sparkle(34, -26, 15))


def unsqueezed(name, art, x=0, y=0):
    return picture_about(name, art, x, y, WINDOW_STRETCH)


def assets():
    yield from jar_assets()
    yield unsqueezed("PerfumePopup_BowlShadow.png", ground_shadow(6, 98, 124, 22, 0.4))
    yield unsqueezed("PerfumePopup_bowl_Back.png", bowl_back(), 1)
    yield unsqueezed("PerfumePopup_BowlColor1.png", bowl_liquid(), -2, 7.5)
    yield unsqueezed("PerfumePopup_bowl_front.png", bowl_front())
    yield centred_picture("PerfumePopup_Ladle.png", *LADLE_CANVAS, ladle().scaled(1, 1 / WINDOW_STRETCH))
    for number, (colour, _) in enumerate(SCENTS, 1):
        yield unsqueezed(f"Ladel_Liquid_{number}.png", ladle_liquid(colour))
    back = group(ground_shadow(4, 110, 84, 16, 0.4), spray_back())
    yield unsqueezed("Perfume_Bottle_back.png", back)
    yield unsqueezed("PerfumePopup_SprayLiquid.png", spray_liquid(), -2, -3.75)
    yield unsqueezed("Perfume_Bottle_front.png", spray_front())
    yield unsqueezed("PerfumePopup_SprayBottleCap.png", spray_cap())
    yield picture_about("Perfume_Drop.png", drop())
