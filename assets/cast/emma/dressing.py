"""The skeleton of the dressing room and the photo shoot: Emma in her whole wardrobe, a slot an item."""

from kit import *

from . import body, outfit
from .acting import Act, idle, wave
from .figure import SIDES
from .puppet import HANDS, Puppet, sided
from .wardrobe import CROWNS, DRESSES, EARRINGS, GLOVES, NECKLACES, SHOES, TRAINS, worn

# Between her feet, from the skeleton's origin: on the dressing room's shadow, and where the photo shoot
# mirrors her on the spot.
GROUND = (0, -104)
IDLE = 2.0  # the dressing room queues two idles every four seconds


def _add_family(puppet, pattern, bone, drawings):
    for number, drawing in enumerate(drawings, 1):
        puppet.slot(pattern.format(number), bone, drawing, alpha=0)


def _dressed():
    puppet = Puppet("Girl_Dressup_Character", GROUND)
    # The photo shoot gives her no shadow but this one.
    puppet.slot("shadow", "root", group(ground_shadow(4, -22, 215, 46, 0.3), ground_shadow(0, -8, 96, 18)))
    for number, dress in enumerate(DRESSES, 1):
        if dress in TRAINS:
            puppet.slot(f"D_{number}_back", "waist", TRAINS[dress](), alpha=0)
    puppet.add_long_hair()
    puppet.add_body()
    puppet.slot("S_0", "figure", outfit.slippers())
    _add_family(puppet, "S_{}", "figure", map(worn.shoes, SHOES))
    puppet.slot("Default_dress", "waist", outfit.petticoat(), alpha=0)
    puppet.slot("D_Dress_New", "waist", outfit.rose_gown())
    for number, dress in enumerate(DRESSES, 1):
        puppet.slot(f"D_{number}_up" if dress in TRAINS else f"D_{number}", "waist", dress(), alpha=0)
    _add_family(puppet, "N_{}", "waist", map(worn.necklace, NECKLACES))
    puppet.add_head()
    _add_family(puppet, "E_{}", "head", map(worn.earrings, EARRINGS))
    puppet.slot("D_Crown", "head", worn.crown(outfit.tiara))
    _add_family(puppet, "C_{}", "head", map(worn.crown, CROWNS))
    for side, pattern in zip(SIDES, ("L_g_{}", "R_g_{}")):
        puppet.add_forearm(side)
        gloves = ({hand: body.on_forearm(glove(hand), side) for hand in HANDS} for glove in GLOVES)
        _add_family(puppet, pattern, sided("forearm", side), gloves)
    return puppet.rig


def _glance(act, side):
    act.tilt((0.5, 6 * side), (1.4, 7 * side)).sway((0.6, 1.2 * side), (1.4, 1.4 * side))
    act.look((0.25, 4.2 * side, 0), (1.5, 4.2 * side, -0.6), (1.75, 0, 0))
    act.arm(side, (0.7, 4, 14), (1.3, 4, 16)).blink(1.5)


def _cheer(act):
    act.arms((0.2, -3, -6), (0.55, 30, 100), (0.8, 22, 112), (1.05, 32, 96), (1.45, 24, 108))
    hops = (0.25, 0, 0, "out"), (0.48, 0, -22, "in"), (0.7, 0, 0), (0.82, 0, 0, "out"), (1.03, 0, -15, "in")
    act.shift("figure", *hops, (1.24, 0, 0)).shift(
        "waist", (0.2, 0, 7), (0.45, 0, -3), (0.76, 0, 7), (1, 0, -2), (1.32, 0, 5)
    )
    act.tilt((0.5, -5), (1.05, 5), (1.6, -2)).moods((0.15, "happy"), (1.85, "smile"))
    for side in SIDES:
        act.open_hand(side, 0.36, 1.78)


def _greet(act):
    wave(act, 1, 0.45, 1.6).tilt((0.5, -6), (1.5, -7)).sway((0.6, -1.4), (1.5, -1))
    act.moods((0.15, "happy"), (1.85, "smile")).blink(0.9, shut=0.16)


def _laugh(act):
    giggles = [(0.3 + 0.13 * i, 0, 3 if i % 2 else -3) for i in range(10)]
    act.shift("waist", *giggles).shift("head", *((time + 0.04, 0, 0.5 * dy) for time, _, dy in giggles))
    act.arm(1, (0.45, -4, -160), (1.5, -5, -163)).arm(-1, (0.5, 5, 16), (1.4, 6, 20))
    act.tilt((0.4, 7), (0.95, 4), (1.45, 7)).sway((0.5, 1.4), (1.4, 0.8))
    act.moods((0.1, "happy"), (0.2, "laugh"), (1.6, "happy"), (1.85, "smile"))


def _admire_dress(act):
    """Looks down at it, swishes it and curtsies."""
    act.sway((0.35, 2), (0.7, -2), (1.05, 1.6), (1.4, 0)).tilt((0.35, -5), (0.7, 4), (1.05, -3), (1.6, 7))
    act.arms((0.35, 10, 22), (1.05, 12, 26), (1.6, 20, 20)).shift("waist", (1.15, 0, -2), (1.6, 0, 15))
    act.look((0.2, 0, 3.6), (0.95, 0, 3.6), (1.15, 0, 0))
    act.moods((0.12, "surprised"), (0.6, "happy"), (1.3, "dreamy"), (1.95, "smile"))


def _admire_crown(act):
    """Looks up and lifts a hand to it, with the other on her hip."""
    act.arm(1, (0.55, 64, 104), (0.95, 62, 114), (1.35, 64, 104), (1.8, 62, 112)).open_hand(1, 0.28, 2.1)
    act.arm(-1, (0.5, 28, -88), (1.85, 30, -92)).sway((0.6, -1.2), (1.8, -1.4))
    act.tilt((0.6, 6), (1.2, 2), (1.8, 6)).look((0.25, 0, -3.6), (1.1, 0, -3.6), (1.3, 0, 0))
    act.moods((0.15, "surprised"), (0.8, "happy"), (1.35, "laugh"), (1.85, "happy"), (2.2, "smile"))


def _admire_gloves(act):
    """Holds up one hand and then the other to look at them."""
    act.arm(-1, (0.45, 14, 112), (0.8, 16, 100), (1.2, 12, 110), (1.85, 14, 104)).open_hand(-1, 0.22, 2.12)
    act.arm(1, (0.7, 0, 4), (1.2, 14, 112), (1.55, 16, 100), (1.9, 14, 108)).open_hand(1, 0.95, 2.15)
    act.tilt((0.5, -7), (0.85, -7), (1.3, 7), (1.8, 6))
    act.look((0.3, -4, 2), (0.9, -4, 2), (1.15, 4, 2), (1.75, 4, 2), (1.95, 0, 0))
    act.moods((0.3, "happy"), (2.15, "smile")).blink(0.95)


def _admire_earrings(act):
    """Shakes them, and lifts a hand to one."""
    act.arm(1, (0.6, 26, 134), (1.2, 28, 139), (1.8, 26, 134)).open_hand(1, 0.3, 2.1)
    act.tilt((0.5, -8), (0.85, -4), (1.15, -9), (1.45, -4), (1.8, -8)).sway((0.6, -1.2), (1.8, -1))
    act.look((0.35, 4.2, 1.5), (1.3, 4.2, 1.5), (1.5, 0, 0))
    act.moods((0.3, "happy"), (1.4, "dreamy"), (2.05, "smile"))


# A reaction lasts as long as the dressing room waits for it, and never less than an idle.
_REACTIONS = {
    "Happy": (2.1, _cheer),
    "Happy_EB": (2.1, _greet),
    "Laughing": (IDLE, _laugh),
    "Wear_Dress": (2.2, _admire_dress),
    "Wear_Crown": (2.4, _admire_crown),
    "Wear_Gloves": (2.4, _admire_gloves),
    "Wear_Ear_rings": (2.4, _admire_earrings),
}


def rig():
    skeleton = _dressed()
    idle(Act(skeleton, "Idle", IDLE), 1)
    idle(Act(skeleton, "Idle_EB", IDLE), -1).blink(0.45)
    _glance(Act(skeleton, "Idle_Left", IDLE), -1)
    _glance(Act(skeleton, "Idle_Right", IDLE), 1)
    for name, (duration, perform) in _REACTIONS.items():
        perform(Act(skeleton, name, duration))
    return skeleton


def assets():
    yield from rig().assets()
