"""The carriage as the level shows it: its body, its dust, and its near ("Up") and far ("Down") wheels."""

import random

from cast.horse import carriage, wheels
from kit import *
from shared.widgets import tile

HOME = (465, 475)  # where the level puts the origin of the carriage's drawing
GRIME = mix(WOOD, "#a2919a", 0.55)

# The middles of the three clusters of points that the cloth must pass, in the level's coordinates.
DUSTY_SPOTS = ((385, 640), (560, 592), (447, 388))


def _placed(name, size, centre, art):
    """The picture of a sprite that the level puts at `centre`."""
    return centred_picture(name, *size, art.moved(HOME[0] - centre[0], centre[1] - HOME[1]))


def _smudge(x, y, chance):
    def scattered(reach):
        return polar(reach * chance.random() ** 0.5, chance.uniform(0, 360), (x, y))

    cake = scalloped(smooth([polar(chance.uniform(48, 62), 45 * i, (x, y)) for i in range(8)]), 13, 0.35)
    return group(
        glow(x, y, 96, colour=GRIME, opacity=0.95),
        fill(cake, GRIME, 0.9).blurred(1.5),
        (glow(*scattered(42), 24, 17, darker(GRIME, 0.3), 0.7) for _ in range(6)),
        (glow(*scattered(42), 18, 11, lighter(GRIME, 0.5), 0.7) for _ in range(4)),
        (fill(ellipse(*scattered(78), chance.uniform(1.2, 3.6)), ink(GRIME), 0.6) for _ in range(44)),
    )


def _cobweb():
    angles = range(0, 91, 30)
    spokes = [polygon([(0, 0), polar(64, angle)], closed=False) for angle in angles]
    rings = [
        scalloped(polygon([polar(reach, angle) for angle in angles], closed=False), 3, -0.2)
        for reach in (20, 37, 54)
    ]
    return group(stroke(each, WHITE, 1.6, 0.9) for each in spokes + rings)


def dust():
    chance = random.Random(6)
    smudges = [_smudge(x - HOME[0], HOME[1] - y, chance) for x, y in DUSTY_SPOTS]
    on_cabin = group(fill(carriage.CABIN, GRIME, 0.3), smudges, _cobweb().at(-112, -196, turn=-8))
    return on_cabin.clipped(carriage.CABIN.scaled(1.025, about=carriage.CABIN.box.centre))


def _far_wheels(wheel):
    return group(ground_shadow(0, 204, 284, 20, 0.4), carriage.far_wheels(wheel))


def _broken_wheels():
    front, rear = carriage.NEAR_HUBS
    return group(
        wheels.broken().at(*front, turn=-70),
        wheels.broken().at(*rear, turn=40),
        wheels.debris().moved(34, 226),
    )


def assets():
    yield centred_picture("p6_CartBody2.png", 570, 660, carriage.body())
    yield _placed("p6_CartDust.png", (420, 430), (477, 516), dust())
    yield _placed("p6_UpTyre10.png", (570, 330), (463, 315), _broken_wheels())
    yield _placed("p6_DownTyre10.png", (570, 460), (467, 478), _far_wheels(wheels.broken()))
    for number, design in enumerate((wheels.mended, *wheels.DESIGNS)):
        wheel = design()
        yield _placed(f"p6_UpTyre{number}.png", (570, 450), (466, 475), carriage.near_wheels(wheel))
        yield _placed(f"p6_DownTyre{number}.png", (570, 460), (467, 478), _far_wheels(wheel))
        if number:
            yield picture(f"p6_Panel_Tyre{number}.png", 156, 172, tile(156, 172, wheel, SKY))
