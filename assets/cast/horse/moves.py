"""The pony's animations.

The game starts two of the happy ones every 3.66 s and a sad one every 1.66 s, which gives their lengths.
"""

import math

HAPPY = 1.83
SAD = 1.66
MEAL = 2.0

# How far each piece of hair swings, in degrees, and how late, in turns of the swing.
HAIR = {
    "forelock": (1.6, 0.1),
    "mane": (1.6, 0.12),
    "mane_tip": (2.4, 0.25),
    "side_hair": (2.6, 0.2),
    "tail": (3, 0.05),
    "tail_tip": (4.5, 0.22),
}


def _swing(move, bone, degrees, swings=1, lag=0, about=0):
    steps = 12 * swings
    angles = (about + degrees * math.sin(2 * math.pi * (swings * i / steps - lag)) for i in range(steps + 1))
    move.rotate(bone, *((move.duration * i / steps, angle, "linear") for i, angle in enumerate(angles)))


def _breathing(rig, name, duration=HAPPY, liveliness=1, swings=1):
    """What every animation starts from: a breath, a nod and trailing hair."""
    move = rig.animation(name, duration)
    move.translate("trunk", (0, 0, 0), (duration / 2, 0, -3), (duration, 0, 0))
    _swing(move, "neck", 1.1)
    _swing(move, "head", 1.4, lag=0.12)
    for bone, (degrees, lag) in HAIR.items():
        _swing(move, bone, degrees * liveliness, swings, lag)
    return move


def _flick_ear(move, bone, at):
    move.rotate(bone, (at, 0), (at + 0.1, 18), (at + 0.2, -5), (at + 0.3, 12), (at + 0.45, 0))


def _sad(rig, name):
    move = _breathing(rig, name, SAD, liveliness=0.5)
    _swing(move, "neck", 0.8, about=-2.5)
    _swing(move, "head", 1.2, lag=0.12, about=-4)
    _swing(move, "ear_near", 3, about=48)
    _swing(move, "ear_far", -3, about=-42)
    return move.show("eyes", (0, "sad")).show("mouth", (0, "sad"))


def _look_around(rig):
    move = _breathing(rig, "LookAround")
    move.rotate("neck", (0, 0), (0.35, -4), (0.7, -4), (1.1, 5), (1.45, 5), (HAPPY, 0))
    move.rotate("head", (0, 0), (0.35, 7), (0.7, 8), (1.1, -6), (1.45, -7), (HAPPY, 0))
    move.rotate("ear_near", (0, 0), (0.3, -14), (0.8, -14), (1.1, 20), (1.5, 20), (HAPPY, 0))
    move.show("eyes", (0.1, "ahead"), (0.8, "shut"), (0.92, "back"), (1.6, "open"))


def _paw(rig):
    move = _breathing(rig, "Idle_2", liveliness=1.5)
    move.rotate("fore_near", (0, 0), (0.35, 44), (0.65, 10), (0.95, 44), (1.3, 8), (1.55, 0))
    move.rotate("fore_near_knee", (0, 0), (0.35, -78), (0.65, -26), (0.95, -78), (1.3, -22), (1.55, 0))
    move.rotate("head", (0, 0), (0.35, 5), (0.65, -6), (0.95, 5), (1.3, -5), (HAPPY, 0))
    move.show("mouth", (0.25, "laugh"), (1.35, "smile"))


def _toss_mane(rig):
    move = _breathing(rig, "Idle_3", liveliness=2.4, swings=2)
    move.rotate("neck", (0, 0), (0.3, -4), (0.6, 6), (0.9, -2), (1.2, 4), (HAPPY, 0))
    move.rotate("head", (0, 0), (0.35, -7), (0.65, 11), (0.95, -5), (1.25, 7), (HAPPY, 0))
    _flick_ear(move, "ear_near", 0.6)
    _flick_ear(move, "ear_far", 0.7)
    move.show("eyes", (0.2, "shut"), (0.55, "joy"), (1.5, "open"))
    move.show("mouth", (0.55, "laugh"), (1.4, "smile"))


def _neigh(rig):
    move = _breathing(rig, "Neigh", liveliness=2, swings=2)
    move.rotate("hips", (0, 0), (0.15, -1), (0.55, 13), (1.1, 12, "in"), (1.45, -1), (1.65, 0))
    move.rotate("neck", (0, 0), (0.15, -4), (0.55, -3), (1.1, -3), (1.5, -5), (HAPPY, 0))
    move.rotate("head", (0, 0), (0.15, -5), (0.5, 13), (0.7, 8), (0.9, 13), (1.1, 8), (1.5, -3), (HAPPY, 0))
    for leg, first, second in (("fore_near", 52, 28), ("fore_far", 24, 50)):
        move.rotate(leg, (0.15, 0), (0.55, first), (0.85, second), (1.1, first), (1.45, 0))
        move.rotate(f"{leg}_knee", (0.15, 0), (0.55, -88), (0.85, -66), (1.1, -84), (1.45, 0))
    move.show("eyes", (0.25, "joy"), (1.5, "open"))
    move.show("mouth", (0.2, "laugh"), (0.35, "wide"), (1.2, "laugh"), (1.5, "smile"))


def _bathe(rig):
    """A happy wriggle. The body barely moves, so that the mud stays under the water."""
    move = _breathing(rig, "Bathing", liveliness=1.8, swings=2)
    _swing(move, "neck", 2, 2, about=1)
    _swing(move, "head", 4, 2, lag=0.15, about=4)
    _swing(move, "ear_near", 12, 4, about=10)
    _swing(move, "ear_far", -12, 4, about=-8)
    move.show("eyes", (0, "joy")).show("mouth", (0, "laugh"))


def _eat(rig):
    """Bites at 0.67 s and 1.33 s, when the fruit's picture changes."""
    move = _breathing(rig, "Eating", MEAL, liveliness=1.4)
    move.rotate("neck", (0, 0), (0.45, 1), (0.67, -4), (1.1, -1), (1.33, -4), (MEAL, 0))
    move.rotate("head", (0, 0), (0.45, 7), (0.67, 0), (1.1, 6), (1.33, 0), (1.55, 3), (1.75, -1), (MEAL, 0))
    _flick_ear(move, "ear_near", 1.4)
    move.show("eyes", (0, "ahead"), (0.67, "joy"), (1.9, "open"))
    bites = (0.05, "laugh"), (0.25, "wide"), (0.67, "chew"), (0.85, "smile"), (1.0, "laugh"), (1.12, "wide")
    move.show("mouth", *bites, (1.33, "chew"), (1.5, "smile"), (1.65, "chew"), (1.82, "smile"))


def animate(rig):
    _flick_ear(_breathing(rig, "Idle"), "ear_near", 1.0)
    _breathing(rig, "Idle_EB").show("eyes", (0.7, "shut"), (0.85, "open"))
    _sad(rig, "Idle_Sad")
    _sad(rig, "Idle_Sad_EB").show("eyes", (0, "sad"), (0.6, "sad_shut"), (0.9, "sad"))
    for add in (_look_around, _paw, _toss_mane, _neigh, _bathe, _eat):
        add(rig)
