"""Recipes for the sounds of things: buttons, panels, jars, grooming tools, water and fruit."""

import random

from .mastering import samples
from .synth import band, crackle, curve, decay, glide, hiss, looped, mix, ping, scaled, sine, swell, wobble


def knock(pitch, seconds=0.12):
    """Wood: a short tone, two overtones that are out of tune with it, and the tick of the contact."""
    return mix(
        (0, ping(seconds, pitch), 1),
        (0, ping(seconds * 0.6, pitch * 2.4), 0.45),
        (0, ping(seconds * 0.35, pitch * 4.1), 0.2),
        (0, scaled(hiss(0.02, 2500), decay(0.02)), 0.4),
    )


def clink(pitch):
    """Glass rings higher and longer than wood."""
    return mix(
        (0, ping(0.28, pitch), 1), (0, ping(0.18, pitch * 2.32), 0.4), (0, ping(0.1, pitch * 3.9), 0.15)
    )


def bubble(pitch, seconds=0.1):
    """A bubble or a drop: its note rises as it dies."""
    return ping(seconds, pitch, pitch * 2.4)


def bubbles(seconds, count, lowest, highest, seed=0):
    chance = random.Random(seed)
    return mix(
        *(
            (
                chance.uniform(0, seconds - 0.06),
                bubble(chance.uniform(lowest, highest), 0.06),
                chance.random(),
            )
            for _ in range(count)
        )
    )


def whoosh(seconds, first, last, top=0.5):
    return scaled(hiss(seconds, glide(seconds, first, last), 1.6), swell(seconds, top))


def button(pitch):
    return mix((0, bubble(pitch, 0.14), 1), (0, knock(pitch * 2, 0.05), 0.3))


def two_taps(first, second):
    return mix((0, knock(first, 0.16), 0.8), (0.07, knock(second, 0.2), 1))


def slide(seconds, first, last):
    """A panel: rushing air with a faint whistle, rising as it comes and falling as it goes."""
    whistle = scaled(sine(glide(seconds, first, last)), swell(seconds))
    return mix((0, whoosh(seconds, first * 1.5, last * 2), 1), (0, whistle, 0.14))


def slide_and_land(first, last, pitch):
    return mix((0, slide(0.3, first, last), 0.8), (0.24, knock(pitch, 0.16), 0.55))


def uh_oh(pitch):
    """Two round falling notes: a gentle no."""

    def hoot(seconds, first, last):
        pitches = glide(seconds, first, last)
        return scaled(mix((0, sine(pitches), 1), (0, sine(scaled(pitches, 3)), 0.2)), swell(seconds, 0.15))

    return mix((0, hoot(0.15, pitch, pitch * 0.97), 1), (0.15, hoot(0.24, pitch * 0.84, pitch * 0.76), 1))


def camera():
    def blade(pitch, seed):
        return mix(
            (0, scaled(hiss(0.06, pitch * 2.5, 0.8, seed), decay(0.06)), 1), (0, knock(pitch, 0.04), 0.5)
        )

    spring = scaled(hiss(0.09, 2600, 3), wobble(glide(0.09, 140, 110), 0.9), swell(0.09))
    return mix((0, blade(1500, 1), 0.8), (0.02, spring, 0.12), (0.11, blade(1050, 2), 1))


def cork(pitch):
    return mix((0, ping(0.09, pitch, pitch * 3), 1), (0, scaled(hiss(0.05, pitch * 4), decay(0.05)), 0.5))


def jar_opening():
    return mix((0, cork(330), 1), (0.05, whoosh(0.2, 1200, 2600), 0.12), (0.29, clink(2093), 0.3))


def jar_closing():
    return mix((0, whoosh(0.25, 2400, 1100), 0.15), (0.26, knock(620, 0.07), 0.8), (0.29, clink(1760), 0.6))


def drip():
    return mix((0, bubble(700, 0.16), 1), (0.1, bubble(1250, 0.1), 0.25))


def piece_fitting():
    return mix((0, knock(900, 0.06), 0.6), (0.08, knock(523, 0.14), 1), (0.1, clink(1568), 0.3))


def comb():
    """The teeth ticking through hair, faster as the stroke gathers speed."""
    teeth = wobble(glide(0.4, 45, 90), 0.8)
    return scaled(hiss(0.4, glide(0.4, 2400, 3800), 1.2), teeth, swell(0.4, 0.4))


def rubbing(seconds, centres, grain):
    """Strokes to and fro, one for each centre frequency. `grain` is how much the bristles scratch."""
    each = seconds / len(centres)

    def stroke(centre, seed):
        sweep = glide(each, centre * 0.85, centre * 1.15)
        bristles = band(crackle(each, 900, seed), sweep, 2)
        return scaled(mix((0, hiss(each, sweep, 1.2, seed), 1), (0, bristles, grain)), swell(each, 0.35))

    return mix(*((index * each, stroke(centre, index), 1) for index, centre in enumerate(centres)))


def spray():
    mist = scaled(hiss(0.42, glide(0.42, 5200, 6400), 0.9), curve((0, 0), (0.025, 1), (0.2, 0.7), (0.42, 0)))
    return mix((0, knock(1100, 0.03), 0.3), (0.02, mist, 1))


def shower():
    """Three seconds of falling water that repeat without a seam."""
    seconds, overlap = 3.0, 0.3
    whole = seconds + overlap
    water = mix(
        (0, hiss(whole, 3200, 0.6), 0.7),
        (0, band(crackle(whole, 260), 2200, 2.5), 0.9),
        (0, bubbles(whole, 150, 700, 2200), 0.35),
    )
    # Unrelated noises add by power, so the two ends cross on square roots.
    crossing = [level**0.5 for level in curve((0, 0), (overlap, 1), (seconds, 1), (whole, 0))]
    return looped(scaled(water, crossing), samples(seconds))


def splash(seconds):
    wash = scaled(hiss(seconds, glide(seconds, 3000, 1400), 0.7), swell(seconds, 0.08))
    return mix((0, wash, 1), (0.03, bubbles(seconds, 14, 600, 1700, seed=4), 0.45))


def rinsing():
    """A sip, a gargle and the water spat out."""
    gargle = scaled(bubbles(1.2, 90, 260, 620, seed=2), wobble(glide(1.2, 8, 10), 0.7), swell(1.3))
    sip = mix((0, whoosh(0.25, 1100, 2400), 0.3), (0.18, bubble(300, 0.14), 0.7))
    return mix((0, sip, 1), (0.35, gargle, 0.8), (1.65, cork(260), 0.4), (1.68, splash(0.6), 0.55))


def toss():
    return mix((0, ping(0.12, 240, 420), 0.4), (0, whoosh(0.32, 450, 1500, top=0.35), 1))


def blade():
    return mix((0, whoosh(0.16, 5200, 2000, top=0.3), 1), (0.04, clink(2637), 0.12))


def juicy_cut():
    flesh = scaled(band(crackle(0.2, 1500), glide(0.2, 2600, 700), 2.5), decay(0.2))
    return mix(
        (0, whoosh(0.07, 4500, 2500), 0.5),
        (0.03, flesh, 1),
        (0.03, knock(300), 0.5),
        (0.05, splash(0.25), 0.3),
    )


def bomb():
    """A cartoon's round boom with falling crumbs, kept soft so that it does not frighten."""
    cloud = scaled(hiss(1.0, glide(1.0, 900, 130), 0.6), decay(1.0))
    crumbs = scaled(band(crackle(0.7, 50), 1900, 4), swell(0.7, 0.2))
    return mix((0, ping(0.6, 190, 50), 0.7), (0, cloud, 1), (0.15, crumbs, 0.1))
