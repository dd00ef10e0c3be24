"""The pose that all three princes share, and that every garment is cut to.

He stands on the line x = 0 with one hand on his hip. His eyes are at y = 148 and his soles at y = 978.
"""

import math

from kit import *

SOLE_LEVEL = 978


class Limb:
    """An arm or a leg, as five cross-sections (inner point, outer point) from the trunk to the tip.

    A `place` runs from 0 to 4 along them, and `ease` is how far cloth stands off the skin.
    """

    def __init__(self, *sections, bent=False):
        self.sections = sections
        self.bent = bent

    def mirrored(self):
        return Limb(*([(-x, y) for x, y in section] for section in self.sections), bent=self.bent)

    def across(self, place, ease=0):
        low = min(int(place), 3)
        inner, outer = (between(a, b, place - low) for a, b in zip(*self.sections[low : low + 2]))
        reach = ease / math.dist(inner, outer)
        return between(inner, outer, -reach), between(inner, outer, 1 + reach)

    def point(self, place, share=0.5, ease=0):
        return between(*self.across(place, ease), share)

    def outline(self, eases):
        """The closed outline through `eases`, a {place: ease} in rising order."""
        first, last = min(eases), max(eases)
        inner, outer = [], []
        for place, ease in eases.items():
            near, far = self.across(place, ease)
            is_end, is_crook = place in (first, last), self.bent and place == 2
            inner.append((*near, 0.15 if is_end or is_crook else 1))
            outer.append((*far, 0.15 if is_end else 1))
        return smooth(inner + [self.point(last + 0.07)] + outer[::-1])

    def ring(self, place, ease=0):
        """The line of something tied round the limb."""
        near, far = self.across(place, ease)
        return smooth([near, self.point(place + 0.06), far], closed=False)

    def seam(self, share, places=(0, 1, 2, 3, 4), ease=0):
        return smooth([self.point(place, share, ease) for place in places], closed=False)


BENT_ARM = Limb(
    ((-58, 300), (-72, 266)),
    ((-76, 334), (-120, 296)),
    ((-136, 384), (-186, 386)),
    ((-116, 411), (-149, 439)),
    ((-91, 440), (-110, 463)),
    bent=True,
)
HANGING_ARM = Limb(
    ((58, 300), (72, 266)),
    ((70, 336), (113, 304)),
    ((91, 420), (134, 412)),
    ((103, 480), (142, 474)),
    ((111, 538), (141, 536)),
)
ARMS = (BENT_ARM, HANGING_ARM)

LEG = Limb(
    ((2, 575), (76, 560)),
    ((9, 655), (77, 650)),
    ((21, 748), (71, 746)),
    ((23, 815), (74, 812)),
    ((32, 918), (64, 918)),
)
LEGS = (LEG.mirrored(), LEG)

# Each hand from where it leaves the widest cuff, as path data.
_ON_HIP = (
    "-78,445 C-72,447 -66,448 -60,450 C-50,453 -39,458 -34,463 C-31,468 -36,472 -42,470 "
    "C-35,474 -30,479 -32,482 C-34,486 -40,485 -45,483 C-40,487 -38,491 -41,493 C-44,496 -50,494 -55,491 "
    "C-52,495 -53,499 -59,498 C-69,496 -80,490 -88,483"
)
_HANGING = (
    "108,555 C106,560 104,564 103,568 C101,578 99,589 104,591 C109,592 112,583 115,576 "
    "C116,587 114,598 112,607 C112,614 119,613 122,607 C122,616 129,618 132,609 C134,615 141,612 141,603 "
    "C145,605 148,599 149,589"
)
_HAND_ON_HIP = path(f"M-96,436 Q-87,442 {_ON_HIP} C-96,476 -105,469 -114,461Z")
_HANGING_HAND = path(f"M113,528 Q113,544 {_HANGING} C151,570 143,548 139,528Z")
_HANDS = _HAND_ON_HIP + _HANGING_HAND
_FINGERS = path(
    "M-42,470 Q-52,465 -62,463 M-45,483 Q-56,477 -67,474 M-55,491 Q-63,487 -72,484 "
    "M115,576 Q116,570 115,564 M122,607 Q126,596 125,585 M132,609 Q135,598 134,586 M141,603 Q143,594 142,585"
)
_NECK = path("M0,190 H25 C25,215 23,232 27,246 L60,264 L50,330 H0").symmetric()


def on_head(art):
    """From head space."""
    return art.at(0, 142, 1.18)


def on_hair(crown):
    """Puts a crown, drawn about the middle of its brim, on his head."""
    return on_head(crown.at(0, -75, 0.95))


def body(looks):
    """The neck, arms and hands. The rest of him is always under cloth."""
    skin, shade, line = looks.skin, looks.shade, looks.line
    arms = (fill(arm.outline({0: -6, 1: -4, 2: -3, 3: -2, 4: -1}), skin) for arm in ARMS)
    return group(
        arms,
        solid(_NECK, skin, fill(path("M-30,190 H30 V228 Q4,250 -30,226Z"), shade, 0.8), depth=0, line=0),
        stroke(_NECK, line, 1.6),
        (solid(hand, skin, depth=3, line=0) for hand in (_HAND_ON_HIP, _HANGING_HAND)),
        # Garments are cut away along the hands, so the outline has to lie inside them.
        stroke(_HANDS, line, 3.6).clipped(_HANDS),
        stroke(_FINGERS, line, 1.5),
    )


def under_hands(cloth):
    """A shirt or the front of a coat as it is worn: cut away where his hands lie in front of it."""
    return cloth.without(path(f"M{_ON_HIP}Z M{_HANGING}Z"))
