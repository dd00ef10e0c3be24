"""Emma's full-length skeleton, which the dressing room and the home screen clothe in their own ways."""

from kit import *

from . import body, face, hair
from .figure import SIDES

HANDS = ("relaxed", "open")


def sided(name, side):
    return f"{name}_{'left' if side < 0 else 'right'}"


def _pair(part, *state):
    return group(part(*state, side) for side in SIDES)


class Puppet:
    """Builds a rig from drawings in figure space, which `ground` and `size` place on the skeleton's origin.

    Call the `add_` methods in their order here, putting her clothes on between them.
    """

    def __init__(self, name, ground, size=1):
        self.rig = Rig(name)
        self._ground, self._size = ground, size
        head_x, head_y = body.HEAD
        self.bone("figure", "root", 0, 0)
        self.bone("waist", "figure", *body.WAIST)
        self.bone("head", "waist", *body.NECK)
        self.bone("eyes", "head", head_x, head_y)
        self.bone("hair", "head", head_x, head_y - 50)
        for side in SIDES:
            self.bone(sided("tresses", side), "hair", head_x + 55 * side, head_y - 40)
            self.bone(sided("arm", side), "waist", side * body.SHOULDER[0], body.SHOULDER[1])
            self.bone(sided("forearm", side), sided("arm", side), side * body.ELBOW[0], body.ELBOW[1])

    def bone(self, name, parent, x, y):
        self.rig.bone(name, parent, self._ground[0] + self._size * x, self._ground[1] + self._size * y)

    def slot(self, name, bone, pictures, alpha=1):
        pictures = {name: pictures} if isinstance(pictures, Art) else pictures
        placed = {key: art.at(*self._ground, self._size) for key, art in pictures.items()}
        self.rig.slot(name, bone, placed, alpha=alpha)

    def add_long_hair(self):
        self.slot("hair_back", "hair", body.on_head(hair.hair_back()))
        for side in SIDES:
            self.slot(sided("tresses", side), sided("tresses", side), body.on_head(hair.tresses(side)))

    def add_body(self):
        self.slot("legs", "figure", body.legs())
        self.slot("torso", "waist", body.torso())
        for side in SIDES:
            self.slot(sided("arm", side), sided("arm", side), body.upper_arm(side))

    def add_head(self):
        def states(names, draw):
            return {name: body.on_head(draw(name)) for name in names}

        self.slot("eye_whites", "head", body.on_head(_pair(face.eye_white)))
        self.slot("irises", "eyes", body.on_head(_pair(face.iris)))
        self.slot("face", "head", body.on_head(group(face.ears(), face.face())))
        self.slot("lids", "head", states(face.LIDS, lambda state: _pair(face.lid, state)))
        self.slot("brows", "head", states(face.BROWS, lambda state: _pair(face.brow, state)))
        self.slot("mouth", "head", states(face.MOUTHS, face.mouth))
        self.slot("hair_front", "head", body.on_head(group(_pair(hair.side_lock), hair.hair_front())))

    def add_forearm(self, side, hands=HANDS):
        name = sided("forearm", side)
        self.slot(name, name, {hand: body.forearm(side, hand) for hand in hands})
