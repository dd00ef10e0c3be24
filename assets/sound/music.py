"""The two looping tracks: a waltz for the home screen, and a stroll for the map and all the levels."""

from typing import NamedTuple

from kit.asset import Asset

from . import mastering, score, synth
from .score import Instrument, Note, Part, chord_keys, key_of, shifted, tune


class Strain(NamedTuple):
    """A melody, and a chord for each of its bars."""

    melody: str
    chords: str


class Track(NamedTuple):
    file: str
    tempo: int
    beats_a_bar: int
    loudness: int
    sections: list  # (strain, lead, accompanists)


class Figure(NamedTuple):
    """What an accompanist plays in every bar: (beat, length, which tones of the chord, counted upwards)."""

    instrument: Instrument
    force: int
    pan: int
    lowest: str
    strokes: tuple
    from_root: bool = False  # else the chord is inverted to lie just above `lowest`, so that it moves little

    def part(self, chords, beats_a_bar):
        notes = []
        for bar, chord in enumerate(chords):
            lowest = key_of(self.lowest)
            keys = sorted(chord_keys(chord, chord_keys(chord, lowest)[0] if self.from_root else lowest))
            keys += [key + 12 for key in keys]
            for beat, length, tones in self.strokes:
                notes += [Note(bar * beats_a_bar + beat, length, keys[tone]) for tone in tones]
        return Part(self.instrument, notes, self.force, self.pan)


def broken_chord(*tones):
    return tuple((index / 2, 1, (tone,)) for index, tone in enumerate(tones))


TRIAD = (0, 1, 2)

# Who plays the melody: (instrument, force, octaves up).
BELLS = [(Instrument.CELESTA, 106, 0)]
FLUTE = [(Instrument.FLUTE, 68, 0)]
CLARINET = [(Instrument.CLARINET, 76, -1)]
MALLETS = [(Instrument.MARIMBA, 112, 0)]
FLUTE_AND_BELLS = [(Instrument.FLUTE, 64, 0), (Instrument.CELESTA, 80, 0)]
CLARINET_AND_BELLS = [(Instrument.CLARINET, 66, -1), (Instrument.CELESTA, 82, 0)]

WALTZ_BASS = Figure(Instrument.BASS, 66, 0, "F2", ((0, 1.5, (0,)),), from_root=True)
WALTZ_PLUCKS = Figure(Instrument.PIZZICATO, 48, 22, "G3", ((1, 0.5, TRIAD), (2, 0.5, TRIAD)))
WALTZ_HARP = Figure(Instrument.HARP, 38, -26, "G3", broken_chord(0, 1, 2, 3, 2, 1))
WALTZ_STRINGS = Figure(Instrument.STRINGS, 38, 12, "A3", ((0, 3, TRIAD),))

WALTZ_CALL = Strain(
    "E5:2 G5 | B5:1.5 A5:0.5 G5 | A5:2 C6 | G5:3 | F5 A5 F5 | E5:1.5 A5:0.5 C6 | A5 F#5 D5 | G5:2 F5",
    "C Em F C Dm Am D7 G",
)
WALTZ_ANSWER = Strain(
    "E5:2 G5 | B5:1.5 A5:0.5 G5 | A5 C6 D6 | E6:2 C6 | D6:1.5 A5:0.5 C6 | B5 G5 D6 | C6:3 | -:2 G5",
    "C Em F Am Dm G C C",
)
WALTZ_MIDDLE = Strain(
    "A5:1.5 G5:0.5 F5 | B5:1.5 A5:0.5 G5 | G5 B5 E6 | C6:2 A5 |"
    "F5:0.5 G5:0.5 A5 D6 | C6:1.5 A5:0.5 F#5 | G5 B5 D6 | F5:2 D5",
    "F G Em Am Dm D7 G G7",
)

WALTZ = Track(
    "main screen.mp3",
    tempo=144,
    beats_a_bar=3,
    loudness=-27,
    sections=[
        (WALTZ_CALL, BELLS, [WALTZ_BASS, WALTZ_PLUCKS]),
        (WALTZ_ANSWER, FLUTE_AND_BELLS, [WALTZ_BASS, WALTZ_PLUCKS, WALTZ_STRINGS]),
        (WALTZ_MIDDLE, CLARINET, [WALTZ_BASS, WALTZ_HARP, WALTZ_STRINGS]),
        (WALTZ_CALL, FLUTE, [WALTZ_BASS, WALTZ_HARP]),
        (WALTZ_ANSWER, FLUTE_AND_BELLS, [WALTZ_BASS, WALTZ_PLUCKS, WALTZ_HARP, WALTZ_STRINGS]),
    ],
)

STROLL_BASS = Figure(Instrument.BASS, 64, 0, "E2", ((0, 1.2, (0,)), (2, 1.2, (2,))), from_root=True)
STROLL_PLUCKS = Figure(Instrument.PIZZICATO, 50, 22, "G3", ((1, 0.5, TRIAD), (3, 0.5, TRIAD)))
STROLL_HARP = Figure(Instrument.HARP, 36, -26, "G3", broken_chord(0, 2, 3, 2, 1, 2, 3, 2))
STROLL_STRINGS = Figure(Instrument.STRINGS, 37, 12, "A3", ((0, 4, TRIAD),))

STROLL_SKIP = Strain(
    "E5:0.5 G5:0.5 G5 A5:0.5 G5:0.5 E5 | C5:0.5 E5:0.5 E5 D5:0.5 C5:0.5 A4 |"
    "A4:0.5 C5:0.5 F5 E5:0.5 F5:0.5 A5 | G5:1.5 E5:0.5 D5:2 |"
    "E5:0.5 G5:0.5 G5 A5:0.5 G5:0.5 C6 | A5:1.5 G5:0.5 E5 C5 | D5:0.5 E5:0.5 G5 E5 D5 | C5:3 -",
    "C Am F G C Am G C",
)
STROLL_SONG = Strain(
    "A5:1.5 G5:0.5 A5 C6 | G5:2 E5 G5 | F5:1.5 E5:0.5 D5 F5 | E5:3 - |"
    "A5:1.5 G5:0.5 A5 C6 | E6:1.5 D6:0.5 C6 G5 | A5 F5 D5 E5:0.5 F5:0.5 | G5:3 -",
    "F C Dm Am F C Dm G",
)
STROLL_DAYDREAM = Strain(
    "E5:2 A5:2 | G5:3 E5 | C5 F5 A5 G5:0.5 F5:0.5 | E5:3 - |"
    "E5:2 C6:2 | B5:2 G5 E5 | A5:1.5 G5:0.5 F5 E5 | D5:3 -",
    "Am Em F C Am Em F G",
)

# This one plays for as long as the child does, under every voice: so it is long, varied and quiet.
STROLL = Track(
    "level screen.mp3",
    tempo=100,
    beats_a_bar=4,
    loudness=-31,
    sections=[
        (STROLL_SKIP, MALLETS, [STROLL_BASS, STROLL_PLUCKS]),
        (STROLL_SONG, FLUTE, [STROLL_BASS, STROLL_HARP]),
        (STROLL_SKIP, CLARINET_AND_BELLS, [STROLL_BASS, STROLL_PLUCKS, STROLL_STRINGS]),
        (STROLL_DAYDREAM, BELLS, [STROLL_HARP, STROLL_STRINGS]),
        (STROLL_SKIP, FLUTE, [STROLL_BASS, STROLL_PLUCKS]),
        (STROLL_SONG, CLARINET_AND_BELLS, [STROLL_BASS, STROLL_HARP, STROLL_STRINGS]),
    ],
)

TRACKS = [WALTZ, STROLL]


def arranged(track):
    """The track's parts, and its length in beats."""
    parts, start = [], 0
    for strain, lead, accompanists in track.sections:
        melody, chords = tune(strain.melody, track.beats_a_bar), strain.chords.split()
        section = [Part(player, shifted(melody, octaves=up), force) for player, force, up in lead]
        section += [figure.part(chords, track.beats_a_bar) for figure in accompanists]
        parts += [part._replace(notes=shifted(part.notes, start)) for part in section]
        start += len(chords) * track.beats_a_bar
    return parts, start


def resting_from(beat, part):
    notes = [
        note._replace(length=min(note.length, beat - note.beat)) for note in part.notes if note.beat < beat
    ]
    return part._replace(notes=notes)


def render_track(path, track):
    """Everyone rests on the last beat. An MP3's two ends never match exactly, so they meet in that breath."""
    parts, beats = arranged(track)
    stereo = score.performed([resting_from(beats - 1, part) for part in parts], track.tempo)
    loop = synth.looped(stereo, 2 * mastering.samples(beats * 60 / track.tempo))
    mastering.write_mp3(path, mastering.faded(loop), track.loudness, channels=2)


def assets():
    for track in TRACKS:
        inputs = (mastering.__file__, score.__file__, synth.__file__)
        yield Asset(track.file, render_track, (track,), inputs)
