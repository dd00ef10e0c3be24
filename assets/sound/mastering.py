"""The last steps of every sound: trimming, levelling and encoding. A signal is a sequence of floats."""

import math
from array import array

from kit.asset import run_tool

RATE = 44100
CEILING = 0.63  # 4 dB of headroom, because a voice, an effect and the music often play at once


def samples(seconds):
    return round(seconds * RATE)


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def _sox_format(rate=RATE, channels=1):
    return ("-t", "f32", "-r", rate, "-c", channels)


def filtered(signal, effects, rate=RATE):
    """A mono signal of any rate after a chain of sox effects, at the game's rate."""
    feed = array("f", signal).tobytes()
    return array(
        "f", run_tool("sox", "-R", *_sox_format(rate), "-", *_sox_format(), "-", *effects, feed=feed)
    )


def peak(signal):
    return max(max(signal), -min(signal))


def loudness(signal):
    """The RMS level of the parts that sound, so that pauses and quiet tails do not count."""
    size = samples(0.05)
    powers = [math.hypot(*signal[at : at + size]) ** 2 / size for at in range(0, len(signal), size)]
    gate = max(powers) / 30
    sounding = [power for power in powers if power >= gate]
    return math.sqrt(sum(sounding) / len(sounding))


def faded(signal, rise=0.002, fall=0.02):
    """The signal starting from and ending in silence, so that neither end clicks."""
    result = array("f", signal)
    for index in range(samples(rise)):
        result[index] *= index / samples(rise)
    for index in range(samples(fall)):
        result[-1 - index] *= (index / samples(fall)) ** 2
    return result


def trimmed(signal):
    """The signal without the near silence at its ends, but for a margin that spares soft consonants."""
    floor, margin = peak(signal) * from_decibels(-40), samples(0.02)
    heard = [index for index, value in enumerate(signal) if abs(value) > floor]
    return faded(signal[max(0, heard[0] - margin) : heard[-1] + margin])


def write_mp3(path, signal, decibels, channels=1):
    """Encodes the signal at the loudness given, or as near to it as the headroom allows.

    The encoder notes its padding in the file's first frame, and decoders skip it, so loops have no gap.
    """
    gain = min(from_decibels(decibels) / loudness(signal), CEILING / peak(signal))
    pcm = array("h", (round(value * gain * 32767) for value in signal))
    source = ("-r", "-s", RATE / 1000, "--little-endian", "-m", "m" if channels == 1 else "j")
    target = ("--resample", RATE / 1000, "-b", 96 * channels, "--noreplaygain")
    run_tool("lame", "--quiet", *source, *target, "-", path, feed=pcm.tobytes())
