"""Emma put together as one drawing, for story cards and other still pictures."""

from typing import NamedTuple

from kit import *

from . import body, face, hair, outfit

SIDES = (-1, 1)


class Mood(NamedTuple):
    lids: str
    brows: str
    mouth: str


class Arm(NamedTuple):
    """Degrees away from her body at the shoulder and at the elbow, and one of `body.HANDS`."""

    shoulder: float = 0
    elbow: float = 0
    hand: str = "relaxed"


MOODS = {
    "smile": Mood("open", "calm", "smile"),
    "happy": Mood("open", "raised", "grin"),
    "laugh": Mood("happy", "raised", "laugh"),
    "dreamy": Mood("closed", "calm", "smile"),
    "surprised": Mood("open", "raised", "oh"),
    "sad": Mood("sad", "sad", "sad"),
}

# The arms on the viewer's left and right.
POSES = {
    "rest": (Arm(), Arm()),
    "wave": (Arm(), Arm(26, 108, "open")),
    "cheer": (Arm(34, 92, "open"), Arm(34, 92, "open")),
    "clasp": (Arm(0, -76), Arm(0, -76)),
    "heart": (Arm(), Arm(-2, -158)),
    "cheeks": (Arm(-8, -178), Arm(-8, -178)),
    "present": (Arm(), Arm(10, 62, "open")),
    "hold": (Arm(), Arm(6, 92, "holding")),
    "carry": (Arm(14, -92, "holding"), Arm(14, -92, "holding")),
}


def head(mood="smile", look=(0, 0), crown=outfit.tiara):
    """Her face, fringe and crown in head space. `look` moves her irises, by up to 4 each way."""
    lids, brows, mouth = MOODS[mood]
    return group(
        face.ears(),
        ((face.eye_white(side), face.iris(side).moved(*look)) for side in SIDES),
        face.face(),
        ((face.lid(lids, side), face.brow(brows, side), hair.side_lock(side)) for side in SIDES),
        face.mouth(mouth),
        hair.hair_front(),
        crown() if crown else None,
    )


def _at_shoulder(art, arm, side):
    return art.turned(-side * arm.shoulder, about=(side * body.SHOULDER[0], body.SHOULDER[1]))


def _at_elbow(art, arm, side):
    return _at_shoulder(art.turned(-side * arm.elbow, about=(side * body.ELBOW[0], body.ELBOW[1])), arm, side)


def hand_position(pose, side=1):
    """Where the palm is in figure space, for putting something in her hand."""
    arm = POSES.get(pose, pose)[side > 0]
    return _at_elbow(body.on_forearm(ellipse(0, body.WRIST + 24, 1), side), arm, side).box.centre


def emma(
    mood="smile", pose="rest", dress=outfit.rose_gown, crown=outfit.tiara, tilt=0, look=(0, 0), held=None
):
    """The whole princess in figure space: standing on the origin, about 380 wide and 870 tall.

    `pose` names one of `POSES` or is a pair of `Arm`s. `dress` and `crown` are drawing functions, `tilt`
    leans her head clockwise, and the drawing `held` goes between her dress and her hands.
    """
    arms = list(zip(POSES.get(pose, pose), SIDES))
    long_hair = group(hair.hair_back(), (hair.tresses(side) for side in SIDES))
    return group(
        body.on_head(long_hair.turned(0.3 * tilt, about=(0, -60)).moved(1.8 * tilt, 0)),
        body.legs(),
        outfit.slippers(),
        body.torso(),
        (_at_shoulder(body.upper_arm(side), arm, side) for arm, side in arms),
        dress(),
        body.on_head(head(mood, look, crown)).turned(tilt, about=body.NECK),
        held,
        (_at_elbow(body.forearm(side, arm.hand), arm, side) for arm, side in arms),
    )
