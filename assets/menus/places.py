"""The eight places on the level map, each drawn about the middle of its foot.

Their canvases are as large as they can be without reaching another level's picture or plate.
"""

from beauty.tools import comb, filled_atomiser
from cast.emma.outfit import rose_gown
from cast.horse.skeleton import rig as pony
from cast.princes import JOHN, prince
from kit import *
from scenery import *
from shared.widgets import gilt, tiara
from timed import fruits
from timed.notes import good_notes

from .props import book_pile, camera, harp, looking_glass, open_book


def steps(width, colour=STONE):
    return group(
        rounded(rect(-width / 2, -12, width, 12, 5), colour),
        rounded(rect(8 - width / 2, -21, width - 16, 10, 4), colour),
    )


def dome(width, height, colour):
    """A striped pavilion roof with a scalloped edge, drawn about the middle of its eaves."""

    def rib(share):
        x = share * width / 2
        return f"C{0.16 * x},{-0.68 * height} {x},{-0.8 * height} {x},0"

    def gore(share, tone):
        return fill(path(f"M0,{-height} {rib(share)} H0").symmetric(), tone, 0.8)

    body = path(f"M0,{-height} {rib(1)} H0").symmetric()
    fringe = scalloped(path(f"M{width / 2},0 H{-width / 2}"), 7, 0.65)
    pale = lighter(colour, 0.7)
    return group(
        rounded(fringe, pale, line=1.5),
        rounded(body, colour, gore(0.72, pale), gore(0.43, colour), gore(0.14, pale)),
        gilt(rect(-width / 2 - 3, -4, width + 6, 7, 3), 1.4),
        pearl(0, -height - 3, 6, GOLD),
    )


def beauty_parlour():
    roof = path("M0,-160 H58 C66,-132 80,-114 98,-104 H0").symmetric()
    courses = (scalloped(path(f"M100,{y} H-100"), 12 + y % 2, 0.5) for y in (-152, -137, -122))
    walls = rect(-84, -108, 168, 96)
    return group(
        rounded(walls, CREAM, masonry(walls.box, BLUSH)),
        rounded(roof, ROSE, (stroke(each, BERRY, 1.3, 0.6) for each in courses)),
        gabled_hall(100, 115, BERRY, lighter(BLUSH)),
        steps(184),
        looking_glass().at(0, -4, 0.55),
        filled_atomiser(VIOLET).fitted(38, -82, 62, 84),
        comb().turned(-14).fitted(-100, -104, 58, 106),
    )


def bandstand():
    return group(
        fill(rect(-71, -140, 142, 120), linear(darker(VIOLET, 0.15), lighter(VIOLET, 0.55))),
        glow(0, -70, 66, colour=CREAM),
        steps(166),
        (column(13, 120).moved(x, -20) for x in (-65, 65)),
        dome(160, 57, VIOLET).moved(0, -140),
        harp().at(0, -18, 0.56),
        good_notes()[0].fitted(-96, -112, 50, 60),
        good_notes()[2].fitted(43, -84, 52, 60),
    )


def fruit_stall():
    awning = path("M-74,-162 H74 L94,-122 H-94Z")
    stripes = (
        polygon([(x, -162), (x + 21, -162), (1.27 * (x + 21), -122), (1.27 * x, -122)])
        for x in (-53, -11, 32)
    )
    flaps = (path("M0,0 v4 c0,15 26.8,15 26.8,0 v-4Z").moved(26.8 * i - 94, -122) for i in range(7))
    wares = [
        (fruits.pineapple, -52, -84, 0.44),
        (fruits.watermelon, 44, -74, 0.42),
        (fruits.pear, -4, -80, 0.34),
    ]
    wares += [(fruits.orange, -26, -60, 0.27), (fruits.apple, 12, -60, 0.28), (fruits.lemon, -64, -56, 0.24)]
    boards = stroke(path("M-84,-32 H84 M-84,-16 H84"), darker(WOOD, 0.3), 1.4)
    return group(
        fill(rect(-74, -124, 148, 80), linear(darker(PEACH), CREAM)),
        (rounded(rect(x - 4, -124, 8, 80), WOOD) for x in (-76, 76)),
        rounded(awning, CORAL, (fill(each, CREAM) for each in stripes)),
        (rounded(flap, CREAM if i % 2 else CORAL, line=1.4) for i, flap in enumerate(flaps)),
        (fruit().whole.at(*place) for fruit, *place in wares),
        solid(rect(-82, -46, 164, 46, 4), lighter(WOOD, 0.25), boards, line=1.8),
        rounded(rect(-88, -50, 176, 9, 4), CREAM),
        fruits.strawberry().whole.at(0, -20, 0.26),
    )


def library():
    hall = rect(-66, -134, 132, 120)
    pediment = path("M0,-172 L80,-132 V-124 H0").symmetric()
    return group(
        rounded(hall, CREAM, masonry(hall.box)),
        gate(38, 68, TEAL).moved(0, -20),
        steps(164),
        (column(14, 106).moved(x, -20) for x in (-58, -36, 36, 58)),
        rounded(pediment, TEAL),
        open_book().at(0, -144, 0.92),
        book_pile().at(-60, 0, 0.52),
        book_pile().mirrored().at(68, 0, 0.38),
    )


def gown_pavilion():
    dress_form = group(
        gilt(rect(-12, -690, 24, 70, 8), 6),
        pearl(0, -700, 24, GOLD),
        solid(rect(-50, -644, 100, 90, 30), CREAM, line=6),
        rose_gown(),
    )
    curtain = drape(84, 300, SKY).at(-68, -154, 0.44)
    return group(
        fill(rect(-64, -152, 128, 134), linear(BUTTER, CREAM)),
        steps(142),
        curtain,
        curtain.mirrored(),
        dome(138, 42, ROSE).moved(0, -154),
        dress_form.at(0, 8, 0.21).scaled(1.3, 1),
        sparkle(-30, -104, 9),
        sparkle(34, -90, 7),
    )


def stable():
    front = path("M0,-158 L56,-134 L78,-88 V0 H0").symmetric()
    eaves = path("M-88,-76 L-60,-138 L0,-164 L60,-138 L88,-76")
    boards = (stroke(path(f"M{x},0 V-160"), darker(CORAL, 0.25), 1.3) for x in range(-65, 78, 13))
    doorway, door = arch(0, 0, 92, 132), rect(-46, -42, 92, 42)
    hay = path("M0,-40 C18,-40 26,-16 27,0 H0").symmetric()
    straws = stroke(path("M-12,-6 l3,-12 M0,-18 v-12 M11,-6 l-2,-12"), darker(GOLD, 0.3), 1.4)
    return group(
        rounded(front, CORAL, boards),
        stroke(eaves, ink(CREAM), 13),
        stroke(eaves, CREAM, 10),
        fill(doorway, linear(darker(CHESTNUT, 0.3), WOOD)),
        stroke(doorway, CREAM, 6),
        pony().posed().at(46, 104, 0.34).clipped(rect(-60, -150, 104, 120)),
        rounded(door, WOOD, stroke(door + path("M-46,-42 L46,0 M46,-42 L-46,0"), CREAM, 7)),
        rounded(hay, GOLD, straws).moved(68, 0),
        bush(blooms=ROSE).at(-68, 0, 0.3),
    )


def princes_tower():
    cameo = ellipse(0, -62, 46, 52)
    return group(
        (tower(32, 104, SKY).moved(x, 0) for x in (-49, 49)),
        tower(54, 108, ROYAL, windows=0),
        battlement(112, 52),
        gilt(ellipse(0, -62, 52, 58)),
        fill(cameo, radial(CREAM, SKY)),
        prince(JOHN, mood="Happy").at(0, 272, 0.395).clipped(cameo),
        stroke(cameo, ink(GOLD), 1.6),
        tiara(ROYAL).at(0, -110, 0.56),
    )


def photo_castle():
    return group(castle().at(0, -4, 0.38), camera().at(0, -38, 0.78, -6), sparkle(40, -70, 17, BUTTER))


# In the order of the levels: (drawing, width, height)
PLACES = [
    (beauty_parlour, 210, 190),
    (bandstand, 200, 216),
    (fruit_stall, 200, 170),
    (library, 200, 220),
    (gown_pavilion, 152, 212),
    (stable, 200, 176),
    (princes_tower, 152, 230),
    (photo_castle, 194, 216),
]


def haloed(art):
    """In a white edge, which lifts what can be tapped off the landscape."""
    hardened = '<feComponentTransfer><feFuncA type="linear" slope="7"/></feComponentTransfer>'
    return group(art.silhouette(WHITE).blurred(1.7).filtered(hardened), art)


def assets():
    for level, (draw, width, height) in enumerate(PLACES, 1):
        art = group(ground_shadow(0, -3, width / 2, 8), haloed(draw()))
        yield picture(f"LevelScreen_level{level}.png", width, height, art.moved(width / 2, height - 5))
