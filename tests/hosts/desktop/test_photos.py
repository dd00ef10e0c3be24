"""Copies of a photo into the Pictures folder, saved side by side and killed half-way, as two games or a crash
would save them."""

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
KILLED_WITHIN = 0.01  # seconds after a saver's first photo, when it is well into saving more
FOR_EVER = 100_000  # photos, many more than a saver can save before it is killed


class PhotoCopyTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.photo = folder / "Image_Save.png"
        self.photo.write_bytes(random.randbytes(PHOTO_SIZE))
        self.pictures = folder / "Pictures"

    def saver(self, times, **options):
        command = [SAVER, self.photo, self.pictures, str(times)]
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.kill)
        return process

    def photos(self):
        return sorted(self.pictures.glob("Princess photo *.png"))

    def spoilt(self):
        whole = self.photo.read_bytes()
        return [photo.name for photo in self.photos() if photo.read_bytes() != whole]

    def test_savers_side_by_side_keep_every_photo_under_a_name_of_its_own(self):
        savers = [self.saver(EACH, stdout=subprocess.DEVNULL) for _ in range(SAVERS)]
        self.assertEqual([saver.wait(PATIENCE) for saver in savers], [0] * SAVERS)
        names = [f"Princess photo {number:03}.png" for number in range(1, SAVERS * EACH + 1)]
        self.assertEqual(sorted(os.listdir(self.pictures)), names)
        self.assertEqual(self.spoilt(), [])

    def test_a_save_killed_half_way_leaves_no_short_photo_and_no_heap_of_drafts(self):
        for _ in range(KILLS):
            saver = self.saver(FOR_EVER, stdout=subprocess.PIPE)
            self.assertTrue(saver.stdout.readline(), "the saver saved nothing")
            time.sleep(random.uniform(0, KILLED_WITHIN))
            saver.kill()
            self.assertEqual(saver.wait(PATIENCE), -signal.SIGKILL)
            self.assertEqual(self.spoilt(), [])
            for photo in self.photos():  # so that the next saver's photos are numbered from the first again
                photo.unlink()

        saver = self.saver(1, stdout=subprocess.DEVNULL)
        self.assertEqual(saver.wait(PATIENCE), 0)
        self.assertEqual(os.listdir(self.pictures), ["Princess photo 001.png"])
