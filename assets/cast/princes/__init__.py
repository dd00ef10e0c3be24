"""Alex, John and William, and their wardrobe.

`prince(JOHN)` is one of them as a still picture. He stands on the origin, 340 wide and 965 tall.
"""

from typing import NamedTuple

from kit import *

from . import face, figure, hair
from .coats import COATS
from .crowns import CROWNS
from .shirts import SHIRTS
from .shoes import SHOES, pair_of
from .trousers import TROUSERS


class Prince(NamedTuple):
    """His looks, and the numbers (1 to 10) of the garments that the game first dresses him in."""

    looks: face.Looks
    shirt: int
    trousers: int
    shoes: int


ALEX = Prince(
    face.Looks(
        skin=SKIN,
        iris=mix(ROYAL, SKY, 0.3),
        brow=mix(CHESTNUT, ORANGE, 0.25),
        hair=hair.swept_quiff,
        jaw="C59,38 42,57 17,68 C11,70.5 6,71 0,71",
        lid="M-14.5,6 C-14,-5 -7,-12 2,-12 C10,-12 15,-6 17,2",
        nose=11,
        freckled=True,
    ),
    shirt=2,
    trousers=10,
    shoes=10,
)
JOHN = Prince(
    face.Looks(
        skin=mix(SKIN, WOOD, 0.2),
        iris=darker(mix(LEAF, TEAL, 0.4), 0.1),
        brow=hair.RAVEN.base,
        hair=hair.parted_waves,
        jaw="C60,30 57,41 49,49 C40,58 28,66 17,70.5 C11,72.5 6,72.5 0,72.5",
        lid="M-14.5,6 C-13,-4 -7,-10.2 2,-10.2 C9,-10.2 14,-6 17,2",
        nose=12,
    ),
    shirt=7,
    trousers=7,
    shoes=7,
)
WILLIAM = Prince(
    face.Looks(
        skin=mix(WOOD, CHESTNUT, 0.2),
        iris=mix(CHESTNUT, ORANGE, 0.35),
        brow=hair.COCOA.deep,
        hair=hair.curls,
        jaw="C61,42 44,61 19,69 C12,71 6,71.5 0,71.5",
        lid="M-14.5,6 C-15,-5 -8,-12 1,-12 C9,-12 15,-6 17,2",
        nose=15,
    ),
    shirt=5,
    trousers=4,
    shoes=1,
)
PRINCES = (ALEX, JOHN, WILLIAM)


def head(who, mood="Normal"):
    """In head space. The moods are "Normal", "Happy" and "Sad"."""
    looks = who.looks
    return group(
        face.eye_whites(), face.irises(looks), face.face(looks), face.lips(mood), face.brows(looks, mood)
    )


def prince(who, mood="Normal", crown=0, coat=0):
    """`crown` and `coat` are garment numbers, 0 for none."""
    coat_back, coat_front = COATS[coat - 1]() if coat else (None, None)
    return group(
        coat_back,
        figure.body(who.looks),
        figure.on_head(head(who, mood)),
        TROUSERS[who.trousers - 1](),
        pair_of(SHOES[who.shoes - 1]),
        figure.under_hands(group(SHIRTS[who.shirt - 1](), coat_front)),
        figure.on_hair(CROWNS[crown - 1]()) if crown else None,
    ).moved(0, -figure.SOLE_LEVEL)
