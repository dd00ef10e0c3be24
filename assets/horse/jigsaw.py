"""The wheel jigsaw: its board, the hollow wheel that guides the player, and the eight pieces."""

from cast.horse import carriage, skeleton, wheels
from kit import *
from scenery import cloud, day_sky, flower_bed, hill, meadow, rainbow
from shared.widgets import arched, gilt, gold_edge, pearled_board, posy, tile

from .yard import horseshoe

RADIUS = 140
HUB = (388, 572)  # the middle of the finished wheel, in the level's coordinates
TRAY_PLACES = (196, 320, 442, 566)  # from left to right, 222 below the hub

# Where the level lays each piece, clockwise from nine o'clock.
SNAP_PLACES = ((327, 616), (344, 633), (431, 633), (448, 616), (449, 528), (431, 510), (344, 511), (327, 527))


def _seen_from(centre, art):
    """Art drawn about the hub, for a sprite that the level puts at `centre`."""
    return art.moved(HUB[0] - centre[0], centre[1] - HUB[1])


def _outline(index):
    """An eighth of the disc, with a knob on one edge that fits the hollow in its neighbour."""
    edge = path(f"M0,0 H72 C79,0 68,17 84,17 S89,0 96,0 H{RADIUS}").contours[0][0]
    following = [apply((0.7071, 0.7071, -0.7071, 0.7071, 0, 0), point) for point in reversed(edge)]
    handle = 0.2652 * RADIUS  # makes a cubic curve an eighth of a circle
    arc = [(RADIUS, handle), polar(handle, -45, following[0])]
    return Shape([(edge + arc + following, True)]).turned(180 + 45 * index)


def _wheel():
    return wheels.mended().scaled((RADIUS - 3) / wheels.RADIUS)


def piece(index):
    outline = _outline(index)
    tint = lighter(wheels.RAINBOW[index], 0.3)
    return group(
        stroke(outline, tint, 1.2),  # reaches under the neighbours, so that no seam shows between them
        fill(outline, tint),
        _wheel().clipped(outline),
        stroke(outline, ink(GOLD), 1.2, 0.55),
    )


def guide():
    """Each hollow is a deep tone of its piece's colour, so that a filled one is plainly brighter."""
    outlines = [_outline(index) for index in range(8)]
    disc = ellipse(0, 0, RADIUS + 1)
    return group(
        gilt(ellipse(0, 0, RADIUS + 9)),
        (fill(each, mix(colour, PLUM, 0.22)) for each, colour in zip(outlines, wheels.RAINBOW)),
        _wheel().silhouette(PLUM).faded(0.26),
        rim(disc, 4, 8, PLUM, 0.5, 3),
        (stroke(each, CREAM, 3) for each in outlines),
    )


def _landscape():
    """The pony waits with the carriage on the hill above the wheel."""
    sides = group(horseshoe().at(222, 6, 1.15, 14), flower_bed(130, 3).at(226, 160, 0.85))
    return group(
        day_sky(600, 260).moved(-300, -420),
        rainbow(250, 10).moved(0, -130).faded(0.7),
        (cloud().at(x, -232, 0.5) for x in (-220, 226)),
        hill([(-310, -150), (-160, -186), (0, -194), (160, -186), (310, -150)], 170),
        meadow(-280, -150, 560, 290, 46),
        ground_shadow(0, -168, 190, 14),
        carriage.carriage().at(78, -236, 0.33),
        skeleton.rig().posed().at(-96, -166, 0.25),
        glow(4, 0, 215, colour=CREAM, opacity=1),
        sides,
        sides.mirrored(),
    )


def _tray():
    shelf = rect(-286, 152, 572, 144, 20)
    hollows = [rect(x - 384 - 54, 166, 108, 112, 20) for x in TRAY_PLACES]
    return group(
        solid(shelf, VIOLET, depth=6),
        ((fill(each, darker(VIOLET, 0.25)), rim(each, 2, 6, PLUM, 0.4, 2)) for each in hollows),
        (fill(star(*each.box.centre, 24), LILAC, 0.45) for each in hollows),
        gold_edge(shelf),
    )


def board():
    """Drawn about the hub, which lies 4 to the right of the window's middle."""
    window = arched(286, -394, -150, 160, 4)
    corner = posy().at(288, 302, 0.85, -42)
    return group(
        pearled_board(TEAL, 312, -420, -170, 322),
        _landscape().clipped(window),
        gold_edge(window),
        _tray(),
        corner,
        corner.mirrored(),
        posy().at(0, -408, 1.4),
    ).moved(384 - HUB[0], 0)


def assets():
    yield centred_picture("p6_JigsawBack.png", 716, 884, _seen_from((362, 575), board()))
    yield centred_picture("p6_Jigsaw_Full1.png", 308, 308, _seen_from((390, 570), guide()))
    for index, place in enumerate(SNAP_PLACES):
        yield centred_picture(f"p6_Jigsaw_Use{index + 1}.png", 168, 168, _seen_from(place, piece(index)))
        cut_out = piece(index).clipped(_outline(index))
        yield picture(f"p6_Jigsaw_Panel{index + 1}.png", 120, 126, tile(120, 126, cut_out, CREAM, 9))
