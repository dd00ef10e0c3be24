"""The layered prince: each part on a canvas centred on the place where the game puts it."""

from cast.princes import COATS, CROWNS, PRINCES, SHIRTS, SHOES, TROUSERS, face, pair_of, prince
from cast.princes.figure import body, on_hair, on_head, under_hands
from kit import *

# The part's position in the game's prince layer, and its canvas. The body and the back of the coat are also
# what a finger takes him by in the photo shoot.
BODY = (428, 425), (350, 830)
EYES = (450, 876), (124, 72)
FACE = (453, 895), (226, 236)
LIPS = (450, 830), (56, 76)
BROWS = (450, 886), (120, 48)
SHUT_EYES = (452, 895), (128, 108)
SHIRT = (428, 548), (364, 476)
PENT = (457, 303), (230, 462)
SHOE = (467, 144), (308, 236)
CROWN = (450, 945), (310, 308)
COAT_BACK = (439, 515), (476, 876)
COAT_FRONT = (439, 517), (376, 544)

STANCE = 14  # he is drawn this much lower, which stands him in the middle of his shadow


def layer(name, place, art):
    (x, y), size = place
    return centred_picture(name, *size, art.moved(450 - x, y - 1024 + STANCE))


def portrait(number, who):
    """For the carousel, which puts his shadow 187 from the left and 20 from the bottom."""
    return picture(
        f"charecter_selection_char{number}.png", 374, 960, prince(who, "Normal").at(187, 946, 0.96)
    )


def features(number, looks):
    yield layer(f"Phase7_Body_CH_{number}.png", BODY, body(looks))
    yield layer(f"Phase7_Eyeball_Ch_{number}.png", EYES, on_head(face.irises(looks)))
    yield layer(f"Phase7_Face_CH_{number}.png", FACE, on_head(face.face(looks)))
    yield layer(f"Phase7_Lips_CH_{number}.png", LIPS, on_head(face.lips("Grin")))
    yield layer(f"Phase7_EyebrowCH_{number}.png", BROWS, on_head(face.brows(looks, "Normal")))
    yield layer(f"CH_{number}_Eb.png", SHUT_EYES, on_head(face.shut_eyes(looks)))
    for mood in face.MOODS:
        yield layer(f"Phase7_char{number}{mood}_Eye_Brow.png", BROWS, on_head(face.brows(looks, mood)))


def garments():
    for number, (shirt, trousers, shoe, crown, coat) in enumerate(
        zip(SHIRTS, TROUSERS, SHOES, CROWNS, COATS), 1
    ):
        back, front = coat()
        yield layer(f"Phase7_Shirt{number}.png", SHIRT, under_hands(shirt()))
        yield layer(f"Phase7_Pent{number}.png", PENT, trousers())
        yield layer(f"Phase7_Shoes{number}.png", SHOE, pair_of(shoe))
        yield layer(f"Phase7_Crown{number}.png", CROWN, on_hair(crown()))
        yield layer(f"Phase7_ClothBack{number}.png", COAT_BACK, back)
        yield layer(f"Phase7_ClothUp{number}.png", COAT_FRONT, under_hands(front))


def assets():
    yield layer("Phase7_char_Eye_White_part.png", EYES, on_head(face.eye_whites()))
    for mood in face.MOODS:
        yield layer(f"Phase7_{mood}_Lips.png", LIPS, on_head(face.lips(mood)))
    for number, who in enumerate(PRINCES, 1):
        yield portrait(number, who)
        yield from features(number, who.looks)
    yield from garments()
