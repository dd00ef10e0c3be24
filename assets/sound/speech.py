"""Speaks a text. Festival turns the words into phoneme labels, and hts_engine voices them.

The two steps are separate because only hts_engine can set pitch and timbre apart from each other, which is
how one recorded voice becomes a narrator, a girl and three princes.
"""

import tempfile
from array import array
from dataclasses import dataclass
from pathlib import Path

from kit.asset import run_tool

from .mastering import filtered, trimmed

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
MODEL_FRAME = 160  # samples in one frame of the model
FRAMES_A_SECOND = 200

# Words that the dictionary lacks, as syllables with their stress.
PRONUNCIATIONS = {
    "zirvel": [("z er", 1), ("v ax l", 0)],
    "plendo": [("p l eh n", 1), ("d ow", 0)],
    "druvane": [("d r uw", 0), ("v ey n", 1)],
    "perfume": [("p er", 1), ("f y uw m", 0)],
}

# Takes out rumble, brings the consonants forward for a phone's speaker, and evens out the syllables.
POLISH = (
    "rate -h 44100 highpass 80 equalizer 3200 1q 4 " "compand 0.004,0.08 6:-70,-70,-32,-32,0,-14 0 -90 0.004"
).split()


@dataclass(frozen=True)
class Speaker:
    semitones: float  # pitch, from the recorded voice's
    timbre: float  # above 1 a smaller throat, below 1 a larger one
    liveliness: float  # how far the intonation swings
    pace: float


NARRATOR = Speaker(semitones=1, timbre=1.0, liveliness=2.8, pace=0.84)
EMMA = Speaker(semitones=5, timbre=1.07, liveliness=3.4, pace=0.84)
ALEX = Speaker(semitones=-5, timbre=0.89, liveliness=2.8, pace=0.82)
JOHN = Speaker(semitones=-8, timbre=0.84, liveliness=2.4, pace=0.78)
WILLIAM = Speaker(semitones=-3, timbre=0.92, liveliness=3.2, pace=0.82)


def _lexicon_entry(word, syllables):
    spelt = " ".join(f"(({phones}) {stress})" for phones, stress in syllables)
    return f'(lex.add.entry \'("{word}" nil ({spelt})))'


def phoneme_labels(words):
    script = [
        "(voice_cmu_us_slt_arctic_hts)",
        *(_lexicon_entry(*entry) for entry in PRONUNCIATIONS.items()),
        "(Parameter.set 'Synth_Method (lambda (utterance) utterance))",
        f'(format t "%s" (hts_dump_feats_string (SynthText "{words}") hts_feats_list))',
    ]
    lines = run_tool("festival", "--heap", 1_000_000, "--batch", *script).decode().splitlines()
    return "".join(line.split()[-1] + "\n" for line in lines)


def voiced(labels, speaker, haste=1.0):
    # Running the model at another sample rate moves the formants and leaves pitch and pace alone.
    frame = round(MODEL_FRAME * speaker.timbre)
    rate = frame * FRAMES_A_SECOND
    with tempfile.TemporaryDirectory() as scratch:
        script, raw = Path(scratch, "labels"), Path(scratch, "speech")
        script.write_text(labels)
        run_tool(
            *("hts_engine", "-m", MODEL, "-s", rate, "-p", frame, "-r", speaker.pace * haste, "-g", -9),
            *("-fm", speaker.semitones, "-jf", speaker.liveliness, "-or", raw, script),
        )
        speech = [value / 32768 for value in array("h", raw.read_bytes())]
    return trimmed(filtered(speech, POLISH, rate))


def spoken(words, speaker):
    return voiced(phoneme_labels(words), speaker)
