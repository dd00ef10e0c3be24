"""The five care tools: on the panel, under the finger, in their captions and on the checklist."""

from cast.horse import carriage, hair, skeleton, wheels
from kit import *
from shared.checklist import checklist_button, checklist_sheet
from shared.widgets import tile

from .food import basket

# How far right of the panel's middle the level puts each tool.
TOOL_OFFSETS = (3, 3, -4, -1, -1)
TICK_PLACES = ((279, 525), (564, 525), (423, 432), (281, 339), (572, 337))


def cloth():
    under = path("M-52,-30 L50,-44 C62,-10 70,20 62,50 C30,46 0,66 -40,60 C-40,30 -56,0 -52,-30Z")
    over = path(
        "M-58,-42 C-24,-44 10,-64 44,-56 C46,-24 62,4 54,34 C20,28 -14,54 -54,44 C-46,14 -64,-12 -58,-42Z"
    )
    dots = (ellipse(-44 + 24 * i + 3 * j, -30 + 22 * j - 3 * i, 4.5) for i in range(4) for j in range(4))
    creases = path("M-56,-40 C-36,-24 -24,-6 -20,14 M44,-54 C30,-36 24,-18 24,0")
    return group(
        solid(under, darker(SKY, 0.14)),
        solid(
            over,
            SKY,
            (fill(each, WHITE, 0.85) for each in dots),
            stroke(creases, darker(SKY, 0.35), 3, 0.5),
            stroke(over.scaled(0.87), WHITE, 2, dashes="5 6"),
        ),
        sparkle(54, -50, 14, BUTTER),
    )


def comb():
    """Its teeth lie about (-5, -30) and its handle points at the finger."""
    teeth = (solid(rect(-44, y, 52, 8, 4), BUTTER, line=1.6, depth=0) for y in range(-84, 6, 12))
    spine = path(
        "M0,-92 C22,-98 32,-80 30,-50 C29,-20 24,4 22,24 C22,44 30,62 28,84 C26,102 -2,102 -4,84 "
        "C-5,62 4,44 2,24 C0,14 -4,10 -4,0 V-84Z"
    )
    return group(
        teeth,
        solid(spine, VIOLET),
        (pearl(13, y, 4.5) for y in (-74, -58, -22, -6)),
        gem(heart(13, -40, 9), ROSE),
        solid(rect(-1, 22, 26, 9, 4), GOLD, line=1.6),
        gem(ellipse(12, 80, 7), SKY),
    )


def shower():
    """Its rose lies about (-25, -15) and faces down to the left."""
    holes = [(0, 0), *(polar(13, 60 * i) for i in range(6)), *(polar(25, 30 * i) for i in range(12))]
    rose_face = group(
        solid(ellipse(0, 0, 41), GOLD),
        solid(ellipse(0, 0, 33), lighter(SKY, 0.6), depth=0),
        (fill(ellipse(x, y, 2.8), ROYAL) for x, y in holes),
    ).scaled(1, 0.56)
    bell = solid(path("M0,-44 C20,-44 38,-26 41,0 H0").symmetric(), TEAL)
    return group(
        wheels.band(path("M-2,-50 C30,-76 50,-40 42,10"), GOLD, 12),
        solid(
            rect(-13, 0, 26, 90, 13), TEAL, (fill(rect(-13, y, 26, 4), WHITE, 0.6) for y in (22, 38, 54))
        ).at(42, 4, turn=5),
        group(bell, rose_face).at(-25, -20, turn=36),
    )


def _drops():
    drop = solid(path("M0,-11 C4,-3 8,1 7,6 C5,13 -5,13 -7,6 C-8,1 -4,-3 0,-11Z"), SKY, line=1.4)
    return group(drop.at(x, y, turn=30) for x, y in ((-66, 6), (-46, 24), (-22, 32), (-70, 40), (-44, 58)))


def _portrait(pony, animation, time):
    return pony.posed(animation, time).clipped(ellipse(-140, -570, 150))


def _subjects():
    """What each tool is used on."""
    pony = skeleton.rig()
    return (
        carriage.carriage(),
        carriage.carriage(),
        group(hair.mane_behind(), hair.mane_lower(), hair.mane_upper(), _portrait(pony, "Idle", 0)),
        _portrait(pony, "Eating", 0.4),
        pony.posed("Bathing", 0),
    )


def caption(tool, subject):
    """A bubble that needs no reading. It floats above its picture's centre, clear of the pony's ears."""
    bubble = scalloped(rect(-56, -150, 270, 104, 52), 13, 0.34)
    arrow = path("M-16,-7 H0 V-17 L19,0 L0,17 V7 H-16Z")
    return group(
        fill(bubble.moved(1, 4), PLUM, 0.2),
        solid(bubble, CREAM, depth=8),
        wheels.band(bubble, GOLD, 3),
        tool.fitted(-38, -142, 88, 88),
        solid(arrow.moved(76, -98), ROSE),
        subject.fitted(102, -147, 98, 98),
    )


def assets():
    icons = (
        cloth(),
        wheels.mended(),
        comb().scaled(1.25, 0.85).turned(18),
        basket(),
        group(shower(), _drops()),
    )
    for number, (icon, subject, offset) in enumerate(zip(icons, _subjects(), TOOL_OFFSETS), 1):
        thumb = tile(140, 138, icon, BUTTER).moved(5 - offset, 0)
        yield picture(f"p6_Panel_Item{number}.png", 150, 138, thumb)
        yield centred_picture(f"p6_ToolHint{number}.png", 460, 330, caption(icon, subject))
    for number, tool, size in (
        (1, cloth(), (160, 150)),
        (3, comb().turned(-14), (150, 210)),
        (5, shower(), (150, 210)),
    ):
        yield centred_picture(f"p6_Use_Item{number}.png", *size, with_shadow(tool))
    yield centred_picture("DummyForShower.png", 90, 170, glow(0, 0, 45, 85, SKY))
    yield checklist_sheet("p6_Checklist.png", list(zip(TICK_PLACES, icons)), colour=TEAL)
    yield checklist_button("p6_Checklist_Btn.png")
