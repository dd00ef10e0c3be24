"""Holds the replay tool to the interface that outside scripts depend on."""

import json
import os
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

REPLAY = Path(os.environ["DRUVANE_BUILD"], "replay")
FIELDS = {
    "scene": {"name"},
    "sound": {"name"},
    "music": {"name"},
    "host": {"name"},
    "error": {"text"},
    "value": {"name", "value"},
    "node": {"name", "box", "opacity"},
    "ok": set(),
}
OPTIONAL_FIELDS = {"host": {"arg"}, "node": {"text"}}
TO_THE_STORY = "wait 6\ntap 675 511\nwait 3\n"


def run(script, *options):
    return subprocess.run([REPLAY, *options], input=script, capture_output=True, text=True)


def of_kind(events, kind, field="name"):
    return [event[field] for event in events if event["event"] == kind and field in event]


class ReplayTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def events(self, script, *options):
        """What the script prints, each line checked for its shape."""
        result = run(script, *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        events = [json.loads(line) for line in result.stdout.splitlines()]
        for event in events:
            kind = event["event"]
            self.assertEqual(event.keys() - OPTIONAL_FIELDS.get(kind, set()), {"t", "event"} | FIELDS[kind])
        times = [event["t"] for event in events]
        self.assertEqual(times, sorted(times))
        return events

    def test_what_happens_is_reported(self):
        events = self.events(TO_THE_STORY + "get RunningPhase\nget isStatingScreen\nnodes")
        scenes = ["SplashActivity", "MainScreen", "RoundFadeTransition", "LevelScreen"]
        self.assertEqual(of_kind(events, "scene"), scenes)
        self.assertIn("main screen.mp3", of_kind(events, "music"))
        self.assertIn("Zirvel Princess Plendo Druvane.mp3", of_kind(events, "sound"))
        self.assertIn({"t": 0, "event": "host", "name": "call_multilang", "arg": "13"}, events)
        self.assertIn({"t": 0, "event": "host", "name": "hideMore"}, events)
        self.assertEqual(json.dumps(of_kind(events, "value", "value")), "[9, 1]")
        self.assertEqual(of_kind(events, "error", "text"), [])

        shown = of_kind(events, "node")
        self.assertLess(shown.index("LevelScreen_No1.png"), shown.index("Story_Close.png"))
        self.assertEqual(len(of_kind(events, "node", "text")), 1)

    def test_each_command_takes_its_frames_and_ends_with_ok(self):
        frames = {
            "wait 0.5": 30,
            "down 1 2": 1,
            "move 3.5 4": 1,
            "up 3 4": 1,
            "tap 1 2": 2,
            "back": 1,
            "pause": 1,
            "resume": 1,
            "native ScaleMyView 89": 1,
            "native saveShareCallback": 1,
            "get ScalePixels": 0,
            "nodes": 0,
        }
        events = self.events("\n".join(frames))
        ends = of_kind(events, "ok", "t")
        self.assertEqual(
            [round(60 * (end - start)) for start, end in zip(ends, ends[1:])], [*frames.values()]
        )
        self.assertEqual(of_kind(events, "value", "value"), [90])

    def test_a_program_can_drive_it_through_pipes(self):
        with subprocess.Popen([REPLAY], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as replay:

            def answer():
                while (event := json.loads(replay.stdout.readline()))["event"] != "ok":
                    yield event

            def send(command):
                print(command, file=replay.stdin, flush=True)
                return list(answer())

            self.assertEqual(of_kind(answer(), "scene"), ["SplashActivity"])
            send("wait 6")
            play = next(node for node in send("nodes") if node["name"] == "MN_playBtn.png")
            left, bottom, right, top = play["box"]
            self.assertEqual(play["opacity"], 255)
            send(f"tap {(left + right) / 2} {(bottom + top) / 2}")
            self.assertIn("LevelScreen", of_kind(send("wait 3"), "scene"))
        self.assertEqual(replay.returncode, 0)

    def test_a_shot_is_a_png_of_the_screen_and_a_failed_one_is_an_error(self):
        events = self.events(f"shot {self.folder}/a shot.png\nshot {self.folder}/nowhere/b.png")
        png = (self.folder / "a shot.png").read_bytes()
        self.assertEqual(struct.unpack_from(">x3s12xII", png), (b"PNG", 600, 1000))
        (error,) = of_kind(events, "error", "text")
        self.assertIn("nowhere/b.png", error)

    def test_the_seed_alone_decides_what_happens(self):
        script = "map\nwait 20\nnodes"
        first = self.events(script, "--seed", "5")
        self.assertEqual(self.events(script, "--seed", "5"), first)
        self.assertNotEqual(self.events(script, "--seed", "6"), first)
        self.assertEqual(self.events("wait 1\nnodes", "--draw"), self.events("wait 1\nnodes"))

    def test_the_language_and_the_folders_can_be_chosen(self):
        events = self.events(
            "get LanguageID\nwait 6\ntapon UI_share.png", "--lang", "fr", "--data", self.folder
        )
        self.assertEqual(of_kind(events, "value", "value"), [19])
        self.assertCountEqual(os.listdir(self.folder), ["Image_Save.png", "settings.json"])
        self.assertRegex(
            str(of_kind(self.events("", "--assets", self.folder), "error", "text")), "Splash.png"
        )

        missing = run("", "--assets", self.folder / "nowhere")
        self.assertEqual((missing.returncode, missing.stdout), (1, ""))

    def test_a_malformed_command_ends_the_run_with_its_line_number(self):
        for command in [
            "jump",
            "tap 1",
            "tap 1 x",
            "wait -1",
            "back 2",
            "get Nothing",
            "native nothing",
            "shot",
        ]:
            with self.subTest(command):
                result = run(f"wait 0\n\n{command}\nwait 0\n")
                self.assertEqual(result.returncode, 2)
                self.assertRegex(result.stderr, r"\Aline 3: .*\n\Z")
                self.assertEqual(result.stdout.count('"ok"'), 2)

    def test_a_malformed_option_is_refused(self):
        for options in [["--fast"], ["--seed"], ["--seed", "x"]]:
            with self.subTest(options):
                result = run("", *options)
                self.assertEqual((result.returncode, result.stdout), (2, ""))
