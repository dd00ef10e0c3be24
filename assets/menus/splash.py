"""The splash: Emma, her pony and the title in front of the castle."""

from cast.emma import emma
from cast.horse.skeleton import rig as pony
from kit import *

from .garden import garden
from .title import title


def assets():
    poster = group(
        garden(),
        ground_shadow(226, 1180, 200, 34),
        ground_shadow(600, 1104, 190, 28),
        pony().posed().at(584, 1150, 0.82),
        emma("happy", "wave", tilt=-4).mirrored().at(226, 1190, 0.86),
        title().at(384, 220, 1.16),
    )
    yield backdrop("Splash.png", poster)
