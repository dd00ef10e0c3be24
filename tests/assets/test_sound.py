"""Checks the built sounds as a decoder gives them back."""

import math
import os
import tempfile
import unittest
import wave
from array import array
from functools import cache
from pathlib import Path
from typing import NamedTuple
from unittest import mock

from project import BUILT

from kit.asset import run_tool
from sound import effects, music, score, speech, voices

FULL_SCALE = 32768


class Decoded(NamedTuple):
    rate: int
    channels: int
    samples: array

    @property
    def seconds(self):
        return len(self.samples) / self.channels / self.rate

    @property
    def peak(self):
        return max(max(self.samples), -min(self.samples)) / FULL_SCALE


@cache
def decoded(file):
    with tempfile.NamedTemporaryFile(suffix=".wav") as output:
        run_tool("lame", "--quiet", "--decode", BUILT / file, output.name)
        with wave.open(output.name) as sound:
            samples = array("h", sound.readframes(sound.getnframes()))
            return Decoded(sound.getframerate(), sound.getnchannels(), samples)


def decibels(samples):
    return 20 * math.log10(max(1, math.hypot(*samples) / math.sqrt(len(samples))) / FULL_SCALE)


class SoundTest(unittest.TestCase):
    def test_voices_and_effects_are_audible_unclipped_and_over_in_time(self):
        for row in [*voices.lines(), *effects.EFFECTS.values()]:
            with self.subTest(row.file):
                sound = decoded(row.file)
                self.assertEqual((sound.rate, sound.channels), (44100, 1))
                self.assertGreater(decibels(sound.samples), -40)
                self.assertLess(sound.peak, 0.75)
                self.assertLessEqual(sound.seconds, row.longest)

    def test_voices_are_evenly_loud(self):
        levels = [decibels(decoded(line.file).samples) for line in voices.lines()]
        self.assertLess(max(levels) - min(levels), 4)

    def test_sounds_that_start_together_do_not_clip_over_the_music(self):
        for files in [
            ("3,2,1,GO.mp3", "Three,Two,One Go.mp3"),
            ("fruit cut.mp3", "fruit cut.mp3"),
            ("Jar Lid Close 1.mp3", "Jar Lid Close 1.mp3"),
        ]:
            with self.subTest(files):
                together = zip(*(decoded(file).samples for file in files))
                peak = max(abs(sum(values)) for values in together) / FULL_SCALE
                self.assertLess(peak + decoded("level screen.mp3").peak, 1)

    def test_music_is_audible_throughout_and_loops_on_the_beat_without_a_click(self):
        for track in music.TRACKS:
            with self.subTest(track.file):
                sound = decoded(track.file)
                self.assertEqual((sound.rate, sound.channels), (44100, 2))
                self.assertLess(sound.peak, 0.75)
                _, beats = music.arranged(track)
                self.assertAlmostEqual(sound.seconds, beats * 60 / track.tempo, places=4)
                bar = round(len(sound.samples) / beats * track.beats_a_bar)
                bars = [sound.samples[at : at + bar : 9] for at in range(0, len(sound.samples), bar)]
                self.assertGreater(min(map(decibels, bars)), -45)
                for first, last in zip(sound.samples[:2], sound.samples[-2:]):
                    self.assertLess(abs(first - last) / FULL_SCALE, 0.002)

    def test_a_line_too_long_for_its_time_is_refused(self):
        line = voices.Line("long.mp3", "This takes far more than a second to say.", speech.NARRATOR, 1.0)
        with tempfile.TemporaryDirectory() as scratch, self.assertRaisesRegex(ValueError, "cannot be said"):
            voices.render_line(Path(scratch, line.file), line)

    def test_a_bar_with_a_beat_missing_is_refused(self):
        with self.assertRaisesRegex(ValueError, "E5 F5"):
            score.tune("C5:2 D5 | E5 F5 | G5:3", beats_a_bar=3)

    def test_rendering_again_gives_the_same_bytes_with_no_synth_program_to_call(self):
        one_of_each_kind = {"Wow.mp3", "Sparkle 1.mp3", "fruit cut.mp3"}
        again = [asset for asset in [*voices.assets(), *effects.assets()] if asset.name in one_of_each_kind]
        self.assertEqual(len(again), len(one_of_each_kind))
        # The music is played by the synth's library. Its program is not installed with the game, and a copy that
        # happens to be on the machine must not be needed.
        trap = Path(self.enterContext(tempfile.TemporaryDirectory()), "fluidsynth")
        trap.write_text("#!/bin/sh\nexit 1\n")
        trap.chmod(0o755)
        self.enterContext(mock.patch.dict(os.environ, PATH=f"{trap.parent}{os.pathsep}{os.environ['PATH']}"))
        for asset in again:
            with self.subTest(asset.name), tempfile.TemporaryDirectory() as scratch:
                fresh = Path(scratch, asset.name)
                asset.render(fresh, *asset.arguments)
                self.assertTrue(fresh.read_bytes() == (BUILT / asset.name).read_bytes())
