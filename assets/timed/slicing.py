"""What flies about in the fruit game: fruits in every stage of cutting, their juice, the bomb, and the hearts."""

from kit import *

from .faces import IRON, cross_face
from .fruits import FRUITS, YELLOW, banana, gloss, skin

CANVAS = 172
LEFT_OF_THE_CUT = rect(-100, -100, 100, 200)


def half(fruit):
    """The left half, turned a little so that both its skin and its cut face show."""
    return group(fruit.whole.clipped(LEFT_OF_THE_CUT), fruit.face.scaled(0.62, 1)).moved(8, 0)


def wedge(fruit):
    """A quarter: a rim of skin, one cut face in full view and the other glancing away."""
    side = fruit.face.clipped(LEFT_OF_THE_CUT)
    box = fruit.face.box
    edge = stroke(polygon([(0, box.top + 8), (0, box.bottom - 8)], closed=False), WHITE, 2, 0.6)
    far_side = side.mirrored().scaled(0.3, 1)
    return group(
        side.scaled(1.06, 1), side.scaled(0.9, 1), far_side, far_side.silhouette(PLUM).faded(0.16), edge
    ).at(10, 0, 0.82)


def coin(fruit):
    """A thick round slice, for a fruit too thin to give a wedge."""
    face = fruit.face.fitted(-28, -32, 64, 64).scaled(0.85, 1)
    return group(skin(rect(-38, -31, 66, 62, 28), YELLOW), face)


def juice_drop(colour):
    drop = path("M0,-17 C5,-8 12,-2 12,5 C12,20 -12,20 -12,5 C-12,-2 -5,-8 0,-17Z")
    return group(solid(drop, colour, line=1.2), fill(ellipse(-4, 4, 2.4, 4), WHITE, 0.85))


def bomb():
    """Dark, cross and spitting sparks: nothing like a fruit."""
    fuse = path("M18,-46 C22,-70 40,-48 50,-60")
    return group(
        glow(0, 16, 70, colour=CHERRY, opacity=1),
        stroke(fuse, ink(WOOD), 8),
        stroke(fuse, BUTTER, 4.5, dashes="3 6"),
        solid(rect(-17, -12, 34, 24, 6).at(16, -40, turn=16), darker(SILVER, 0.25)),
        solid(ellipse(0, 16, 57), IRON, glow(-20, -8, 40, colour=ROYAL, opacity=0.5), line=3, shine=0.25),
        gloss(-36, -12, 22, 42),
        cross_face().moved(0, 12),
        glow(54, -60, 26, colour=ORANGE),
        solid(star(54, -60, 23, 8, 0.45, 0.1), ORANGE, line=1.4, depth=0),
        fill(star(54, -60, 13, 8, 0.5, 0.1), BUTTER),
        sparkle(54, -60, 8),
    )


def life_heart(full):
    shape = heart(0, 1, 22)
    if full:
        return group(stroke(shape, WHITE, 7), solid(shape, CHERRY), gloss(-11, -7, 10))
    crack = stroke(path("M0,-10 L-4,-2 L4,4 L-2,11 L0,20"), ink(SILVER), 2)
    return group(stroke(shape, WHITE, 7), solid(shape, SILVER, crack))


def blade_trail():
    """Edged in pink, since plain white would be lost on the pale kitchen."""
    return fill(rect(0, 0, 16, 16), linear(BERRY, BERRY, WHITE, BERRY, BERRY, end=(1, 0)))


def assets():
    for number, draw in enumerate(FRUITS, 1):
        fruit = draw()
        quarter = coin(fruit) if draw is banana else wedge(fruit)
        yield centred_picture(f"p3_MainFruit{number}.png", CANVAS, CANVAS, fruit.whole)
        yield centred_picture(f"p3_Fruit{number}_L.png", 140, CANVAS, half(fruit))
        yield centred_picture(f"p3_Fruit{number}_R.png", 140, CANVAS, half(fruit).mirrored())
        for side in "LR":
            yield centred_picture(f"p3_Fruit{number}_{side}1.png", 120, 140, quarter)
            yield centred_picture(f"p3_Fruit{number}_{side}2.png", 120, 140, quarter.mirrored())
        yield centred_picture(f"Fruit_particle{number}.png", 40, 40, juice_drop(fruit.juice))
    yield centred_picture("p3_MainFruit13.png", CANVAS, CANVAS + 4, bomb())
    yield centred_picture("p3_Lifeheart1.png", 54, 52, life_heart(full=False))
    yield centred_picture("p3_Lifeheart2.png", 54, 52, life_heart(full=True))
    yield picture("streak_image.png", 16, 16, blade_trail())
