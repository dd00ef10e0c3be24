"""The animations of the skeleton "Girl". The scene chains six of them into each mood of 9.96 s."""

BEAT = 1.66
RINSE = 2.74
TOOTHY_MOUTHS = ("grin", "laugh", "teeth", "oh")
STRAY_BONES = ("stray_1", "stray_2", "stray_3", "stray_4", "stray_6", "stray_7")


def _swing(amount, cycles=1, about=0):
    """Keys that go to and fro over a beat, and end as they began."""
    steps = 4 * cycles
    return [
        (BEAT * i / steps, about + amount * (0, 1, 0, -1)[i % 4], ("out", "in")[i % 2])
        for i in range(steps + 1)
    ]


def _pulse(rest, peak, cycles=1):
    return [(BEAT * i / (2 * cycles), *(peak if i % 2 else rest)) for i in range(2 * cycles + 1)]


def _held(rest, peak, start=0.4, end=1.2):
    return (0, *rest), (start, *peak), (end, *peak), (BEAT, *rest)


def _lids(act, *keys):
    act.show("lid_l", *keys).show("lid_r", *keys)


def _mouth(act, *keys):
    """The yellow teeth lie over the white ones until the game fades them."""
    act.show("mouth", *keys)
    act.show("Teeth_Yellow", *((time, state if state in TOOTHY_MOUTHS else None) for time, state in keys))


def _face(act, lids, brows, mouth, blinks=False):
    blink = [(0.7, "half"), (0.75, "closed"), (0.85, "half"), (0.91, lids)] if blinks else []
    _lids(act, (0, lids), *blink)
    act.show("brow_l", (0, brows)).show("brow_r", (0, brows))
    _mouth(act, (0, mouth))


def _look(act, *keys):
    act.translate("Eye_Ball_l", *keys).translate("Eye_Ball_r", *keys)


def _tilt(act, *keys):
    """Her long hair follows her head, but goes on hanging down."""
    act.rotate("head", *keys)
    act.translate("hair", *((time, 7.5 * turn, 0, *easing) for time, turn, *easing in keys))


def _arms(act, shoulders, elbows):
    """Keys of (time, degrees away from her body)."""
    for name, side in (("l", 1), ("r", -1)):
        act.rotate(f"arm_{name}", *((time, side * turn) for time, turn in shoulders))
        act.rotate(f"forearm_{name}", *((time, side * turn) for time, turn in elbows))


def _alive(girl, name, liveliness=1, cycles=1):
    """A beat of breathing, with her hair and skirt trailing."""
    act = girl.animation(name, BEAT)
    act.translate("chest", *_pulse((0, 0), (0, -5 * liveliness), cycles))
    act.rotate("hips", *_swing(0.25 * liveliness))
    _arms(act, _pulse((0,), (1.5,)), _pulse((0,), (3,)))
    for side, sign in (("l", 1), ("r", -1)):
        act.rotate(f"tresses_{side}", *_pulse((0,), (0.8 * sign * liveliness,), cycles))
        act.rotate(f"tendril_{side}", *_swing(-1.5 * liveliness, cycles))
    for i, bone in enumerate(STRAY_BONES):
        act.rotate(bone, *_swing((3, -4, 2)[i % 3] * liveliness, cycles))
    return act


def _sad(girl, name, weeps):
    act = _alive(girl, name)
    _face(act, "sad", "sad", "sad", blinks=weeps)
    _tilt(act, *_swing(0.7, about=-2))
    _look(act, (0, 0, 5))
    _arms(act, _pulse((-4,), (-3,)), _pulse((-16,), (-13,)))
    act.scale("mouth", *_pulse((1, 1), (0.92, 1.06), 2))
    if weeps:
        act.show("tear", (0.8, "tear"), (1.62, None))
        act.translate("tear", (1, 0, 0, "in"), (1.62, 6, 76))
        act.scale("tear", (0.8, 0.1, 0.1), (1, 1, 1), (1.45, 1, 1), (1.62, 0.3, 0.5))


def _idle(girl, name, blinks):
    act = _alive(girl, name)
    _face(act, "open", "calm", "smile", blinks)
    _tilt(act, *_swing(0.8))


def _look_around(girl):
    act = _alive(girl, "Lookaround")
    _face(act, "open", "raised", "smile")
    _look(act, (0, 0, 0), (0.2, -15, -2), (0.65, -15, -2), (0.9, 15, -2), (1.35, 15, -2), (1.6, 0, 0))
    _tilt(act, (0, 0), (0.45, -3), (1.15, 3), (BEAT, 0))


def _happy(girl, name, blinks, mouth="grin"):
    act = _alive(girl, name, 1.8, cycles=2)
    _face(act, "open", "raised", mouth)
    if blinks:
        _lids(act, (0, "open"), (0.6, "half"), (0.66, "happy"), (1.05, "half"), (1.11, "open"))
    _tilt(act, *_swing(3))
    _arms(act, _held((0,), (7,)), _held((0,), (12,)))
    act.rotate("hips", *_swing(1.2))


def _laugh(girl):
    act = _alive(girl, "Laugh_EB", 2, cycles=4)
    _face(act, "happy", "raised", "laugh")
    _tilt(act, *_held((0,), (2.5,)))
    _arms(act, _held((0,), (-8,)), _held((0,), (-180,), 0.45, 1.15))
    act.scale("mouth", *_pulse((1, 0.88), (1.03, 1.1), 4))


def _combed(girl, name, side):
    """She leans towards the comb and looks up at it."""
    act = _alive(girl, name, 2, cycles=2)
    _face(act, "open", "raised", "smile", blinks=True)
    _tilt(act, *_swing(1, 2, about=3 * side))
    _look(act, (0, 12 * side, -9))


def _brushed(girl, name, blinks):
    """Her head keeps still, so that her teeth stay under the brush."""
    act = _alive(girl, name, 0.6)
    _face(act, "open", "raised", "teeth", blinks)
    act.scale("mouth", *_pulse((1, 1), (1.03, 1.03)))


def _wiped(girl):
    act = _alive(girl, "Towel_Apply", 1.4, cycles=2)
    _face(act, "closed", "raised", "pout")
    _tilt(act, *_swing(2, 2))


def _rinse(girl):
    """She drinks while the glass is tipped (0.4 to 0.9 s), swishes, spits and shows her teeth."""
    act = girl.animation("Water_Split", RINSE)
    _face(act, "open", "raised", "oh")
    _lids(act, (0, "open"), (0.36, "half"), (0.42, "closed"), (0.95, "open"), (1.75, "closed"), (2.3, "open"))
    _mouth(act, (0, "oh"), (0.9, "pout"), (1.75, "oh"), (2.25, "teeth"))
    _tilt(act, (0.9, 0), (1.1, -2), (1.3, 2), (1.5, -2), (1.7, 1), (1.9, -3), (2.3, 0))
    act.translate("head", (0.2, 0, 0), (0.5, 0, -10), (0.9, 0, -10), (1.7, 0, 0), (1.9, 0, 14), (2.3, 0, 0))
    act.show("cheek", (0.95, "l"), (1.2, "r"), (1.4, "l"), (1.58, "r"), (1.75, None))
    act.show("spit", (1.78, "spit"), (2.25, None))
    act.scale("spit", (1.78, 0.1, 0.1, "out"), (2, 1, 1))
    act.translate("spit", (2, 0, 0, "in"), (2.25, -110, 440))
    act.show("shine", (2.3, "shine"), (RINSE - 0.02, None))
    act.scale("shine", (2.3, 0.1, 0.1), (2.5, 1.2, 1.2), (RINSE, 0.1, 0.1))
    act.rotate("shine", (2.3, -30, "linear"), (RINSE, 45))


def add_animations(girl):
    """A name that ends in "_EB" has an eye blink."""
    for ending, blinks in (("", False), ("_EB", True)):
        _sad(girl, f"Sad{ending}", blinks)
        _idle(girl, f"Idle{ending}", blinks)
        _happy(girl, f"Happy{ending}", blinks)
        _brushed(girl, f"Brush_time_Yellow{ending}", blinks)
    _happy(girl, "Happy_EB_Yellow", True, mouth="teeth")
    _look_around(girl)
    _laugh(girl)
    _combed(girl, "Comb_Apply_Left", -1)
    _combed(girl, "Comb_Apply_Right", 1)
    _wiped(girl)
    _rinse(girl)
