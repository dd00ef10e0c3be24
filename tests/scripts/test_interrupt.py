"""Ctrl-C during a first ./play, as a terminal sends it: SIGINT to the whole process group, once or twice."""

import contextlib
import os
import signal
import tempfile
import time
import unittest
from pathlib import Path

from fixture import PLAYING, differing_files, make_project, play

STOPPED_WITHIN = 5  # seconds from the first press
PRESSES_APART = 0.1  # seconds: the second press comes while the build is stopping
SAID = "The build was interrupted: ./play carries on from where it stopped."
# What runs when the person presses: a picture being drawn, or a source being compiled.
MOMENTS = [("the asset build", "rsvg-convert"), ("the compile", "cc1plus")]


def session(leader):
    """The programs, by process id, that live in the session that `leader` started, zombies aside."""
    members = {}
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            text = stat.read_text()
        except OSError:
            continue  # it has just ended
        fields = text[text.rindex(")") + 2 :].split()
        if fields[0] != "Z" and int(fields[3]) == leader:
            members[int(stat.parent.name)] = text[text.index("(") + 1 : text.rindex(")")]
    return members


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.02)
    return True


def kill_what_is_left(started):
    for pid in session(started.pid):
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal.SIGKILL)
    started.wait()
    started.stdout.close()


class InterruptTest(unittest.TestCase):
    def test_stops_at_once_says_so_in_one_line_and_carries_on_to_the_same_assets(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        make_project(folder)
        for moment, program in MOMENTS:
            for presses in (1, 2):
                with self.subTest(moment=moment, presses=presses):
                    self.interrupt(folder, program, presses)
        self.kill_outright(folder)

        finished = play(folder)
        output = finished.communicate(timeout=120)[0].decode()
        self.assertEqual(finished.returncode, 0, output)
        self.assertEqual(output.splitlines()[-1], PLAYING)
        self.assertEqual(differing_files(folder / "build" / "assets", output), [])
        self.assertEqual(list((folder / "build" / "asset-cache").glob("scratch-*")), [])

    def kill_outright(self, folder):
        """As a closed terminal or an out-of-memory killer may: what the build leaves is cleared by the next."""
        started = play(folder)
        self.assertTrue(wait_for(lambda: "rsvg-convert" in session(started.pid).values(), 60))
        kill_what_is_left(started)
        self.assertNotEqual(list((folder / "build" / "asset-cache").glob("scratch-*")), [])

    def interrupt(self, folder, program, presses):
        started = play(folder)
        self.addCleanup(kill_what_is_left, started)
        ran = wait_for(lambda: program in session(started.pid).values(), 60)
        self.assertTrue(ran, f"{program} never ran")
        pressed = time.monotonic()
        for _ in range(presses):
            with contextlib.suppress(ProcessLookupError):  # the first press may have ended it all already
                os.killpg(started.pid, signal.SIGINT)
            time.sleep(PRESSES_APART)
        self.assertTrue(wait_for(lambda: not session(started.pid), STOPPED_WITHIN), session(started.pid))
        self.assertLess(time.monotonic() - pressed, STOPPED_WITHIN)
        output = started.communicate()[0].decode()
        self.assertNotIn("Traceback", output)
        self.assertEqual(output.splitlines()[-1], SAID, output)
        self.assertEqual(started.returncode, -signal.SIGINT)


if __name__ == "__main__":
    unittest.main()
