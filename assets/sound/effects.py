"""Every sound effect: its file, how long the game lets it run, how loud it is and its recipe."""

from functools import partial
from typing import Callable, NamedTuple

from kit.asset import Asset

from . import chimes, creatures, foley, mastering, score, speech, synth


class Effect(NamedTuple):
    file: str
    longest: float  # seconds until the game stops it, or until what it goes with is over
    loudness: int  # decibels below full scale; the voices are at -19
    recipe: Callable


# fmt: off
TABLE = [
    # Buttons and panels
    ("other button.mp3", 0.3, -24, partial(foley.button, 440)),
    ("Other button.mp3", 0.3, -24, partial(foley.button, 440)),
    ("tap button.mp3", 0.3, -24, partial(foley.button, 587)),
    ("main panel tap.mp3", 0.3, -24, partial(foley.two_taps, 659, 880)),
    ("close button.mp3", 0.3, -24, partial(foley.two_taps, 784, 523)),
    ("panel open.mp3", 0.39, -26, partial(foley.slide, 0.36, 420, 1250)),
    ("panel close.mp3", 0.5, -26, partial(foley.slide, 0.4, 1250, 380)),
    ("panel entry.mp3", 0.5, -26, partial(foley.slide_and_land, 500, 1400, 784)),
    ("panel exit.mp3", 0.5, -26, partial(foley.slide_and_land, 1400, 500, 523)),
    ("OBJECT IN.mp3", 0.5, -26, partial(foley.slide_and_land, 350, 950, 587)),
    ("OBJECT OUT.mp3", 0.5, -26, partial(foley.slide, 0.42, 950, 300)),
    ("Camera Click.mp3", 0.3, -24, foley.camera),
    # Rewards and mistakes
    ("Right Sign.mp3", 0.31, -23, chimes.tick),
    ("particle 1.mp3", 1.5, -24, chimes.task_done),
    ("PARTICLE.mp3", 3.0, -24, chimes.level_done),
    ("Sparkle 1.mp3", 1.2, -26, partial(chimes.sparkle, "C6 E6 G6 A6 C7")),
    ("Sparkle 2.mp3", 1.2, -26, partial(chimes.sparkle, "G5 D6 C6 G6 E6 A6")),
    ("Sparkle 3.mp3", 1.2, -26, partial(chimes.sparkle, "A6 G6 E6 G6 C7")),
    ("Sparkle 4.mp3", 1.2, -26, partial(chimes.sparkle, "E6 C6 G6 E6 D7 C7")),
    ("Wrong Tap.mp3", 0.9, -25, partial(foley.uh_oh, 392)),
    ("wrong tap6.mp3", 0.4, -24, partial(foley.uh_oh, 466)),
    # Grooming and perfume
    ("comb.mp3", 0.42, -28, foley.comb),
    ("Teeth brush.mp3", 0.5, -28, partial(foley.rubbing, 0.48, (3400, 2500, 3400, 2500), grain=0.9)),
    ("towel RUB.mp3", 0.5, -28, partial(foley.rubbing, 0.48, (1300, 950), grain=0.2)),
    ("spray.mp3", 0.5, -29, foley.spray),
    ("THORN PUT.mp3", 0.5, -25, partial(foley.knock, 392, 0.2)),  # a tool is put back
    ("girl_Water_Split.mp3", 2.74, -25, foley.rinsing),
    ("girl_dressup_laughing.mp3", 1.66, -21, creatures.giggle),
    ("Lid open.mp3", 0.6, -24, partial(foley.cork, 420)),
    ("Jar Lid Open 1.mp3", 0.6, -25, foley.jar_opening),
    ("Jar Lid Close 1.mp3", 0.6, -28, foley.jar_closing),  # the jar and its lid may both play it
    ("color drops.mp3", 0.29, -24, foley.drip),
    # Timed games. A replay of the music game plays both countdowns at once, so Emma counts along.
    ("3,2,1,GO.mp3", 2.88, -20, partial(creatures.countdown, speech.NARRATOR)),
    ("Three,Two,One Go.mp3", 2.88, -24, partial(creatures.countdown, speech.EMMA)),
    ("throw.mp3", 0.5, -30, foley.toss),
    ("Cutting.mp3", 0.4, -28, foley.blade),
    ("fruit cut.mp3", 0.4, -31, foley.juicy_cut),  # played twice at once
    ("bomb.mp3", 1.2, -22, foley.bomb),
    ("OBJECT MOVE.mp3", 0.5, -25, partial(foley.slide_and_land, 600, 1600, 440)),
    *((f"music{number}.mp3", 1.2, -22, partial(chimes.bubble_note, note))
      for number, note in enumerate(chimes.BUBBLE_NOTES, 1)),
    # The horse and its carriage
    ("horse_neigh.mp3", 2.5, -25, creatures.whinny),
    ("horse_idle 2.mp3", 1.66, -28, creatures.snort),
    ("horse_idle_4.mp3", 1.66, -27, creatures.nicker),
    ("horse_eating.mp3", 2.5, -27, creatures.munching),
    ("shower.mp3", 3.0, -29, foley.shower),  # loops
    ("wheel piece joint.mp3", 0.5, -23, foley.piece_fitting),
]
# fmt: on

EFFECTS = {row[0]: Effect(*row) for row in TABLE}


def render_effect(path, file):
    effect = EFFECTS[file]
    mastering.write_mp3(path, effect.recipe(), effect.loudness)


def assets():
    workshop = tuple(
        module.__file__ for module in (chimes, creatures, foley, mastering, score, speech, synth)
    )
    for file in EFFECTS:
        yield Asset(file, render_effect, (file,), inputs=workshop)
