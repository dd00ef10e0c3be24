"""A small notation for music, and its performance by FluidSynth.

A tune is a string of notes such as "E5 G5:0.5 -:0.5 | C6:2": a name, an octave and, after a colon, its beats
if they are not 1. A dash is a rest and "|" is a bar line.
"""

import ctypes
import random
import struct
from array import array
from enum import IntEnum
from functools import cache
from typing import NamedTuple

from .mastering import RATE

INSTRUMENT_BANK = "/usr/share/sounds/sf2/TimGM6mb.sf2"
LIBRARY = "libfluidsynth.so.3"
FAILED = -1  # what FluidSynth's calls return when they fail
PLAYING = 1  # the player's status while the score has notes or rests left
BLOCK = 64  # frames: the synth's own step, so that a take ends within one of them after the score does
TICKS_A_BEAT = 480
RING_OUT = 3.0  # seconds that the last notes and the room are given to die away
ROOM = {"room-size": 0.6, "damp": 0.4, "width": 0.8, "level": 0.6}
SETTINGS = {
    "synth.sample-rate": float(RATE),
    "synth.chorus.active": 0,
    **{f"synth.reverb.{name}": value for name, value in ROOM.items()},
    # The score's clock counts the samples made, not the wall clock's time, so a take never depends on how busy
    # the machine is.
    "player.timing-source": "sample",
}
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 10)}


class Instrument(IntEnum):
    """General MIDI programs."""

    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    BASS = 32
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    CLARINET = 71
    FLUTE = 73


class Note(NamedTuple):
    beat: float
    length: float
    key: int


class Part(NamedTuple):
    instrument: Instrument
    notes: list
    force: int  # MIDI velocity
    pan: int = 0  # -64 (left) to 63


def key_of(name):
    return STEPS[name[0]] + ("#" in name) + 12 * (int(name[-1]) + 1)


def tune(notation, beats_a_bar=None):
    notes, beat = [], 0
    for number, bar in enumerate(notation.split("|"), 1):
        for word in bar.split():
            name, _, beats = word.partition(":")
            length = float(beats or 1)
            if name != "-":
                notes.append(Note(beat, length, key_of(name)))
            beat += length
        if beats_a_bar and beat != number * beats_a_bar:
            raise ValueError(f"the bar {bar.strip()!r} does not have {beats_a_bar} beats")
    return notes


def chord_keys(name, lowest):
    """The keys of a chord such as "Am" or "G7", root first, each in the octave that starts at `lowest`."""
    return [lowest + (STEPS[name[0]] + step - lowest) % 12 for step in CHORD_SHAPES[name[1:]]]


def shifted(notes, beats=0, octaves=0):
    return [Note(note.beat + beats, note.length, note.key + 12 * octaves) for note in notes]


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _events(parts):
    """(beat, MIDI message) pairs. Parts with the same instrument and place share a channel."""
    free_channels = (channel for channel in range(16) if channel != 9)  # 9 is the drum kit
    channels, touch = {}, random.Random(0)
    for instrument, notes, force, pan in parts:
        if (instrument, pan) not in channels:
            channel = channels[instrument, pan] = next(free_channels)
            yield 0, bytes((0xC0 | channel, instrument))
            yield 0, bytes((0xB0 | channel, 10, 64 + pan))
            yield 0, bytes((0xB0 | channel, 91, 90))  # how much goes to the room
        channel = channels[instrument, pan]
        for beat, length, key in notes:
            yield beat, bytes((0x90 | channel, key, force + touch.randint(-4, 4)))
            yield beat + length * 0.96, bytes((0x80 | channel, key, 0))


def _midi_file(parts, tempo):
    events = sorted(_events(parts), key=lambda event: event[0])
    events.insert(0, (0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")))
    events.append((events[-1][0] + RING_OUT * tempo / 60, b"\xff\x2f\x00"))
    track, now = b"", 0
    for beat, message in events:
        tick = round(beat * TICKS_A_BEAT)
        track, now = track + _variable_length(tick - now) + message, tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_BEAT, b"MTrk", len(track)) + track


@cache
def _library():
    """FluidSynth's C interface, as far as a performance needs it. It is loaded once in each process."""
    try:
        library = ctypes.CDLL(LIBRARY)
    except OSError as error:
        raise RuntimeError(f"{LIBRARY} is needed to play the music: {error}") from None
    pointer, text, number = ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int
    for name, result, arguments in [
        ("new_fluid_settings", pointer, ()),
        ("fluid_settings_setnum", number, (pointer, text, ctypes.c_double)),
        ("fluid_settings_setint", number, (pointer, text, number)),
        ("fluid_settings_setstr", number, (pointer, text, text)),
        ("new_fluid_synth", pointer, (pointer,)),
        ("fluid_synth_sfload", number, (pointer, text, number)),
        ("fluid_synth_write_float", number, (pointer, number, *(pointer, number, number) * 2)),
        ("new_fluid_player", pointer, (pointer,)),
        ("fluid_player_add_mem", number, (pointer, ctypes.c_char_p, ctypes.c_size_t)),
        ("fluid_player_play", number, (pointer,)),
        ("fluid_player_get_status", number, (pointer,)),
        ("delete_fluid_player", None, (pointer,)),
        ("delete_fluid_synth", None, (pointer,)),
        ("delete_fluid_settings", None, (pointer,)),
    ]:
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _succeeded(result, doing):
    if result is None or result == FAILED:
        raise RuntimeError(f"FluidSynth could not {doing}")
    return result


def _configured(fluid):
    settings = _succeeded(fluid.new_fluid_settings(), "make its settings")
    setters = {float: fluid.fluid_settings_setnum, int: fluid.fluid_settings_setint}
    for name, value in SETTINGS.items():
        if isinstance(value, str):
            _succeeded(fluid.fluid_settings_setstr(settings, name.encode(), value.encode()), f"set {name}")
        else:
            _succeeded(setters[type(value)](settings, name.encode(), value), f"set {name}")
    return settings


def performed(parts, tempo):
    """The parts played at `tempo` beats a minute, as left and right samples in turn."""
    fluid, midi = _library(), _midi_file(parts, tempo)
    settings = _configured(fluid)
    synth = player = None  # the library's delete calls pass over what was never made
    try:
        synth = _succeeded(fluid.new_fluid_synth(settings), "start")
        player = _succeeded(fluid.new_fluid_player(synth), "make a player")
        _succeeded(fluid.fluid_synth_sfload(synth, INSTRUMENT_BANK.encode(), 1), f"load {INSTRUMENT_BANK}")
        _succeeded(fluid.fluid_player_add_mem(player, midi, len(midi)), "read the score")
        _succeeded(fluid.fluid_player_play(player), "start the score")
        block, take = (ctypes.c_float * (2 * BLOCK))(), array("f")
        while fluid.fluid_player_get_status(player) == PLAYING:
            fluid.fluid_synth_write_float(synth, BLOCK, block, 0, 2, block, 1, 2)
            take.frombytes(bytes(block))
        return take
    finally:
        fluid.delete_fluid_player(player)
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(settings)
