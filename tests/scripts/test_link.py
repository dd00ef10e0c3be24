"""./play and ./test started through links, as from a folder of a user's own commands, and from any folder."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# Stands in for what the commands build and run, and tells where it was asked to.
PREPARE = """# shellcheck shell=bash
install_missing() { echo "install_missing $* in $PWD"; }
build() { echo "build $* in $PWD"; }
run_tests() { echo "run_tests $* in $PWD"; }
"""
GAME = '#!/bin/sh\necho "druvane $* in $PWD"\n'


class LinkTest(unittest.TestCase):
    def test_each_command_works_in_its_project_whatever_the_link_and_the_current_folder(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        project, commands, elsewhere = folder / "the game's folder", folder / "bin", folder / "elsewhere"
        for made in (project / "scripts", project / "build", commands, elsewhere):
            made.mkdir(parents=True)
        for command in ("play", "test"):
            shutil.copy2(ROOT / command, project)
            (commands / command).symlink_to(project / command)
        (commands / "druvane").symlink_to("play")  # a link to a link, relative to its folder
        (project / "scripts" / "prepare.sh").write_text(PREPARE)
        (project / "build" / "druvane").write_text(GAME)
        (project / "build" / "druvane").chmod(0o755)
        path = {**os.environ, "PATH": f"{commands}:{os.environ['PATH']}"}

        at = f"in {project}"
        played = [f"install_missing play {at}", f"build play {at}", f"druvane --verbose {at}"]
        tested = [f"install_missing play test {at}", f"build test {at}", f"run_tests test -R Phase6 {at}"]
        for started, arguments, environment, said in [
            (commands / "play", ["--verbose"], None, played),
            (commands / "druvane", ["--verbose"], None, played),
            ("play", ["--verbose"], path, played),  # found on the PATH
            (commands / "test", ["-R", "Phase6"], None, tested),
        ]:
            with self.subTest(started=str(started)):
                result = subprocess.run(
                    [started, *arguments], cwd=elsewhere, env=environment, capture_output=True, text=True
                )
                self.assertEqual(result.stderr, "")
                self.assertEqual(result.stdout.splitlines(), said)


if __name__ == "__main__":
    unittest.main()
