"""Copies of a photo into the Pictures folder, saved side by side and killed half-way, as two games or a crash
would save them."""

import concurrent.futures
import os
import random
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

SAVER = Path(os.environ["DRUVANE_BUILD"]) / "save_photos"
PATIENCE = 120  # seconds; only a failure waits this long
PHOTO_SIZE = 256 * 1024  # large enough that a save spends most of its time copying
SAVERS, EACH = 4, 150
KILLS = 150
LANES = 5  # of kills that go on side by side, each in a folder of its own
KILLED_WITHIN = 0.01  # seconds after a saver's first photo, when it is well into saving more
FOR_EVER = 100_000  # photos, many more than a saver can save before it is killed


class PhotoCopyTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.photo = folder / "Image_Save.png"
        self.photo.write_bytes(random.randbytes(PHOTO_SIZE))
        self.pictures = folder / "Pictures"

    def saver(self, folder, times, **options):
        command = [SAVER, self.photo, folder, str(times)]
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.kill)
        return process

    @staticmethod
    def photos(folder):
        return sorted(folder.glob("Princess photo *.png"))

    def spoilt(self, folder):
        whole = self.photo.read_bytes()
        return [photo.name for photo in self.photos(folder) if photo.read_bytes() != whole]

    def test_savers_side_by_side_keep_every_photo_under_a_name_of_its_own(self):
        savers = [self.saver(self.pictures, EACH, stdout=subprocess.DEVNULL) for _ in range(SAVERS)]
        self.assertEqual([saver.wait(PATIENCE) for saver in savers], [0] * SAVERS)
        names = [f"Princess photo {number:03}.png" for number in range(1, SAVERS * EACH + 1)]
        self.assertEqual(sorted(os.listdir(self.pictures)), names)
        self.assertEqual(self.spoilt(self.pictures), [])

    def test_a_save_killed_half_way_leaves_no_short_photo_and_no_heap_of_drafts(self):
        with concurrent.futures.ThreadPoolExecutor(LANES) as lanes:
            folders = [self.pictures / str(lane) for lane in range(LANES)]
            list(lanes.map(self.kill_savers_one_after_another, folders))

    def kill_savers_one_after_another(self, folder):
        """Then saves once more, which removes the draft that the last one left."""
        for _ in range(KILLS // LANES):
            saver = self.saver(folder, FOR_EVER, stdout=subprocess.PIPE)
            self.assertTrue(saver.stdout.readline(), "the saver saved nothing")
            time.sleep(random.uniform(0, KILLED_WITHIN))
            saver.kill()
            self.assertEqual(saver.wait(PATIENCE), -signal.SIGKILL)
            self.assertEqual(self.spoilt(folder), [])
            # so that the next saver's photos are numbered from the first again
            for photo in self.photos(folder):
                photo.unlink()

        saver = self.saver(folder, 1, stdout=subprocess.DEVNULL)
        self.assertEqual(saver.wait(PATIENCE), 0)
        self.assertEqual(os.listdir(folder), ["Princess photo 001.png"])
