"""The vocabulary of Emma's animations, and the gestures that both of her full-length skeletons use."""

from .figure import MOODS, SIDES
from .puppet import sided

_HAIR_LAG = 0.14  # seconds by which her hair trails her head


class Act:
    """One animation of a `Puppet`'s rig. It breathes by itself, and it starts and ends in her stance.

    Keys leave out both ends. `stance` holds the degrees by which bones are turned throughout.
    """

    def __init__(self, rig, name, duration, stance=None):
        self.rig, self.duration, self.stance = rig, duration, stance or {}
        self.keys = rig.animation(name, duration)
        for bone in self.stance:
            self.turn(bone)
        middle = duration / 2
        self.shift("waist", (middle, 0, -2))
        self.tilt((middle, 0.8))
        for side in SIDES:
            self.arm(side, (middle, 1.2, 2))

    def turn(self, bone, *keys):
        held = self.stance.get(bone, 0)
        ends = (0, 0), (self.duration, 0)
        self.keys.rotate(bone, *((time, held + degrees) for time, degrees in (*ends, *keys)))
        return self

    def shift(self, bone, *keys):
        self.keys.translate(bone, (0, 0, 0), *keys, (self.duration, 0, 0))
        return self

    def _trailing(self, keys, factor):
        return [(min(time + _HAIR_LAG, (time + self.duration) / 2), factor * turn) for time, turn in keys]

    def tilt(self, *keys):
        """Leans her head by (time, clockwise degrees). Her long hair keeps hanging, and swings after it."""
        self.turn("head", *keys).turn("hair", *((time, -0.75 * turn) for time, turn in keys))
        for side in SIDES:
            self.turn(sided("tresses", side), *self._trailing(keys, -0.25 - 0.15 * side))
        return self

    def sway(self, *keys):
        """Rocks her at the waist. Beyond 2 degrees her legs would show beside the slimmest dress."""
        if "skirt" in self.rig.bones:
            self.turn("skirt", *self._trailing(keys, 0.6))
        return self.turn("waist", *keys)

    def arm(self, side, *keys):
        """Keys of (time, degrees away from her body at the shoulder, and at the elbow)."""
        self.turn(sided("arm", side), *((time, -side * shoulder) for time, shoulder, _ in keys))
        return self.turn(sided("forearm", side), *((time, -side * elbow) for time, _, elbow in keys))

    def arms(self, *keys):
        for side in SIDES:
            self.arm(side, *keys)
        return self

    def open_hand(self, side, start, end):
        """Turns her palm to the viewer, in whichever glove she wears."""
        for name, slot in self.rig.slots.items():
            if slot.bone == sided("forearm", side):
                self.keys.show(name, (start, "open"), (end, "relaxed"))
        return self

    def look(self, *keys):
        return self.shift("eyes", *keys)

    def moods(self, *keys):
        """Keys of (time, one of `MOODS`)."""
        for slot in ("lids", "brows", "mouth"):
            self.keys.show(slot, *((time, getattr(MOODS[mood], slot)) for time, mood in keys))
        return self

    def blink(self, time, shut=0.09):
        steps = (0, "half"), (0.05, "closed"), (0.05 + shut, "half"), (0.11 + shut, "open")
        self.keys.show("lids", *self.keys.slots.get("lids", ()), *((time + at, lid) for at, lid in steps))
        return self


def idle(act, side):
    """A slow rock to one side and back."""
    middle = act.duration / 2
    return act.sway((middle, 0.6 * side)).tilt((middle, -2 * side))


def wave(act, side, start, end):
    """Raises a hand by `start` and waves it until `end`."""
    beats = [(start + (end - start) * i / 5, 26 + 2 * (i % 2), (118, 92)[i % 2]) for i in range(6)]
    return act.arm(side, *beats).open_hand(side, start / 2, (end + act.duration) / 2)
