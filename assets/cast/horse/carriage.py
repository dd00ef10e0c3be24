"""The princess's carriage, seen from the side and heading left. It is drawn about the middle of its body's
picture; the wheels stand on y = 217."""

from kit import *

from . import wheels
from .wheels import band

PAINT = mix(BLUSH, ROSE, 0.3)
NEAR_HUBS = ((-175, 113), (173, 111))
FAR_HUBS = ((-150, 102), (148, 100))

CABIN = path("M0,-238 C70,-262 186,-210 188,-80 C190,30 104,118 0,130").symmetric()
DOOR = path("M0,-196 C40,-196 66,-160 66,-100 C66,-30 62,40 46,88 Q24,96 0,96").symmetric()


def _both(art):
    return group(art, art.mirrored())


def _chassis():
    perch = path("M0,140 C70,140 100,104 173,110")
    spring = path("M173,108 C236,96 266,40 250,-4 C238,-34 200,-28 204,-2 C207,14 228,12 227,-1")
    step = path("M-34,136 C-44,156 -34,166 -26,170 M34,136 C44,156 34,166 26,170")
    return group(
        band(perch + perch.mirrored() + spring + spring.mirrored() + step, GOLD, 9),
        solid(rect(-46, 164, 92, 14, 7), GOLD),
        solid(rect(-38, 158, 76, 10, 5), BERRY, line=1.6),
    )


def _coach_box():
    seat = path("M-252,-46 C-226,-40 -196,-42 -176,-50 L-176,-24 C-200,-14 -236,-14 -252,-26Z")
    return group(
        band(path("M-180,-22 H-250 C-272,-24 -282,-44 -272,-60"), GOLD, 7),
        pearl(-270, -64, 7),
        solid(seat, VIOLET),
        solid(rect(-250, -64, 76, 22, 11), LILAC),
        solid(rect(176, -70, 70, 48, 12), TEAL, stroke(path("M194,-72 v52 M228,-72 v52"), GOLD, 6)),
        stroke(path("M178,-54 h66"), ink(TEAL), 2),
        pearl(211, -52, 5, GOLD),
    )


def _window(pane):
    box = pane.box
    drape = path("M0,0 H.5 C.46,.3 .26,.5 .1,.62 C.16,.76 .18,.9 .16,1 H0Z")
    folds = path("M.36,0 Q.3,.36 .08,.6 M.2,0 Q.18,.34 .05,.58")

    def hung(shape):
        return (shape + shape.mirrored(0.5)).scaled(box.width, box.height).moved(box.left, box.top)

    inside = group(
        fill(pane, linear(mix(SKY, LILAC, 0.4), lighter(SKY, 0.6))),
        fill(scalloped(ellipse(box.centre[0], box.bottom + 4, 0.6 * box.width, 22), 12), LILAC),
        solid(hung(drape), VIOLET, stroke(hung(folds), lighter(VIOLET), 2), line=1.6, depth=0),
        sparkle(box.centre[0] + 4, box.centre[1] + 6, 9),
    )
    return group(inside.clipped(pane), band(pane, GOLD, 6))


def _cabin():
    rib = path("M30,-244 C150,-210 150,40 30,130")
    inner_rib = path("M10,-240 C104,-200 100,50 14,130")
    skirt = path("M-200,-10 C-120,44 120,44 200,-10 V140 H-200Z")
    quilting = [
        stroke(path(f"M{x},-20 l{lean},160"), WHITE, 1.6, 0.55)
        for x in range(-330, 340, 30)
        for lean in (-130, 130)
    ]
    return group(
        solid(
            CABIN,
            PAINT,
            _both(group(stroke(each, darker(PAINT, 0.25), 7, 0.4) for each in (rib, inner_rib))),
            fill(skirt, lighter(LILAC, 0.1)),
            group(quilting).clipped(skirt),
            band(path("M-200,-10 C-120,44 120,44 200,-10"), GOLD, 7),
            glow(-110, -170, 60, 44, WHITE, 0.7),
        ),
        band(CABIN, GOLD, 6),
        (pearl(x, y, 4.6) for x, y, _ in path("M-172,-10 C-104,28 104,28 172,-10").along(27)),
    )


def _door():
    vine = path("M0,66 C14,70 34,62 34,46 C34,34 18,34 20,46")
    return group(
        solid(DOOR, CREAM, depth=10),
        band(DOOR, GOLD, 6),
        _window(path("M0,-176 C30,-176 48,-148 48,-104 V-58 Q24,-50 0,-50").symmetric()),
        _both(band(vine, GOLD, 3.5)),
        solid(heart(0, 14, 32), GOLD),
        gem(heart(0, 14, 22), BERRY),
        pearl(-48, -22, 7, GOLD),
    )


def _roof():
    cap = path("M-128,-206 C-90,-268 90,-268 128,-206")
    valance = scalloped(path("M128,-206 C70,-226 -70,-226 -128,-206"), 7, 0.55)
    canopy = Shape([(cap.contours[0][0] + valance.contours[0][0][1:], True)])
    crown = path("M0,-316 Q8,-292 20,-284 Q32,-290 42,-304 L32,-256 Q16,-251 0,-251").symmetric()
    tendril = path("M36,-254 C60,-288 96,-282 94,-262 C92,-250 76,-252 79,-263")
    return group(
        _both(band(tendril, GOLD, 5)),
        solid(canopy, ROSE, depth=8),
        stroke(valance, GOLD, 3.5),
        solid(crown, GOLD),
        gem(ellipse(0, -273, 7, 9), TEAL),
        (pearl(x, y, 6) for x, y in ((-42, -306), (0, -319), (42, -306))),
    )


def _lantern():
    glass = path("M-15,0 H15 L10,34 H-10Z")
    return group(
        band(path("M-44,6 C-40,-30 -4,-44 0,-18"), GOLD, 4.5),
        glow(0, 17, 38, colour=BUTTER),
        solid(glass, BUTTER, glow(0, 18, 12, 16), line=0),
        band(glass, GOLD, 2.5),
        solid(path("M-20,1 Q-8,-6 0,-18 Q8,-6 20,1Z"), GOLD, line=1.8),
        pearl(0, 40, 5, GOLD),
    ).moved(214, -152)


def _posy(x, y):
    return group(
        (leaf(x, y, 36, turn) for turn in (-100, 100, 170)),
        flower(x - 19, y + 3, 11, BUTTER),
        flower(x + 19, y + 3, 11, SKY),
        rose(x, y, 15, ROSE),
    )


def body():
    side_window = _window(path("M92,-160 C132,-160 160,-120 160,-66 Q128,-52 94,-56 Q98,-110 92,-160Z"))
    return group(
        _chassis(),
        _coach_box(),
        _both(_lantern()),
        _cabin(),
        _both(side_window),
        _door(),
        _roof(),
        _posy(-126, -48),
        _posy(126, -48),
    )


def near_wheels(wheel):
    return group(wheel.moved(x, y) for x, y in NEAR_HUBS)


def far_wheels(wheel):
    """Hazy, so that their spokes do not muddle those of the near wheels."""
    hazy = group(wheel, wheel.silhouette(darker(LILAC, 0.15)).faded(0.7)).faded(0.7)
    return group(hazy.at(x, y, 0.95) for x, y in FAR_HUBS)


def carriage():
    """The whole carriage, clean and mended."""
    wheel = wheels.mended()
    return group(far_wheels(wheel), body(), near_wheels(wheel))
