"""Installs a missing package as a user who is not root: where sudo refuses, and where there is no sudo."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PACKAGE = "druvane-no-such-package"
# Both log their calls. sudo answers as it does a user who may not install; apt-get must not run at all,
# and is there only so that the machine looks like Debian.
SUDO = """#!/bin/sh
echo "sudo $*" >>"$CALLS"
echo "[sudo] password for you: " >&2
echo "you are not in the sudoers file." >&2
exit 1
"""
APT_GET = """#!/bin/sh
echo "apt-get $*" >>"$CALLS"
exit 1
"""
CALL = "set -euo pipefail; source scripts/prepare.sh; install_missing fixture"  # as ./play does
# Run as root, the test drops to a user with no rights.
AS_NOBODY = [shutil.which("setpriv"), "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


class InstallMissingTest(unittest.TestCase):
    def install_missing(self, tools):
        """Runs install_missing on one missing package with these stand-in tools; returns their calls too."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "bin").mkdir()
        (folder / "scripts").mkdir()
        shutil.copy(ROOT / "scripts" / "prepare.sh", folder / "scripts")
        (folder / "scripts" / "packages-fixture.txt").write_text(f"# a name that no machine has\n{PACKAGE}\n")
        for tool in ("bash", "dpkg-query", "grep"):
            (folder / "bin" / tool).symlink_to(shutil.which(tool))
        for name, script in tools.items():
            (folder / "bin" / name).write_text(script)
            (folder / "bin" / name).chmod(0o755)
        calls = folder / "calls"
        calls.write_text("")
        calls.chmod(0o666)  # the user nobody runs it all, and writes the calls
        folder.chmod(0o755)

        command = [shutil.which("bash"), "-c", CALL]
        if os.geteuid() == 0:
            command = AS_NOBODY + command
        environment = {"PATH": str(folder / "bin"), "CALLS": str(calls)}
        result = subprocess.run(command, cwd=folder, env=environment, capture_output=True, text=True)
        return result, calls.read_text().splitlines()

    def test_the_user_learns_why_and_is_left_with_the_command_for_an_administrator(self):
        for case, tools, sudo_says in [
            (
                "sudo refuses",
                {"apt-get": APT_GET, "sudo": SUDO},
                ["[sudo] password for you: ", "you are not in the sudoers file."],
            ),
            ("there is no sudo", {"apt-get": APT_GET}, []),
        ]:
            with self.subTest(case):
                result, calls = self.install_missing(tools)
                self.assertNotEqual(result.returncode, 0)
                self.assertEqual(result.stdout, "")
                said = result.stderr.splitlines()
                self.assertRegex(said[0], f"needs administrator rights.*{PACKAGE}")
                self.assertEqual(said[1:-2], sudo_says)
                self.assertRegex(said[-1], f"^apt-get install .*{PACKAGE}$")
                # At most one password prompt, for a command that both updates and installs.
                self.assertEqual(len(calls), 1 if "sudo" in tools else 0)
                for call in calls:
                    self.assertRegex(call, f"^sudo .*apt-get update.*apt-get install .*{PACKAGE}$")


if __name__ == "__main__":
    unittest.main()
