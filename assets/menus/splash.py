"""The splash: Emma, her pony and the title in front of the castle."""

from cast.emma import emma
from cast.horse.skeleton import rig as pony
from kit import *

from .garden import garden
from .title import title


def assets():
    poster = group(
        garden(),
        ground_shadow(330, 1170, 340, 50),
        pony().posed().at(600, 1190, 0.86),
        emma("happy", "wave", tilt=-4).mirrored().at(226, 1190, 0.86),
        title().at(384, 220, 1.16),
    )
    yield backdrop("Splash.png", poster)
