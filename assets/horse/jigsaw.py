"""The wheel jigsaw: its board, the faint wheel that guides the player, and the eight pieces."""

from cast.horse import wheels
from kit import *
from shared.widgets import plate, posy, quilting, tile

from .yard import horseshoe

RADIUS = 126
HUB = (388, 572)  # the middle of the finished wheel, in the level's coordinates

# Where the level lays each piece, clockwise from nine o'clock.
SNAP_PLACES = ((327, 616), (344, 633), (431, 633), (448, 616), (449, 528), (431, 510), (344, 511), (327, 527))


def _seen_from(centre, art):
    """Art drawn about the hub, for a sprite that the level puts at `centre`."""
    return art.moved(HUB[0] - centre[0], centre[1] - HUB[1])


def _outline(index):
    """An eighth of the disc, with a knob on one edge that fits the hollow in its neighbour."""
    edge = path(f"M0,0 H66 C72,0 62,15 76,15 S80,0 86,0 H{RADIUS}").contours[0][0]
    following = [apply((0.7071, 0.7071, -0.7071, 0.7071, 0, 0), point) for point in reversed(edge)]
    handle = 0.2652 * RADIUS  # makes a cubic curve an eighth of a circle
    arc = [(RADIUS, handle), polar(handle, -45, following[0])]
    return Shape([(edge + arc + following, True)]).turned(180 + 45 * index)


def _wheel():
    return wheels.mended().scaled((RADIUS - 3) / wheels.RADIUS)


def piece(index):
    outline = _outline(index)
    tint = lighter(wheels.RAINBOW[index], 0.5)
    return group(
        stroke(outline, tint, 1.2),  # reaches under the neighbours, so that no seam shows between them
        fill(outline, tint),
        _wheel().clipped(outline),
        stroke(outline, ink(GOLD), 1.2, 0.55),
    )


def guide():
    return group(
        fill(ellipse(0, 0, RADIUS + 9), darker(CREAM, 0.14)),
        fill(ellipse(0, 0, RADIUS + 1), WHITE),
        group(piece(index) for index in range(8)).faded(0.3),
        (stroke(_outline(index), VIOLET, 1.5, 0.4) for index in range(8)),
    )


def board():
    """Drawn about the hub."""
    tray = rect(-264, 152, 514, 140, 26)
    sides = group(horseshoe().at(206, 20, 1.1, 14), sparkle(186, -44, 13, GOLD), sparkle(228, 86, 9, GOLD))
    return group(
        plate(590, 500, lighter(MINT, 0.45), quilting(590, 500, MINT), radius=44, border=10).moved(
            -300, -182
        ),
        fill(tray, lighter(LILAC, 0.2)),
        rim(tray, 0, 7, VIOLET, 0.35, 2),
        stroke(tray, darker(LILAC, 0.4), 2.2),
        sides,
        sides.mirrored(-4),
        posy().at(-4, -180, 1.3),
    )


def assets():
    yield centred_picture("p6_JigsawBack.png", 640, 650, _seen_from((362, 575), board()))
    yield centred_picture("p6_Jigsaw_Full1.png", 280, 280, _seen_from((390, 570), guide()))
    for index, place in enumerate(SNAP_PLACES):
        yield centred_picture(f"p6_Jigsaw_Use{index + 1}.png", 140, 140, _seen_from(place, piece(index)))
        cut_out = piece(index).clipped(_outline(index))
        yield picture(f"p6_Jigsaw_Panel{index + 1}.png", 120, 126, tile(120, 126, cut_out, CREAM, 9))
