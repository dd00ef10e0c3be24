"""The look that every button, plate and thumbnail of the game shares."""

from kit import *

BUTTON_SIZE = 92  # the top bar's buttons stand 100 apart
GILT = linear((0, "#fff3bd"), (0.35, GOLD), (0.7, "#eda93a"), (1, "#fbd873"), end=(0.6, 1))
GILT_LINE = darker(GOLD, 0.7)


def gilt(shape, line=1.8, holes=False):
    """A piece of polished gold."""
    return group(fill(shape, GILT, holes=holes), stroke(shape, GILT_LINE, line))


def embossed(pictogram, colour, lift=2.2):
    """A pictogram raised from a face of that colour."""
    return group(pictogram.silhouette(darker(colour, 0.6)).faded(0.75).moved(0.3 * lift, lift), pictogram)


def glossy(face, colour):
    """A domed, wet-looking face in any outline."""
    box = face.box
    x = box.centre[0]
    dome = radial(
        (0, lighter(colour, 0.3)), (0.55, colour), (1, darker(colour, 0.34)), centre=(0.45, 0.62), radius=0.66
    )
    shine = face.scaled(0.8, 0.5, about=(x, box.top + 0.09 * box.height))
    bounce = glow(x, box.bottom - 0.08 * box.height, 0.36 * box.width, 0.2 * box.height, lighter(colour, 0.7))
    return group(
        fill(face, dome),
        bounce.clipped(face),
        fill(shine, linear((0, WHITE, 0.72), (1, WHITE, 0.04))),
        stroke(face, darker(colour, 0.55), 1.6),
    )


def _button(outline, face, colour, pictogram, lift):
    return group(
        fill(outline.moved(0.5, 3), PLUM, 0.26),
        gilt(outline),
        glossy(face, colour),
        embossed(pictogram, colour, lift) if pictogram else None,
    ).moved(0, -1)


def round_button(colour, pictogram=None, size=BUTTON_SIZE):
    """A gold-rimmed glossy button about the origin that fills a square canvas of `size`.

    The pictogram is drawn about the origin within 25 units of it, and grows with the button.
    """
    button = _button(ellipse(0, 0, 43), ellipse(0, 0, 36.5), colour, pictogram, 2.2)
    return button.scaled(size / BUTTON_SIZE)


def pill_button(colour, width, height, pictogram=None):
    """The oblong button, about the origin, for a canvas of that size. The pictogram keeps its own size."""

    def pill(inset):
        return rect(inset - width / 2, inset - height / 2, width - 2 * inset, height - 2 * inset, height)

    return _button(pill(3), pill(8.5), colour, pictogram, 2.2)


def button_picture(name, colour, pictogram, size=BUTTON_SIZE):
    return centred_picture(name, size, size, round_button(colour, pictogram, size))


def plate(width, height, colour=CREAM, *details, radius=26, border=8):
    """A gold-framed, stitched board on the canvas from (0, 0) to (width, height); `details` lie on its face."""

    def inset(margin):
        size = width - 2 * margin, height - 2 * margin - 3
        return rect(margin, margin, *size, max(2, radius + 2 - margin))

    face = inset(2 + border)
    return group(
        fill(inset(2).moved(0.5, 4), PLUM, 0.25),
        gilt(inset(2)),
        fill(face, linear(lighter(colour, 0.4), colour, darker(colour, 0.08))),
        group(details, stroke(face, darker(colour, 0.3), 9, 0.3)).clipped(face),
        stroke(inset(border + 10), darker(colour, 0.3), 1.8, 0.7, dashes="6 7"),
        stroke(face, GILT_LINE, 1.5),
    )


def arched(half_width, top, shoulder, bottom, radius):
    """The outline of an overlay, about x = 0. Its close button sits on a shoulder."""
    inner, rise = half_width - 22, shoulder - top
    return path(
        f"M0,{top} C{0.55 * inner},{top} {0.97 * inner},{top + 0.3 * rise} {inner},{shoulder} "
        f"Q{half_width},{shoulder} {half_width},{shoulder + 22} V{bottom - radius} "
        f"Q{half_width},{bottom} {half_width - radius},{bottom} H0"
    ).symmetric()


def pearled_board(colour, half_width, top, shoulder, bottom):
    """An `arched` board with a border 26 wide. Its white edge and shadow lift it off the dimmer."""

    def inset(margin):
        return arched(
            half_width - margin, top + margin, shoulder + 0.8 * margin, bottom - margin, 44 - margin
        )

    beads = round((3.5 * half_width + 1.7 * (bottom - top)) / 20)
    return group(
        (stroke(inset(0).moved(0, 4), PLUM, width, 0.16) for width in (14, 18, 22, 26)),
        stroke(inset(0), WHITE, 10),
        gilt(inset(0), 2.4),
        solid(inset(7), colour, depth=0, line=1.4),
        (pearl(x, y, 4.2) for x, y, _ in inset(15).along(beads)),
    )


def gold_edge(shape):
    return group(stroke(shape, GILT_LINE, 7.5), stroke(shape, lighter(GOLD, 0.2), 4.5))


def tile(width, height, item, colour=LILAC, margin=12):
    """A thumbnail on the canvas from (0, 0) to (width, height): any drawing, fitted onto a pale cushion."""
    outline = rect(3, 2, width - 6, height - 7, 22)
    face = rect(7, 6, width - 14, height - 15, 18)
    room = width - 2 * margin, height - 2 * margin - 3
    return group(
        fill(outline.moved(0.5, 3.5), PLUM, 0.22),
        fill(outline, linear(WHITE, lighter(colour, 0.7))),
        stroke(outline, darker(colour, 0.35), 1.8),
        fill(face, radial(lighter(colour, 0.9), lighter(colour, 0.62), lighter(colour, 0.25), radius=0.72)),
        with_shadow(item.fitted(margin, margin, *room), 1, 2.5, 1.5, 0.28),
    )


def tiara(colour=BERRY):
    """The game's crest, 100 wide, standing on the origin."""
    body = path("M0,-62 C5,-44 12,-30 22,-26 C30,-26 40,-34 48,-46 C47,-28 42,-12 37,-2 Q18,-6 0,-6")
    band = path("M-38,-9 Q0,-17 38,-9 Q42,-3 37,3 Q0,-4 -37,3 Q-42,-3 -38,-9Z")
    return group(
        solid(body.symmetric(), GOLD, line=2),
        gilt(band),
        (pearl(x, y, r) for x, y, r in ((-48, -48, 5.5), (0, -65, 6.5), (48, -48, 5.5))),
        gem(heart(0, -28, 10), colour),
        (pearl(x, -19, 3.6, SKY) for x in (-27, 27)),
    )


def posy(colour=ROSE):
    """A rose among leaves and blossoms, about 110 wide, for corners and crests."""
    half = group(leaf(10, 2, 44, 78), leaf(8, 0, 34, 122, MINT), flower(25, 5, 12, CREAM))
    return group(half, half.mirrored(), rose(0, 0, 19, colour))


def quilting(width, height, colour, step=46):
    """Buttoned diamonds over the canvas from (0, 0) to (width, height): the padding of a panel."""
    centre, reach = width / 2, int((width + height) / step) + 1
    seams = Shape([])
    for i in range(-reach, reach):
        seams += path(f"M{centre - width},{i * step - width} l{2 * width},{2 * width}")
        seams += path(f"M{centre + width},{i * step - width} l{-2 * width},{2 * width}")
    columns = int(width / step) + 1
    studs = [
        ellipse(centre + column * step / 2, (row + column % 2 / 2) * step, 2.4)
        for row in range(int(height / step) + 1)
        for column in range(-columns, columns + 1)
    ]
    return group(
        stroke(seams.moved(0, 1.6), WHITE, 1.6, 0.5),
        stroke(seams, darker(colour, 0.2), 1.4, 0.45),
        fill(sum(studs, Shape([])), WHITE, 0.85),
    )
