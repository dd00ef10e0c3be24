"""The wardrobe's thumbnails, and the pictures that fly from them to the princess."""

from kit import *
from shared.widgets import tile

from .. import body, outfit
from ..cloth import both, piping
from ..dressing import GROUND
from ..figure import emma
from . import CROWNS, DRESSES, EARRINGS, GLOVES, NECKLACES, SHOES, TRAINS, worn

_SKELETON = (489, 73)  # where the dressing room puts her skeleton, with y upwards
_STAND = mix(WHITE, LILAC, 0.2)


def _dress_on_form(dress):
    form = group(solid(body.TORSO, _STAND).clipped(rect(-70, -664, 140, 160)), pearl(0, -668, 15, GOLD))
    return group(TRAINS[dress]() if dress in TRAINS else None, form, dress())


def gloves_on_hands(glove):
    edge, fingers = body.forearm_edge("relaxed")
    drawn = glove("relaxed")
    hand = group(fill(edge, _STAND), stroke(edge + fingers, darker(LILAC), 1))
    one = group(hand.clipped(rect(-30, drawn.box.top + 16, 60, 200)), drawn).scaled(1, -1)
    return group(one.at(13, -14, turn=3), one.at(13, 8, turn=3).mirrored())


def shoes_on_feet(shoe):
    top = min(shoe().box.top + 2, -64)
    foot = group(fill(body.LEG, _STAND), stroke(body.LEG, darker(LILAC), 1)).clipped(rect(0, top, 80, -top))
    one = group(foot, shoe())
    return group(one.moved(26, -30), one)


def pair_of_earrings(earring):
    """Close together and one lower, so that even a small pair fills a tall tile."""
    one = earring()
    return group(one.moved(-0.46 * one.box.width, 0), one.moved(0.46 * one.box.width, 0.4 * one.box.height))


def necklace_laid_out(necklace):
    """With the string that goes round the back of her neck."""
    front = necklace()
    return group(piping(path(f"M-16,{front.box.top + 4} c0,-9 32,-9 32,0"), width=1), front)


# File name, items, how one is shown, its size on the panel, the panel's scale for it, and the tile's colour.
_THUMBNAILS = [
    ("Dressup_Thumd_Dress{}.png", DRESSES, _dress_on_form, (152, 190), 1, LILAC),
    ("Dressup_Thumb_Crown{}.png", CROWNS, lambda crown: crown(), (146, 128), 1, LILAC),
    ("Dressup_Thumd_Glove{}.png", GLOVES, gloves_on_hands, (144, 208), 0.8, SKY),
    ("Dressup_Thumb_Shoes{}.png", SHOES, shoes_on_feet, (148, 156), 1, BUTTER),
    ("Dressup_Thumb_Earring{}.png", EARRINGS, pair_of_earrings, (144, 180), 0.9, SKY),
    ("Dressup_Thumb_Neckless{}.png", NECKLACES, necklace_laid_out, (147, 112), 0.7, MINT),
]


def _worn_gloves(glove):
    return both(body.on_forearm(glove("relaxed"), 1))


# File name, items, the first one's number, how one is worn, and where its flight ends in the dressing room.
_FLIGHTS = [
    ("Dressup_Use_Dress{}.png", [outfit.rose_gown, *DRESSES], 0, lambda dress: dress(), (473, 436)),
    ("Dressup_Use_Crown{}.png", [outfit.tiara, *CROWNS], 0, worn.crown, (481, 951)),
    ("Dressup_Use_Glove{}.png", GLOVES, 1, _worn_gloves, (468, 656)),
    ("Dressup_Use_Shoes{}.png", SHOES[:1], 1, worn.shoes, (469, 179)),
    ("Dressup_Use_Earring{}.png", EARRINGS, 1, worn.earrings, (482, 865)),
    ("Dressup_Use_Neckless{}.png", NECKLACES, 1, worn.necklace, (478, 784)),
]


def _centred_on(name, art, place):
    """A picture that lies exactly over the worn `art` when centred on that place of the dressing room."""
    art = art.moved(GROUND[0] + _SKELETON[0] - place[0], GROUND[1] + place[1] - _SKELETON[1])
    return centred_picture(name, *art.box.grown(1).centred_canvas, art)


def assets():
    for name, items, shown, (width, height), scale, colour in _THUMBNAILS:
        for number, item in enumerate(items, 1):
            art = tile(width, height, shown(item), colour, margin=11).scaled(1 / scale)
            yield picture(name.format(number), round(width / scale), round(height / scale), art)
    for name, items, first, shown, end in _FLIGHTS:
        for number, item in enumerate(items, first):
            yield _centred_on(name.format(number), shown(item), end)
    yield _centred_on("Dressup_Body2.png", emma(dress=outfit.petticoat, crown=None), (452, 582))
