"""A disk that fills during a first ./play: told in one line, and the next run, once there is room, repairs it.

The build folder is a small file system of the test's own, in a mount namespace that ends with the test, so the
write that fails is a real one and the machine's disks are not touched.
"""

import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from fixture import PLAYING, differing_files, make_project

UNSHARE = [shutil.which("unshare") or "unshare", "--map-root-user", "--mount"]
ROOM = {"too little": "4m", "enough": "256m"}  # the fixture needs about 20 MB
SAID = re.compile(r"^The disk that holds .*/build is full: \./play carries on once there is room\.$")
# Both runs of ./play in one namespace, so that the second finds what the first left in the build folder.
RUNS = f"""set -u
mkdir build
mount -t tmpfs -o size={ROOM['too little']} fixture build
./play >first.log 2>&1
echo $? >first.status
mount -o remount,size={ROOM['enough']} build
./play >second.log 2>&1
echo $? >second.status
cp -r build/assets rendered
"""


class FullDiskTest(unittest.TestCase):
    def test_tells_a_full_disk_in_one_line_and_the_next_run_repairs_what_was_half_written(self):
        if subprocess.run([*UNSHARE, "true"], capture_output=True).returncode:
            self.skipTest("this machine gives no mount namespace of one's own")
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        make_project(folder)
        subprocess.run([*UNSHARE, "bash", "-c", RUNS], cwd=folder, check=True, timeout=300)

        first = (folder / "first.log").read_text()
        self.assertNotEqual((folder / "first.status").read_text(), "0\n", first)
        self.assertNotIn("Traceback", first)
        self.assertRegex(first.splitlines()[-1], SAID)

        second = (folder / "second.log").read_text()
        self.assertEqual((folder / "second.status").read_text(), "0\n", second)
        self.assertEqual(second.splitlines()[-1], PLAYING)
        self.assertEqual(differing_files(folder / "rendered", second), [])


if __name__ == "__main__":
    unittest.main()
