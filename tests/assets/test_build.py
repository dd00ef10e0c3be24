"""Runs the asset build on a tiny set of sources."""

import os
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

    def build(self, *prefixes, into="build"):
        folders = ["--sources", self.folder / "sources", "--output", self.folder / into / "assets"]
        # Python's bytecode cache would miss an edit made within the same second.
        environment = os.environ | {"PYTHONDONTWRITEBYTECODE": "1"}
        command = [sys.executable, SOURCES / "build.py", *prefixes, *folders]
        return subprocess.run(command, capture_output=True, text=True, env=environment)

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
