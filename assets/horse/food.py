"""What the pony is fed: nine fruits, whole and bitten, the crumbs she leaves, and the winged dish."""

from kit import *
from shared.widgets import tile
from timed import fruits

CANVAS = (130, 140)

# (fruit, its height, how far below the picture's centre it rests on the dish, its flesh).
# The level holds the first two higher above the dish, so they are the tall ones.
MENU = (
    (fruits.pineapple, 134, 68, BUTTER),
    (fruits.pear, 118, 68, CREAM),
    (fruits.apple, 94, 40, CREAM),
    (fruits.banana, 76, 40, CREAM),
    (fruits.strawberry, 94, 40, BLUSH),
    (fruits.orange, 92, 40, PEACH),
    (fruits.watermelon, 100, 40, CHERRY),
    (fruits.peach, 92, 40, BUTTER),
    (fruits.plum, 90, 40, GOLD),
)

# How far right of the panel's middle the level puts each thumbnail of a page.
THUMB_OFFSETS = (-7, 2, 5, 2, 0)


def _bitten(whole, flesh):
    """With a bite out of the side that is towards the pony's mouth."""
    box = whole.box
    x, y = box.right - 0.08 * box.width, box.centre[1] + 0.04 * box.height

    def bite(radius):
        return scalloped(ellipse(x, y, radius), 9, 0.45)

    size = 0.3 * max(box.width, 0.8 * box.height)
    wound = group(whole.silhouette(darker(flesh, 0.3)).clipped(bite(size + 11)))
    return group(whole, wound, whole.silhouette(flesh).clipped(bite(size + 9))).without(bite(size))


def _crumbs():
    bits = ((-14, 16, 5), (8, 28, 4), (-30, 34, 3), (22, 8, 3), (-6, 46, 3))
    return group(
        (solid(ellipse(x, y, size), BUTTER, line=1.2, depth=0) for x, y, size in bits),
        solid(heart(0, 0, 12), ROSE, line=1.6).at(-44, -8, turn=-18),
        sparkle(36, 34, 8, GOLD),
    )


def dish():
    """The fruit rests on the origin."""
    wing = path("M0,0 C14,-26 44,-36 62,-34 C62,-22 54,-16 46,-15 C50,-6 40,2 30,0 C30,12 12,14 0,8Z")
    wing = solid(wing, lighter(SKY, 0.7), stroke(path("M46,-15 L24,-11 M30,0 L14,0"), SKY, 2)).moved(56, 14)
    foot = path("M0,20 H16 C8,34 12,44 34,50 Q18,58 0,58").symmetric()
    return group(
        wing,
        wing.mirrored(),
        solid(foot, GOLD),
        solid(path("M0,0 H76 C70,26 30,34 0,34").symmetric(), GOLD),
        solid(ellipse(0, 0, 80, 19), lighter(GOLD)),
        fill(scalloped(ellipse(0, 0, 62, 11), 18, 0.4), WHITE),
        ground_shadow(0, 4, 40, 8),
        gem(heart(0, 27, 7), BERRY),
    )


def basket():
    """The feeding tool."""
    bowl = path("M0,-2 H60 C58,30 46,50 34,52 H0").symmetric()
    weave = (
        stroke(path(f"M-62,{y} H62"), darker(WOOD, 0.35), 5, 0.6, dashes=f"{9 + y % 3} 13")
        for y in (14, 27, 40)
    )
    return group(
        solid(taper(path("M-52,0 C-54,-88 54,-88 52,0"), (9, 9)), WOOD),
        fruits.pear().whole.at(-26, -24, 0.46, -14),
        fruits.orange().whole.at(30, -14, 0.38),
        fruits.apple().whole.at(2, -14, 0.44),
        solid(bowl, WOOD, weave),
        solid(rect(-65, -6, 130, 14, 7), lighter(WOOD)),
    )


def assets():
    for index, (fruit, height, rest, flesh) in enumerate(MENU):
        number, art = index + 1, fruit().whole
        whole = art.fitted(-60, rest - height, 120, height)
        yield centred_picture(f"p6_Use_Fruit{number}.png", *CANVAS, whole)
        yield centred_picture(f"p6_UseCut_Fruit{number}_.png", *CANVAS, _bitten(whole, flesh))
        thumb = tile(132, 122, art, MINT).moved(8 - THUMB_OFFSETS[index % 5], 0)
        yield picture(f"p6_Panel_Fruit{number}.png", 148, 122, thumb)
    yield centred_picture("p6_Use_Fruit10.png", *CANVAS, _crumbs())
    yield centred_picture("p6_Plate.png", 242, 120, dish())
