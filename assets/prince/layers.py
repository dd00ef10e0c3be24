"""The layered prince: each part on a canvas centred on the place where the game puts it."""

from cast.princes import COATS, CROWNS, PRINCES, SHIRTS, SHOES, TROUSERS, face, pair_of, prince
from cast.princes.figure import SOLE_LEVEL, body, on_hair, on_head, under_hands
from kit import *

# Each part's position in the game's prince layer.
BODY = 428, 425
EYES = 450, 876
FACE = 453, 895
LIPS = 450, 830
BROWS = 450, 886
SHUT_EYES = 452, 895
SHIRT = 428, 548
PENT = 457, 303
SHOE = 467, 144
CROWN = 450, 945
COAT_BACK = 439, 515
COAT_FRONT = 439, 517

# Where he stands in that layer, and how big. A picture's size is the box that a tap is tested against, and
# its centre is the part's place, so he stands with the middle of his outline, elbow included, on his body's
# place: his body's box then hugs him. He is eye to eye with Emma.
SOLES = 444, 10
SIZE = 0.95


def layers(place, drawings):
    """Pictures that replace one another on a sprite, from {name: drawing}, on one canvas that holds each."""
    dx, dy = SOLES[0] - place[0], place[1] - SOLES[1]
    placed = {name: art.moved(0, -SOLE_LEVEL).at(dx, dy, SIZE) for name, art in drawings.items()}
    size = group(placed.values()).box.grown(1).centred_canvas
    return [centred_picture(name, *size, art) for name, art in placed.items()]


def numbered(pattern, drawings):
    return {pattern.format(number): art for number, art in enumerate(drawings, 1)}


def portrait(number, who):
    """For the carousel, which puts his shadow 187 from the left and 20 from the bottom. His elbow reaches
    further to the left than his hand to the right, so the canvas ends at his hand: beyond it lies the prince
    beside him, whom a tap there must not choose."""
    return picture(
        f"charecter_selection_char{number}.png", 338, 960, prince(who, "Normal").at(187, 946, 0.96)
    )


def footing():
    """The shade under his shoes. It is part of his body because the photo shoot gives him no other."""
    return group(ground_shadow(8, SOLE_LEVEL - 12, 170, 36, 0.34), ground_shadow(0, SOLE_LEVEL - 8, 116, 18))


def features():
    looks = [who.looks for who in PRINCES]

    def of_each(pattern, draw):
        return numbered(pattern, (on_head(draw(each)) for each in looks))

    brows = of_each("Phase7_EyebrowCH_{}.png", lambda each: face.brows(each, "Normal"))
    lips = of_each("Phase7_Lips_CH_{}.png", lambda _: face.lips("Grin"))
    for mood in face.MOODS:
        brows |= of_each(f"Phase7_char{{}}{mood}_Eye_Brow.png", lambda each: face.brows(each, mood))
        lips[f"Phase7_{mood}_Lips.png"] = on_head(face.lips(mood))

    yield from layers(BODY, numbered("Phase7_Body_CH_{}.png", (group(footing(), body(x)) for x in looks)))
    yield from layers(EYES, {"Phase7_char_Eye_White_part.png": on_head(face.eye_whites())})
    yield from layers(EYES, of_each("Phase7_Eyeball_Ch_{}.png", face.irises))
    yield from layers(FACE, of_each("Phase7_Face_CH_{}.png", face.face))
    yield from layers(SHUT_EYES, of_each("CH_{}_Eb.png", face.shut_eyes))
    yield from layers(BROWS, brows)
    yield from layers(LIPS, lips)


def garments():
    backs, fronts = zip(*(coat() for coat in COATS))
    yield from layers(SHIRT, numbered("Phase7_Shirt{}.png", (under_hands(shirt()) for shirt in SHIRTS)))
    yield from layers(PENT, numbered("Phase7_Pent{}.png", (trousers() for trousers in TROUSERS)))
    yield from layers(SHOE, numbered("Phase7_Shoes{}.png", map(pair_of, SHOES)))
    yield from layers(CROWN, numbered("Phase7_Crown{}.png", (on_hair(crown()) for crown in CROWNS)))
    yield from layers(COAT_BACK, numbered("Phase7_ClothBack{}.png", backs))
    yield from layers(COAT_FRONT, numbered("Phase7_ClothUp{}.png", map(under_hands, fronts)))


def assets():
    for number, who in enumerate(PRINCES, 1):
        yield portrait(number, who)
    yield from features()
    yield from garments()
