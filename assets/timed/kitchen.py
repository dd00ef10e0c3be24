"""The fruit game's backdrop: the royal kitchen. No fruit lies in it, so that only what flies invites a cut."""

from kit import *
from scenery import *

from .hud import pelmet

WIDTH, HEIGHT = 768, 1331
WORKTOP, TABLE = 800, 1075
COPPER = mix(CORAL, WOOD, 0.45)
PAINT = mix(MINT, SKY, 0.3)
BIRCH = mix(WOOD, BUTTER, 0.55)


def gingham(shape, colour, step=26):
    box = shape.box
    stripes = [rect(x, box.top, step / 2, box.height) for x in range(int(box.left), int(box.right), step)]
    stripes += [rect(box.left, y, box.width, step / 2) for y in range(int(box.top), int(box.bottom), step)]
    return solid(shape, WHITE, (fill(each, colour, 0.42) for each in stripes), line=1.6, depth=6)


def wall():
    def tile(i, j):
        x, y = 64 * i - 32 * (j % 2), WORKTOP - 40 * j - 40
        tone = lighter(SKY, 0.6) if (i * 3 + j * 5) % 7 == 0 else WHITE
        return fill(rect(x + 1.5, y + 1.5, 61, 37, 5), tone, 0.85)

    return group(
        wallpaper(WIDTH, WORKTOP, mix(BUTTER, PEACH, 0.25)),
        fill(rect(0, WORKTOP - 204, WIDTH, 204), lighter(PAINT, 0.3)),
        (tile(i, j) for i in range(13) for j in range(5)),
        solid(rect(-5, WORKTOP - 214, WIDTH + 10, 14), PAINT, line=1.4, depth=0),
    )


def orchard(width, height):
    return group(
        garden_view(width, height),
        blossom_tree().at(0.2 * width, 1.02 * height, 0.6),
        tree().at(0.86 * width, 1.04 * height, 0.55),
    )


def window():
    frill = scalloped(path("M170,52 Q0,20 -170,52"), 9, 0.36) + path("M-170,52 V0 H170 V52")
    curtain = drape(104, 360, lighter(ROSE, 0.25)).moved(-166, -400)
    return group(
        arched_window(260, 390, orchard),
        curtain,
        curtain.mirrored(),
        gingham(Shape([(frill.contours[0][0] + frill.contours[1][0][1:], True)]).moved(0, -420), ROSE),
        rounded(rect(-184, -428, 368, 12, 6), GOLD),
        (pearl(x, -422, 11, GOLD) for x in (-186, 186)),
        (pot_plant(colour).at(x, 0, 0.8) for x, colour in ((-56, LILAC), (56, ROSE))),
    )


def pot_plant(colour):
    pot = path("M-24,-38 H24 L18,0 H-18Z")
    return group(
        bush(blooms=colour).at(0, -36, 0.5), rounded(pot, COPPER), rounded(rect(-28, -44, 56, 12, 4), COPPER)
    )


def jar(colour, height=66):
    body = rect(-23, -height, 46, height, 13)
    cloth = path("M-20,-8 H20 L28,12 L14,8 L7,14 L0,8 L-7,14 L-14,8 L-28,12Z").moved(0, -height)
    label = solid(ellipse(0, -0.4 * height, 14, 13), CREAM, line=1.2, depth=0), fill(
        heart(0, -0.4 * height, 7), colour
    )
    return group(rounded(body, colour), label, gingham(cloth, colour, 10))


def plate(colour):
    return group(
        solid(scalloped(ellipse(0, -42, 39), 16, 0.25), WHITE, line=1.4, depth=3),
        stroke(ellipse(0, -42, 30), colour, 5),
        flower(0, -42, 15, colour),
    )


def cup(colour):
    bowl = path("M-22,-34 H22 C22,-12 14,-4 8,-3 H-8 C-14,-4 -22,-12 -22,-34Z")
    return group(
        stroke(ellipse(23, -22, 9), GOLD, 4), rounded(bowl, colour), rounded(rect(-26, -5, 52, 6, 3), WHITE)
    )


def teapot(colour):
    belly = path("M0,-84 C34,-84 56,-62 56,-38 C56,-16 40,-6 30,0 H0").symmetric()
    handle = path("M46,-66 C92,-86 92,-22 48,-22")
    return group(
        stroke(handle, ink(GOLD), 11),
        stroke(handle, GOLD, 8),
        solid(taper(path("M-44,-28 C-80,-30 -64,-70 -88,-80"), [26, 15, 10]), colour, depth=3),
        solid(belly, colour, stroke(path("M-50,-68 Q0,-56 50,-68"), GOLD, 4)),
        solid(path("M-28,-80 Q0,-110 28,-80 Q0,-74 -28,-80Z"), colour),
        pearl(0, -100, 8, GOLD),
        garland(path("M-26,-38 Q0,-26 26,-38"), 3, 10),
    )


def shelf(*things):
    """A bracketed shelf 190 wide, with things spread along it."""
    bracket = path("M-7,10 H7 V24 C7,40 0,36 0,50 C0,36 -7,40 -7,24Z")
    spots = [190 * (i + 0.5) / len(things) - 95 for i in range(len(things))]
    return group(
        glow(0, 22, 110, 16, PLUM, 0.2),
        (thing.moved(x, 0) for thing, x in zip(things, spots)),
        (rounded(bracket.moved(x, 0), BIRCH) for x in (-66, 66)),
        solid(scalloped(path("M94,12 H-94"), 12, 0.6), WHITE, line=1.2, depth=0),
        solid(rect(-98, 0, 196, 13, 5), BIRCH, line=1.6, depth=0),
    )


def pan(radius):
    return group(
        rounded(rect(-6, 0, 12, 56, 6), BIRCH),
        solid(ellipse(0, 50 + radius, radius), COPPER),
        stroke(ellipse(0, 50 + radius, 0.74 * radius), lighter(COPPER, 0.5), 3),
    )


def whisk():
    wires = [
        stroke(path(f"M0,50 C{x},80 {1.3 * x},118 0,118 C{-1.3 * x},118 {-x},80 0,50"), ink(SILVER), 2)
        for x in (8, 19)
    ]
    return group(wires, rounded(rect(-6, 0, 12, 54, 6), ROSE))


def spoon():
    return group(rounded(rect(-4.5, 0, 9, 90, 4), BIRCH), solid(ellipse(0, 100, 15, 22), BIRCH, line=1.6))


def rail(*utensils):
    hooks = [170 * (i + 0.5) / len(utensils) - 85 for i in range(len(utensils))]
    hung = ((each.moved(x, 2), pearl(x, 4, 4, GOLD)) for each, x in zip(utensils, hooks))
    return group(rounded(rect(-92, -4, 184, 8, 4), GOLD), hung)


def cupboards():
    def door(x):
        panel = rect(x + 16, WORKTOP + 104, 104, 190, 14)
        return group(
            solid(rect(x + 6, WORKTOP + 36, 124, 46, 8), PAINT, line=1.6, depth=3),
            pearl(x + 68, WORKTOP + 59, 7, GOLD),
            solid(rect(x + 6, WORKTOP + 92, 124, 220, 8), PAINT, line=1.6, depth=3),
            solid(panel, lighter(PAINT, 0.4), line=1.4, depth=0),
            solid(heart(x + 68, WORKTOP + 150, 15), CREAM, line=1.4, depth=0),
        )

    return group(
        fill(rect(0, WORKTOP, WIDTH, 320), darker(PAINT, 0.1)),
        map(door, (-8, 126, 506, 640)),
        solid(rect(-10, WORKTOP - 2, WIDTH + 20, 26, 6), CREAM, line=1.6, depth=4),
    )


def pie():
    crust = path("M-50,-22 C-40,-62 40,-62 50,-22Z")
    lattice = [
        stroke(path(f"M{x - 18},-60 l36,44 M{x + 18},-60 l-36,44"), BUTTER, 5) for x in (-40, -20, 0, 20, 40)
    ]
    dish = rounded(path("M-54,-22 H54 L44,0 H-44Z"), WHITE)
    return group(
        solid(crust, BERRY, lattice, line=1.6), dish, (pearl(x, -23, 6.5, BIRCH) for x in range(-50, 51, 10))
    )


def rolling_pin():
    return group(
        solid(rect(-112, -7, 224, 14, 7), ROSE, line=1.6), solid(rect(-74, -17, 148, 34, 10), CREAM, line=1.6)
    )


def biscuit(shape, icing):
    return group(solid(shape, WOOD, line=1.6, depth=3), fill(shape.scaled(0.72), icing)).scaled(1, 0.72)


def stove():
    """Drawn about the middle of its hob, with a pot steaming on it."""
    glass = path("M0,96 C50,96 78,112 78,150 V206 H0").symmetric()
    pot = path("M-54,-66 H54 V-22 Q54,-6 38,-6 H-38 Q-54,-6 -54,-22Z")
    return group(
        solid(rect(-122, 0, 244, 320, 16), BLUSH),
        solid(rect(-128, -8, 256, 24, 8), SILVER, depth=3),
        (pearl(x, 42, 11, CREAM) for x in (-84, -42, 0, 42, 84)),
        rounded(rect(-86, 70, 172, 10, 5), GOLD),
        fill(glass, radial(BUTTER, PEACH, CORAL, centre=(0.5, 0.8), radius=0.8)),
        pie().moved(0, 198),
        stroke(glass, GOLD, 6),
        stroke(path("M-54,-54 h-14 v14 h14 M54,-54 h14 v14 h-14"), darker(GOLD, 0.2), 5),
        rounded(pot, COPPER),
        rounded(path("M-58,-64 Q0,-100 58,-64Z"), COPPER),
        pearl(0, -86, 7, GOLD),
    )


def cake():
    def tier(bottom, half, colour):
        icing = scalloped(path(f"M{half},{bottom - 36} H{-half}"), half // 11, 0.7)
        body = rect(-half, bottom - 52, 2 * half, 52, 12)
        top = fill(rect(-half, bottom - 52, 2 * half, 17) + icing, WHITE)
        return group(
            rounded(body, colour, top), (pearl(x, bottom - 3, 4.5) for x in range(6 - half, half, 11))
        )

    stand = path("M0,-34 H88 Q86,-22 20,-22 Q8,-10 40,0 H0").symmetric()
    return group(
        rounded(stand, SILVER),
        tier(-34, 72, BLUSH),
        tier(-86, 50, LILAC),
        rose(-16, -146, 15, ROSE),
        rose(14, -145, 13, BUTTER),
    )


def mixing_bowl():
    bowl = path("M-70,-66 H70 C68,-22 44,-8 30,0 H-30 C-44,-8 -68,-22 -70,-66Z")
    cream = path(
        "M-58,-64 C-56,-90 -30,-84 -22,-94 C-10,-108 2,-100 4,-116 C24,-108 22,-92 34,-88 C50,-86 58,-78 58,-64Z"
    )
    dots = [fill(ellipse(x, -36 + abs(x) % 8 * 2, 5), WHITE, 0.8) for x in range(-48, 49, 24)]
    return group(
        spoon().at(84, -158, turn=32),
        solid(cream, CREAM),
        solid(bowl, SKY, dots),
        rounded(rect(-75, -71, 150, 11, 5), WHITE),
    )


def table():
    board = path(
        "M236,1160 H532 Q552,1160 558,1180 L584,1262 Q588,1282 566,1282 H202 Q180,1282 184,1262 L210,1180 Q216,1160 236,1160Z"
    )
    grain = path("M230,1186 Q380,1176 540,1188 M218,1222 Q340,1212 420,1222 M300,1254 Q440,1244 560,1256")
    return group(
        glow(384, TABLE, 520, 40, PLUM, 0.3),
        gingham(
            path(f"M-20,{TABLE + 30} Q384,{TABLE - 30} 788,{TABLE + 30} V1360 H-20Z"), lighter(ROSE, 0.15), 64
        ),
        ground_shadow(390, 1280, 240, 30),
        solid(board.moved(0, 14), WOOD, depth=0),
        solid(board, BIRCH, stroke(grain, WOOD, 2, 0.5), depth=5),
        rolling_pin().at(400, 1192, turn=-5),
        biscuit(heart(0, 0, 30), BLUSH).moved(280, 1246),
        biscuit(star(0, 0, 34), WHITE).moved(384, 1250),
        biscuit(heart(0, 0, 30), lighter(SKY)).moved(488, 1246),
        ground_shadow(104, 1196, 84),
        cake().at(100, 1196, 1.05),
        ground_shadow(676, 1196, 76),
        mixing_bowl().at(672, 1196, 1.05),
    )


def room():
    return group(
        wall(),
        pelmet(WIDTH, 200, PAINT),
        window().moved(384, 698),
        shelf(plate(SKY), plate(ROSE)).moved(102, 380),
        shelf(jar(ROSE), jar(GOLD, 78), jar(LILAC)).moved(102, 520),
        shelf(jar(MINT, 78), jar(CORAL), jar(SKY, 58)).moved(666, 380),
        shelf(cup(BLUSH), cup(LILAC), cup(PAINT)).moved(666, 520),
        rail(pan(34), pan(26)).moved(102, 612),
        rail(whisk(), spoon(), pan(22)).moved(666, 612),
        cupboards(),
        stove().moved(384, WORKTOP),
        teapot(WHITE).at(574, WORKTOP, 0.66),
        jar(PEACH, 70).moved(204, WORKTOP),
    )


def assets():
    yield backdrop("p3_ipad.png", group(hazed(room(), 0.3, CREAM), hazed(table(), 0.2, CREAM)), stretch=1.3)
