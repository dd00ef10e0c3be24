"""Draws an item of the wardrobe, given as its drawing function, where she wears it in figure space."""

from kit import *

from ..body import NECK_BASE, on_head
from ..cloth import both
from ..face import EAR_LOBE


def crown(item):
    return on_head(item())


def earrings(item):
    return on_head(both(item().at(*EAR_LOBE, 1.1)))


def necklace(item):
    return item().at(*NECK_BASE, 1.12)


def shoes(item):
    return both(item())
