"""The game's one palette, and the tones that shading derives from it."""

import colorsys

ROSE = "#f47fae"
BLUSH = "#fbc4d6"
BERRY = "#d9467e"
CORAL = "#ff8d7a"
CHERRY = "#ee4d5f"
PEACH = "#ffc39b"
ORANGE = "#ffa245"
GOLD = "#f9c649"
BUTTER = "#ffe9a3"
CREAM = "#fff6e5"
MINT = "#93e0c0"
LEAF = "#72c472"
TEAL = "#45bdb9"
SKY = "#8fd2f7"
ROYAL = "#5b84e0"
LILAC = "#c5a5f0"
VIOLET = "#9268d6"
PLUM = "#54284f"
WOOD = "#cf935f"
CHESTNUT = "#9a5634"
SILVER = "#d9dcf0"
SKIN = "#ffdcc4"
WHITE = "#ffffff"


def _channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(min(max(c, 0), 1) * 255):02x}" for c in channels)


def mix(colour, other, amount):
    """The colour `amount` (0 to 1) of the way from one colour to another."""
    return _colour(a + (b - a) * amount for a, b in zip(_channels(colour), _channels(other)))


def lighter(colour, amount=0.35):
    """A warm highlight tone."""
    return mix(colour, "#fffdf6", amount)


def darker(colour, amount=0.2):
    """A shade that grows richer and leans towards plum, so that it never turns grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    richer = min(1, saturation + amount * (0.25 + 0.45 * min(1, saturation * 3)) * (1 - saturation))
    deep = _colour(colorsys.hsv_to_rgb(hue, richer, value * (1 - 0.38 * amount)))
    return mix(deep, "#6e2a62", amount * 0.42)


def ink(colour):
    """The outline tone of a fill."""
    return darker(colour, 0.62)
