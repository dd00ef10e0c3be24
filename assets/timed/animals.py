"""Ten animal portraits for the covers of the animal books. Each is about 120 across, about the origin."""

from kit import *

from .faces import eye, eyes_and_cheeks

HEAD = path("M0,-40 C28,-40 46,-22 49,6 C51,32 28,44 0,44").symmetric()
SLATE = mix(PLUM, SILVER, 0.2)


def pair(art):
    return group(art, art.mirrored())


def ear(shape, colour, inside=BLUSH):
    return solid(shape, colour, fill(shape.scaled(0.56, about=shape.box.centre), inside))


def muzzle(size=1, nose=PLUM):
    mouth = path("M0,2 V8 C0,15 -10,15 -11,9 M0,8 C0,15 10,15 11,9")
    tip = path("M0,-4 C9,-4 7,2 0,5").symmetric()
    return group(fill(ellipse(0, 15, 4.5, 5), CORAL), stroke(mouth, PLUM, 2), fill(tip, nose)).at(0, 14, size)


def whiskers(colour):
    return pair(stroke(path("M32,16 L58,10 M33,22 L58,25"), ink(colour), 1.6))


def portrait(colour, behind, *markings, nose=PLUM):
    return group(behind, solid(HEAD, colour, *markings), eyes_and_cheeks(20, 7.5), muzzle(nose=nose))


def snout(colour=CREAM):
    return fill(ellipse(0, 22, 20, 17), colour)


def cat():
    fur = darker(SILVER, 0.12)
    ears = pair(ear(path("M12,-34 C22,-50 36,-58 44,-58 C50,-44 50,-26 44,-12Z"), fur))
    stripes = [
        fill(taper(path(f"M{x},-42 L{x * 0.8},-20"), [8, 5, 1]), darker(fur, 0.35)) for x in (-12, 0, 12)
    ]
    return group(portrait(fur, ears, stripes, snout(WHITE), nose=BERRY), whiskers(fur))


def puppy():
    flap = solid(path("M24,-38 C48,-46 68,-14 64,14 C60,32 42,24 42,4 C42,-12 34,-26 24,-38Z"), CHESTNUT)
    patch = fill(ellipse(21, -3, 16, 18), WOOD)
    return group(portrait(lighter(PEACH, 0.5), None, patch, snout(WHITE)), pair(flap))


def bunny():
    ears = pair(ear(path("M6,-34 C-2,-70 14,-92 26,-90 C42,-84 38,-54 26,-30Z"), WHITE))
    return group(portrait(WHITE, ears, nose=ROSE), whiskers(SILVER)).at(0, 19, 0.86)


def bear():
    return portrait(WOOD, pair(ear(ellipse(36, -35, 18), WOOD, PEACH)), snout())


def panda():
    patches = pair(fill(ellipse(0, 0, 13, 17).at(22, 1, turn=-28), SLATE)), pair(
        fill(ellipse(20, 0, 8.5, 9.5), WHITE)
    )
    return portrait(WHITE, pair(solid(ellipse(37, -35, 18), SLATE)), patches)


def lion():
    mane = solid(scalloped(ellipse(0, 0, 58, 54), 13, 0.45), darker(ORANGE, 0.2))
    return group(mane, portrait(GOLD, pair(ear(ellipse(36, -34, 14), GOLD, PEACH)), snout()).scaled(0.88))


def fox():
    fur = mix(ORANGE, CHERRY, 0.25)
    shape = path("M0,-36 C28,-36 44,-16 60,14 C44,34 16,42 0,48").symmetric()
    ears = pair(ear(path("M12,-32 C20,-48 36,-62 46,-64 C54,-46 52,-22 44,-8Z"), fur, CREAM))
    cheeks = pair(fill(path("M0,30 C8,4 34,0 62,12 L30,54 L0,54Z"), WHITE))
    return group(
        ears, solid(shape, fur, cheeks), eyes_and_cheeks(21, 7).moved(0, -1), muzzle(0.9).moved(0, 11)
    )


def piglet():
    ears = pair(ear(path("M16,-36 C28,-54 48,-56 56,-48 C58,-34 52,-20 42,-14Z"), BLUSH, ROSE))
    nose = solid(ellipse(0, 17, 17, 12), ROSE, pair(fill(ellipse(6, 17, 3, 5), ink(ROSE))))
    grin = stroke(path("M-8,34 Q0,39 8,34"), PLUM, 2)
    return group(ears, solid(HEAD, BLUSH), eyes_and_cheeks(22, 7).moved(0, -3), nose, grin)


def elephant():
    hide = mix(SKY, LILAC, 0.5)
    ears = pair(ear(path("M22,-28 C46,-58 76,-38 70,-4 C66,26 44,40 26,18Z"), hide))
    trunk = taper(path("M0,4 C-4,36 2,58 20,54 C28,52 30,46 31,40"), [26, 19, 14, 13])
    return group(
        ears,
        solid(trunk, hide, depth=4),
        solid(ellipse(0, -8, 38, 36), hide),
        fill(rect(-10.5, 16, 20.5, 17, 4), hide),
        stroke(path("M-7,22 Q0,25 6,22 M-6,32 Q1,34 7,30"), darker(hide, 0.4), 1.6),
        eyes_and_cheeks(17, 7).moved(0, -7),
    )


def owl():
    body = path("M0,-40 C14,-40 26,-44 42,-58 C44,-40 50,-20 50,8 C50,40 26,54 0,54").symmetric()
    feathers = [
        stroke(path("M-6,0 Q0,9 6,0").moved(x, y), WOOD, 2)
        for x, y in ((-13, 28), (13, 28), (0, 28), (-7, 39), (7, 39))
    ]
    return group(
        solid(body, CHESTNUT, fill(ellipse(0, 42, 31, 28), BUTTER), feathers),
        pair(solid(path("M46,-2 C64,10 60,36 42,46 C34,30 36,12 46,-2Z"), WOOD)),
        pair(solid(ellipse(20, -10, 21), CREAM, depth=2)),
        (eye(x, -9, 12) for x in (-19, 19)),
        solid(path("M0,0 C12,2 6,12 0,20").symmetric(), ORANGE, line=1.6),
    )


ANIMALS = (cat, puppy, bunny, bear, panda, lion, fox, piglet, elephant, owl)
