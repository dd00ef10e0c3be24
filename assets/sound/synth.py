"""Building blocks for synthesised effects. A curve is a signal too: a pitch, a level or a filter's centre."""

import math
import random
from itertools import accumulate, pairwise, repeat

from .mastering import RATE, peak, samples


def curve(*points):
    """Straight lines through (seconds, value) points, the first of them at 0."""
    values = []
    for (start, first), (end, last) in pairwise(points):
        count = samples(end) - samples(start)
        values += [first + (last - first) * index / count for index in range(count)]
    return values


def glide(seconds, first, last):
    """A pitch curve that moves evenly to the ear."""
    count = samples(seconds)
    return [first * (last / first) ** (index / count) for index in range(count)]


def swell(seconds, top=0.5):
    """A level that rises smoothly from nothing until the share `top` of its time, and falls back."""
    return [math.sin(angle) ** 2 for angle in curve((0, 0), (seconds * top, math.pi / 2), (seconds, math.pi))]


def decay(seconds):
    """The level of something struck: a rise of two milliseconds, then a fall of 50 dB."""
    rise = samples(0.002)
    return [level * min(1, index / rise) for index, level in enumerate(glide(seconds, 1, 0.003))]


def noise(seconds, seed=0):
    chance = random.Random(seed)
    return [chance.random() * 2 - 1 for _ in range(samples(seconds))]


def crackle(seconds, rate, seed=0):
    """About `rate` clicks a second, at random."""
    chance = random.Random(seed)
    return [chance.uniform(-1, 1) if chance.random() < rate / RATE else 0 for _ in range(samples(seconds))]


def _cycles(pitches):
    return accumulate(pitch / RATE for pitch in pitches)


def sine(pitches):
    return [math.sin(math.tau * cycle) for cycle in _cycles(pitches)]


def buzz(pitches, harmonics):
    """A sawtooth of so many harmonics: the raw sound of a throat."""
    return [
        sum(math.sin(math.tau * cycle * harmonic) / harmonic for harmonic in range(1, harmonics + 1))
        for cycle in _cycles(pitches)
    ]


def wobble(rates, depths):
    """A factor that swings about 1, for vibrato and tremolo."""
    return [1 + swing * depth for swing, depth in zip(sine(rates), _as_curve(depths))]


def _as_curve(value):
    return repeat(value) if isinstance(value, (int, float)) else value


def band(signal, centres, sharpness=1.0):
    """What lies around a frequency, or a curve of them, scaled to a peak of 1. A state-variable filter."""
    result, first, second = [], 0.0, 0.0
    for value, centre in zip(signal, _as_curve(centres)):
        tuning = math.tan(math.pi * centre / RATE)
        passed = (first + tuning * (value - second)) / (1 + tuning * (tuning + 1 / sharpness))
        first, second = 2 * passed - first, second + 2 * tuning * passed
        result.append(passed)
    return scaled(result, 1 / peak(result))


def scaled(signal, *factors):
    """The signal times each number or curve."""
    for factor in factors:
        signal = [value * by for value, by in zip(signal, _as_curve(factor))]
    return signal


def mix(*layers):
    """The sum of (start in seconds, signal, gain) layers."""
    result = [0.0] * max(samples(start) + len(signal) for start, signal, _ in layers)
    for start, signal, gain in layers:
        for index, value in enumerate(signal, samples(start)):
            result[index] += value * gain
    return result


def ping(seconds, pitch, last_pitch=None):
    """A struck tone, which may bend as it dies."""
    return scaled(sine(glide(seconds, pitch, last_pitch or pitch)), decay(seconds))


def hiss(seconds, centres, sharpness=1.0, seed=0):
    """Noise around a frequency, filtered twice so that it is soft and airy."""
    return band(band(noise(seconds, seed), centres, sharpness), centres, sharpness)


def looped(signal, count):
    """The first `count` samples of a signal, with the rest added to its start: it repeats without a seam."""
    result = signal[:count]
    for index, value in enumerate(signal[count:]):
        result[index] += value
    return result
