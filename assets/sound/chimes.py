"""Recipes for the musical effects. Like the music they are in C major, so they agree with it at any moment."""

from .mastering import faded, samples
from .score import Instrument, Note, Part, key_of, performed, shifted, tune

# Five notes to the octave and no semitones: these sound well in any order, and together.
BUBBLE_NOTES = [f"{name}{octave}" for octave in (4, 5, 6) for name in "CDEGA"]

TEMPO = 600  # a beat is a tenth of a second


def chime(seconds, *parts):
    stereo = performed(parts, TEMPO)[: 2 * samples(seconds)]
    return faded([left + right for left, right in zip(stereo[::2], stereo[1::2])], fall=seconds * 0.4)


def run_of(names, step, ring=8):
    """Notes `step` beats apart, each left to ring."""
    return [Note(index * step, ring, key_of(name)) for index, name in enumerate(names.split())]


def bubble_note(name):
    note = run_of(name, 0)
    return chime(1.1, Part(Instrument.VIBRAPHONE, note, 90), Part(Instrument.MARIMBA, note, 80))


def sparkle(names):
    notes = run_of(names, 0.55)
    return chime(
        1.1, Part(Instrument.CELESTA, notes, 90), Part(Instrument.GLOCKENSPIEL, shifted(notes, 0.3), 48)
    )


def tick():
    notes = run_of("G5 C6", 0.6, ring=2)
    return chime(0.3, Part(Instrument.CELESTA, notes, 95), Part(Instrument.MARIMBA, notes, 80))


def task_done():
    return chime(
        1.4,
        Part(Instrument.HARP, run_of("C4 E4 G4 C5 E5 G5", 0.4), 85),
        Part(Instrument.CELESTA, shifted(run_of("C6 E6 G6 C7", 0.7), 2), 85),
    )


def level_done():
    """A sweep up the harp into a little fanfare, with bells falling like the confetti."""
    fanfare = shifted(tune("G5:1.2 C6:1.2 E6:1.2 G6:2.4 E6:1.2 G6:8"), 3)
    return chime(
        2.8,
        Part(Instrument.HARP, run_of("C4 D4 E4 G4 A4 C5 D5 E5 G5", 0.35), 80),
        Part(Instrument.CELESTA, fanfare, 95),
        Part(Instrument.FLUTE, shifted(fanfare, octaves=-1), 70),
        Part(Instrument.STRINGS, shifted(run_of("C4 G4 E5", 0, ring=14), 4), 60),
        Part(Instrument.GLOCKENSPIEL, shifted(run_of("C7 A6 G6 E6 D6 C6", 1.1), 12), 52),
    )
