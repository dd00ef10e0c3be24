"""Recipes for living sounds that are not single spoken lines: the horse, Emma's giggle and the countdown."""

from dataclasses import replace

from .foley import knock
from .mastering import peak, samples
from .speech import EMMA, phoneme_labels, spoken, voiced
from .synth import band, buzz, crackle, curve, glide, hiss, mix, noise, ping, scaled, swell, wobble

MUZZLE_FORMANTS = ((620, 0.8), (1450, 1.0), (2350, 0.55), (3400, 0.2))  # frequency and strength
COUNTDOWN_STEP = 0.72  # seconds from one picture of the countdown to the next


def horse_voice(pitches, harmonics, breath):
    """A rough, breathy throat heard through a long muzzle."""
    seconds = len(pitches) / samples(1)
    roughness = [1 + 0.035 * value for value in band(noise(seconds, 1), 70, 0.5)]
    throat = mix((0, buzz(scaled(pitches, roughness), harmonics), 1), (0, noise(seconds, 2), breath))
    return mix(*((0, band(throat, centre, 3.5), strength) for centre, strength in MUZZLE_FORMANTS))


def snort(seconds=0.7):
    """Air blown out through flapping lips."""
    air = mix((0, hiss(seconds, glide(seconds, 750, 420), 1.3), 1), (0, hiss(seconds, 1900, 1, seed=1), 0.3))
    flapping = wobble(glide(seconds, 36, 22), curve((0, 0.2), (seconds / 4, 0.95), (seconds, 0.95)))
    return scaled(air, flapping, swell(seconds, 0.18))


def whinny():
    """A squeal that leaps up, then tumbles down in ever slower shakes to a chuckle and a snort."""
    seconds = 1.5
    line = curve((0, 560), (0.1, 1020), (0.3, 1120), (0.6, 880), (1.0, 560), (1.25, 380), (seconds, 250))
    shakes = glide(seconds, 13, 8)
    vibrato = wobble(shakes, curve((0, 0), (0.18, 0.03), (0.45, 0.13), (seconds, 0.17)))
    tremolo = wobble(shakes, curve((0, 0), (0.2, 0.1), (0.6, 0.55), (seconds, 1)))
    pitches = scaled(line, vibrato)
    # A horse sounds two unrelated pitches at once, which is much of what makes it a horse.
    voice = mix((0, horse_voice(pitches, 9, 0.3), 1), (0, horse_voice(scaled(pitches, 0.41), 16, 0.3), 0.4))
    level = curve((0, 0), (0.09, 0.8), (0.3, 1), (0.9, 0.6), (1.35, 0.35), (seconds, 0))
    return mix((0, scaled(voice, tremolo, level), 1), (1.45, snort(0.5), 0.55))


def nicker():
    """The low, pulsing greeting of a contented horse."""
    seconds = 0.95
    pulses = glide(seconds, 10, 7)
    pitches = scaled(glide(seconds, 210, 120), wobble(pulses, 0.14))
    return scaled(horse_voice(pitches, 22, 0.5), wobble(pulses, 0.95), swell(seconds, 0.25))


def munching():
    """A bite into something crisp, and chews that grow duller."""

    def crunch(centre, seed):
        cracks = scaled(
            band(crackle(0.26, 1100, seed), glide(0.26, centre, centre / 2), 1.2), swell(0.26, 0.12)
        )
        return mix((0, cracks, 1), (0, knock(170, 0.14), 0.3))

    centres = (3000, 2100, 1800, 1500, 1250, 1000)
    return mix(
        *((index * 0.36, crunch(centre, index), 0.86**index) for index, centre in enumerate(centres))
    )


def giggle():
    """Short breathy syllables, each a little lower and softer than the last."""
    labels = phoneme_labels("hee")

    def syllable(lift):
        speech = voiced(labels, replace(EMMA, semitones=EMMA.semitones + lift), haste=2.5)[: samples(0.17)]
        breath = scaled(hiss(0.1, 3000, 1.2), swell(0.1))
        voice = scaled(speech, 1 / peak(speech), swell(len(speech) / samples(1), 0.55))
        return mix((0, breath, 0.1), (0, voice, 1))

    beats = ((0, 5, 0.8), (0.15, 7, 1), (0.3, 6, 0.95), (0.45, 4.5, 0.8), (0.61, 3, 0.7), (0.78, 1.5, 0.5))
    return mix(*((start, syllable(lift), gain) for start, lift, gain in beats))


def countdown(speaker):
    """One word and one chime for each picture; the last is an octave up."""
    layers = []
    for index, (word, pitch) in enumerate((("Three", 523), ("Two", 523), ("One", 523), ("Go", 1046))):
        speech = spoken(f"{word}!", speaker)
        start = index * COUNTDOWN_STEP
        layers += [(start, speech, 1 / peak(speech)), (start, ping(0.5, pitch), 0.25)]
    return mix(*layers)
