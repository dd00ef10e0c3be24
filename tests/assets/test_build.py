"""Runs the asset build on a tiny set of sources."""

import os
import pty
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from project import SOURCES

GOOD = """
from kit import *

def assets():
    yield centred_picture("dot.png", 20, 20, fill(ellipse(0, 0, 8, 8), "#ff88aa"))
    yield text_file("note.txt", "first")
"""


def source_yielding(asset):
    return f"from kit import *\n\ndef assets():\n    yield {asset}\n"


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "sources").mkdir()
        self.write("good.py", GOOD)

    def write(self, name, content):
        (self.folder / "sources" / name).write_text(content)

    def build(self, *prefixes, into="build", stdout=subprocess.PIPE):
        folders = ["--sources", self.folder / "sources", "--output", self.folder / into / "assets"]
        # Python's bytecode cache would miss an edit made within the same second.
        environment = os.environ | {"PYTHONDONTWRITEBYTECODE": "1"}
        command = [sys.executable, SOURCES / "build.py", *prefixes, *folders]
        return subprocess.run(command, stdout=stdout, stderr=subprocess.PIPE, text=True, env=environment)

    def shown_on_a_terminal(self, into):
        """What a build prints when its output is a terminal, as the terminal receives it."""
        screen, terminal = pty.openpty()
        self.assertEqual(self.build(into=into, stdout=terminal).returncode, 0)
        os.close(terminal)
        shown = b""
        try:
            while chunk := os.read(screen, 4096):
                shown += chunk
        except OSError:  # the end of a terminal whose other side has closed reads as an error
            pass
        os.close(screen)
        return shown.decode()

    def built(self, into="build"):
        return {file.name: file.read_bytes() for file in (self.folder / into / "assets").iterdir()}

    def test_only_what_changed_is_rendered_again(self):
        self.assertIn("2 files, 2 rendered", self.build().stdout)
        self.assertIn("2 files, 0 rendered", self.build().stdout)
        self.write("good.py", GOOD.replace("first", "second"))
        self.assertIn("2 files, 1 rendered", self.build().stdout)
        self.assertEqual(self.built()["note.txt"], b"second")

    def test_a_changed_input_file_is_noticed(self):
        self.write("copy.py", source_yielding('copied("copy.txt", __file__ + ".txt")'))
        for content in ("old", "new"):
            self.write("copy.py.txt", content)
            self.build()
            self.assertEqual(self.built()["copy.txt"], content.encode())

    def test_two_clean_builds_give_the_same_bytes(self):
        self.build(into="one")
        self.build(into="two")
        self.assertTrue(self.built("one")["dot.png"].startswith(b"\x89PNG"))
        self.assertEqual(self.built("one"), self.built("two"))

    def test_on_a_terminal_the_count_is_redrawn_in_place_and_the_summary_stays(self):
        shown = self.shown_on_a_terminal(into="terminal")
        self.assertIn("\rassets: 2 of 2 files done", shown)
        # Each count returns to the start of the line and clears what is left of it; only the summary ends one.
        self.assertRegex(shown, r"\A(\rassets: [^\r\n]+\x1b\[K)+\r\x1b\[Kassets: 2 files, 2 rendered\r\n\Z")
        self.build(into="log")
        self.assertEqual(self.built("terminal"), self.built("log"))

    def test_a_file_no_longer_made_goes_in_a_whole_build_only(self):
        self.build()
        self.write("good.py", GOOD.replace("note.txt", "memo.txt"))
        self.build("good")
        self.assertCountEqual(self.built(), ["dot.png", "note.txt", "memo.txt"])
        self.build()
        self.assertCountEqual(self.built(), ["dot.png", "memo.txt"])

    def test_a_broken_source_stops_the_build_with_its_name(self):
        for fault, asset in {
            "bad syntax": "(",
            "an error while listing": "1 / 0",
            "a tool that fails": 'Asset("bad.png", render_svg, ("<svg",))',
            "a name that is taken": 'text_file("note.txt", "again")',
        }.items():
            with self.subTest(fault):
                self.write("faulty.py", source_yielding(asset))
                result = self.build()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, r"broken asset source .*faulty\.py")
                self.assertEqual(self.built(), {})
