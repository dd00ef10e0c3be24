"""The skeleton of the home screen: Emma with a bouquet, between her horse and the Play button."""

from kit import *

from . import body, outfit
from .acting import Act, idle, wave
from .cloth import bow
from .figure import Arm, hand_position
from .puppet import Puppet
from .wardrobe import earrings, necklaces, worn

# Right of the skeleton's origin and a little small, she hides neither the horse's face nor the Play button.
GROUND = (90, -22)
SIZE = 0.82
IDLE = 1.33  # the home screen queues two idles every 2.66 seconds

_BOUQUET_ARM = Arm(14, -100, "holding")
_STANCE = {
    "arm_left": _BOUQUET_ARM.shoulder,
    "forearm_left": _BOUQUET_ARM.elbow,
    "head": -3,
    "hair": 2,
    "forearm_right": -8,
}


def _bouquet():
    """Held at the origin."""
    blooms = ((-25, -40, 17, BUTTER), (24, -42, 17, SKY), (0, -60, 17, WHITE))
    return group(
        (stroke(path(f"M{-0.4 * x},34 L{x},-36"), darker(LEAF), 3) for x in (-16, 0, 16)),
        (leaf(0, -26, 60, turn) for turn in (-88, -42, 42, 88)),
        (flower(x, y, radius, colour) for x, y, radius, colour in blooms),
        rose(0, -35, 15, BERRY),
        bow(0, 14, 17, SKY, 1.6),
    )


def _bouquet_in_hand():
    """Turned so that it stands upright once her arm has taken its stance."""
    palm = hand_position((Arm(), Arm()), -1)
    return _bouquet().at(*palm, turn=-_BOUQUET_ARM.shoulder - _BOUQUET_ARM.elbow + 16)


def _dressed():
    puppet = Puppet("main2", GROUND, SIZE)
    puppet.bone("skirt", "waist", *body.WAIST)
    puppet.slot("shadow", "root", ground_shadow(0, -10, 190, 34))
    puppet.add_long_hair()
    puppet.add_body()
    puppet.slot("shoes", "figure", outfit.slippers())
    puppet.slot("skirt", "skirt", outfit.rose_skirt())
    puppet.slot("bodice", "waist", group(outfit.rose_bodice(), worn.necklace(necklaces.pearl_string)))
    puppet.add_head()
    puppet.slot("jewels", "head", group(worn.earrings(earrings.pearl_drops), worn.crown(outfit.tiara)))
    puppet.slot("bouquet", "forearm_left", _bouquet_in_hand())
    puppet.add_forearm(-1, [_BOUQUET_ARM.hand])
    puppet.add_forearm(1)
    return puppet.rig


def rig():
    skeleton = _dressed()
    idle(Act(skeleton, "Idle", IDLE, _STANCE), 0.6)
    idle(Act(skeleton, "Idle_EB", IDLE, _STANCE), -0.6).blink(0.6)

    looking = (
        Act(skeleton, "Lookaround", IDLE, _STANCE).tilt((0.35, -3), (0.95, 6)).sway((0.35, -0.6), (0.95, 0.8))
    )
    looking.look((0.15, -4.2, 0), (0.5, -4.2, 0), (0.7, 4.2, 0), (1.1, 4.2, 0))

    greeting = wave(Act(skeleton, "Tap", 2, _STANCE), 1, 0.4, 1.55).tilt((0.5, -4), (1.5, -3))
    greeting.sway((0.5, -1.6), (1, 0.6), (1.5, -1.2))
    greeting.moods((0.1, "happy"), (0.75, "laugh"), (1.3, "happy"), (1.85, "smile"))
    return skeleton


def assets():
    yield from rig().assets()
