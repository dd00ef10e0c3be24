"""Runs the real program: in a real window under Xvfb, and where it cannot start."""

import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["DRUVANE_BUILD"])
ASSETS = Path(os.environ["DRUVANE_ASSETS"])
PATIENCE = 300  # seconds; only a failure waits this long
PLAY = (675, 511)  # in design units
GRID = [(across / 20, down / 20) for across in range(1, 20) for down in range(1, 20)]


def samples(pixel, left, top, width, height):
    return [pixel(int(left + across * width), int(top + down * height)) for across, down in GRID]


def alike(seen, wanted):
    """Allows for what moves, and for the window's smaller size."""
    close = [all(abs(a - b) < 20 for a, b in zip(one, other)) for one, other in zip(seen, wanted)]
    return sum(close) > len(close) / 3  # different screens agree in one sample out of twenty


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.program = shutil.copy(BUILD / "druvane", self.folder)
        outside = ("DISPLAY", "WAYLAND_", "XDG_", "SDL_", "LC_")
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith(outside)}
        self.environment |= {"HOME": str(self.folder), "LANG": "C.UTF-8", "SDL_AUDIODRIVER": "dummy"}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process


class CannotStartTest(ProgramTest):
    def expect_refusal(self, reason):
        game = self.start(self.program, stderr=subprocess.PIPE)
        _, complaint = game.communicate(timeout=PATIENCE)
        self.assertRegex(complaint, rf"\ACannot start the game: .*{reason}.*\n\Z")
        self.assertEqual(game.returncode, 1)

    def test_no_display(self):
        (self.folder / "assets").symlink_to(ASSETS)
        self.environment["DISPLAY"] = "/no/such/display"
        self.expect_refusal("no display")

    def test_no_gl(self):
        (self.folder / "assets").symlink_to(ASSETS)
        self.environment["SDL_VIDEODRIVER"] = "dummy"
        self.expect_refusal("OpenGL")

    def test_no_asset_folder(self):
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        self.expect_refusal(f"no asset folder at {self.folder}/assets")


class WindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        (self.folder / "assets").symlink_to(ASSETS)
        options = "-displayfd 1 -screen 0 900x600x24 -nolisten tcp -noreset -fbdir".split()
        server = self.start("Xvfb", *options, self.folder, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.log = self.folder / "log"
        self.game = self.start(self.program, "--verbose", stderr=self.enterContext(self.log.open("w")))

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.run(command, env=self.environment, capture_output=True, text=True).stdout

    def until(self, what, condition):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            if self.game.poll() is not None:
                self.fail(f"the game ended: {self.log.read_text()}")
            self.assertLess(time.monotonic(), deadline, f"gave up waiting for {what}")
            time.sleep(0.2)
        return result

    def replayed(self, script):
        """Samples of the screen that the replay tool shows after the script."""
        shot = self.folder / "shot.png"
        commands = f"{script}\nshot {shot}\n".encode()
        subprocess.run([BUILD / "replay"], input=commands, stdout=subprocess.DEVNULL, check=True)
        rgb = subprocess.check_output(["pngtopnm", shot])[-600 * 1000 * 3 :]
        return samples(lambda x, y: struct.unpack_from("3B", rgb, 3 * (600 * y + x)), 0, 0, 600, 1000)

    def shows(self, picture, frame):
        dump = (self.folder / "Xvfb_screen0").read_bytes()  # XWD: a header, a colour table, then the pixels
        header = struct.unpack_from(">20I", dump)
        start, row = header[0] + 12 * header[19], header[12]
        return alike(
            samples(lambda x, y: struct.unpack_from("3B", dump, start + row * y + 4 * x)[::-1], *frame),
            picture,
        )

    def test_play_opens_the_map_and_escape_goes_back_in_a_window_of_any_shape(self):
        home, the_map = self.replayed("wait 6"), self.replayed("map")
        self.assertFalse(alike(home, the_map))

        window = self.until(
            "the window", lambda: self.xdotool("search", "--onlyvisible", "--name", "Zirvel")
        ).strip()
        place = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        frame = [int(place[name]) for name in ("X", "Y", "WIDTH", "HEIGHT")]
        self.assertLess(frame[3], 600)
        self.assertAlmostEqual(frame[2] / frame[3], 3 / 5, places=2)
        self.until("the home screen", lambda: self.shows(home, frame))

        self.xdotool("windowmove", window, 0, 0, "windowsize", window, 900, 500, "windowfocus", window)
        frame = [300, 0, 300, 500]
        self.until("the home screen between margins", lambda: self.shows(home, frame))

        def clicking_play_builds_the_map():
            self.xdotool("mousemove", 300 + PLAY[0] * 300 // 768, 500 - PLAY[1] * 500 // 1024, "click", 1)
            return "LevelScreen" in self.log.read_text()

        def escape_leads_home():
            self.xdotool("key", "Escape")
            return self.shows(home, frame)

        self.until("Play to answer", clicking_play_builds_the_map)
        self.until("the map", lambda: self.shows(the_map, frame))
        self.until("Escape to lead home", escape_leads_home)

        self.game.terminate()  # which arrives as a request to close the window
        self.assertEqual(self.game.wait(PATIENCE), 0, self.log.read_text())
        self.assertNotIn("error:", self.log.read_text())
        self.assertTrue((self.folder / ".local/share/druvane/settings.json").exists())
