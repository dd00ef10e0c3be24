"""Every particle system, and the small pale pictures that they tint."""

import plistlib

from kit import *

PARTY = [ROSE, GOLD, SKY, MINT, LILAC, CORAL, WHITE]
SIZE = 64

# Numbers given as a pair are a value and its variance.
SYSTEMS = {
    "ToolCompleteParticle": dict(
        picture="Twinkle", burst=34, rate=50, duration=0.25, life=(0.85, 0.25), x=(0, 18), y=(0, 18),
        angle=(90, 180), speed=(330, 190), drag=2.8, gravityY=-90, size=(44, 20), endScale=0.3,
        turn=(0, 40), spin=(0, 160), fadeOut=0.4, colours=[WHITE, BUTTER, GOLD, BLUSH, GOLD],
    ),
    "PhaseCompleteParticle": dict(
        picture="Star", burst=40, rate=60, duration=2.2, life=(3.0, 0.5), x=(0, 390), y=(150, 20),
        angle=(270, 25), speed=(300, 150), drag=0.7, gravityY=-260, size=(36, 16), endScale=0.8,
        turn=(0, 180), spin=(0, 240), fadeIn=0.03, fadeOut=0.2, colours=PARTY,
    ),
    "GoldenStar": dict(
        picture="Star", burst=14, life=(0.65, 0.15), angle=(90, 180), speed=(380, 140), drag=2.6,
        gravityY=-220, size=(34, 12), endScale=0.4, turn=(0, 180), spin=(0, 300), colours=[GOLD, BUTTER],
    ),
    "Tree_Touch": dict(
        picture="Leaf", burst=14, life=(1.3, 0.3), x=(0, 26), y=(0, 20), angle=(90, 110), speed=(170, 90),
        drag=1.8, gravityY=-200, size=(26, 8), turn=(0, 180), spin=(0, 220), colours=[LEAF, MINT, LEAF, BLUSH],
    ),
    "sound2": dict(
        picture="Note", rate=2.2, duration=-1, life=(2.2, 0.3), x=(8, 14), y=(26, 6), angle=(68, 22),
        speed=(72, 16), size=(34, 7), endScale=1.15, turn=(0, 18), spin=(0, 16), fadeIn=0.15, fadeOut=0.45,
        colours=[ROSE, GOLD, VIOLET, WHITE],
    ),
    "perfumeSpray": dict(
        picture="Mist", burst=16, rate=110, duration=-1, life=(0.7, 0.2), angle=(90, 45), speed=(380, 140),
        drag=2.4, size=(30, 12), endScale=3, turn=(0, 180), fadeIn=0.1, fadeOut=0.7,
        colours=[BLUSH, LILAC, WHITE, ROSE],
    ),
    "shower_view1_particle": dict(
        picture="Drop", rate=220, duration=-1, life=(0.45, 0.1), x=(0, 20), y=(0, 10), angle=(234, 22),
        speed=(280, 70), gravityY=-620, size=(19, 6), turn=(28, 8), fadeOut=0.35,
        colours=[SKY, mix(SKY, TEAL, 0.3), mix(SKY, ROYAL, 0.4), lighter(SKY)],
    ),
    "Bomb_Particle": dict(
        picture="Puff", burst=26, life=(0.7, 0.2), x=(0, 14), y=(0, 14), angle=(90, 180), speed=(380, 260),
        drag=4, gravityY=110, size=(70, 26), endScale=1.6, turn=(0, 180), spin=(0, 80), fadeOut=0.55,
        colours=[BUTTER, ORANGE, CORAL, WHITE, SILVER],
    ),
    "Fruit_CuttingNew": dict(
        picture="Drop", burst=16, life=(0.65, 0.15), x=(0, 16), y=(0, 16), angle=(90, 130), speed=(300, 150),
        drag=1, gravityY=-800, size=(28, 12), endScale=0.5, turn=(0, 180), spin=(0, 200),
    ),
    "All_Fruit_Particle": dict(
        picture="Drop", burst=24, life=(0.7, 0.2), x=(0, 12), y=(0, 12), angle=(90, 180), speed=(350, 170),
        drag=1.4, gravityY=-650, size=(24, 11), endScale=0.4, turn=(0, 180), spin=(0, 260),
    ),
}  # fmt: skip


def _tintable(shape):
    """White with a faint shade and edge, which a tint turns into tones of its own colour."""
    return group(fill(shape, linear(WHITE, WHITE, "#ddd3dd", end=(0.7, 1))), stroke(shape, "#c4b2c2", 2.4))


def shapes():
    note = path("M-2,-26 C4,-18 22,-18 18,2 C15,-7 9,-9 3,-10 V15 C3,30 -22,30 -20,18 C-19,9 -8,7 -2,10Z")
    blade = path("M0,29 C-24,14 -20,-16 2,-29 C20,-12 22,14 0,29Z")
    return {
        "Twinkle": group(glow(0, 0, 24, opacity=0.75), sparkle(0, 0, 31), sparkle(0, 0, 17).turned(45)),
        "Star": _tintable(star(0, 2, 30, inner=0.54)),
        "Leaf": group(_tintable(blade), stroke(path("M0,27 Q-3,2 1,-18"), "#c4b2c2", 2.4)),
        "Note": _tintable(note),
        "Mist": group(glow(0, 0, 32, opacity=0.5), sparkle(9, -7, 7)),
        "Drop": _tintable(path("M0,-29 C6,-14 19,0 19,11 C19,34 -19,34 -19,11 C-19,0 -6,-14 0,-29Z")),
        "Puff": _tintable(scalloped(ellipse(0, 0, 22), 7, 0.55)),
    }


def property_list(settings):
    entries = {"picture": f"Particle_{settings['picture']}.png"}
    for key, value in settings.items():
        if isinstance(value, tuple):
            entries[key], entries[key + "Variance"] = value
        else:
            entries.setdefault(key, value)
    return plistlib.dumps(entries).decode()


def assets():
    for name, art in shapes().items():
        yield centred_picture(f"Particle_{name}.png", SIZE, SIZE, art)
    for name, settings in SYSTEMS.items():
        yield text_file(f"{name}.plist", property_list(settings))
