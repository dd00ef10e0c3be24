"""Checks the built text table: that it is complete, and that Pango can set every text where it is shown."""

import json
import plistlib
import tempfile
import unicodedata
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from project import BUILT

from kit.asset import run_tool
from text.table import CODES

STORIES = [f"Story_{phase}" for phase in (1, 2, 3, 4, 5, 6, 7, 9)]
RESULTS = ["Play Again?", "Congratulation!", "Thanks! - 2"]
IN_ENGLISH = {0, 12, 13, 39}
PANGO_SCALE = 1024


def laid_out(text, font, width, language):
    """Pango's report on the text, wrapped to `width` pixels."""
    with tempfile.NamedTemporaryFile() as report:
        run_tool(
            *("pango-view", "-q", "--pixels", "--wrap=word-char", f"--width={width}", f"--font={font}"),
            *(f"--language={language}", f"--text={text}", f"--serialize-to={report.name}"),
        )
        return json.loads(Path(report.name).read_bytes())["output"]


class TextTableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.table = plistlib.loads((BUILT / "MultiLanguage.plist").read_bytes())

    def test_every_key_is_translated_into_every_language(self):
        self.assertCountEqual(self.table, STORIES + RESULTS)
        for key, texts in self.table.items():
            with self.subTest(key):
                self.assertEqual(len(texts), 55)
                self.assertTrue(all(texts))
                self.assertEqual({index for index, text in enumerate(texts) if text == texts[13]}, IN_ENGLISH)

    def test_languages_stand_at_the_games_indices(self):
        scripts = {
            2: "ARABIC",
            11: "GREEK",
            21: "DEVANAGARI",
            29: "HANGUL",
            41: "CYRILLIC",
            49: "THAI",
            54: "CJK",
        }
        for index, script in scripts.items():
            self.assertIn(script, unicodedata.name(self.table["Story_9"][index][0]))

    def test_every_text_fits_its_box_with_no_missing_glyph(self):
        family = run_tool("fc-scan", "--format=%{family[0]} %{style[0]}", BUILT / "aparajb_0.ttf").decode()
        english, other = (f"{family} 28px", 420, 110), ("Noto Sans Bold 22px", 490, 120)

        def fault(key, index):
            font, width, height = english if CODES[index] == "en" else other
            layout = laid_out(self.table[key][index], font, width, CODES[index])
            if layout["unknown-glyphs"] or layout["height"] > height * PANGO_SCALE:
                return key, CODES[index], layout["unknown-glyphs"], layout["height"] / PANGO_SCALE

        with ThreadPoolExecutor() as pool:
            checks = [pool.submit(fault, key, index) for key in self.table for index in range(len(CODES))]
        self.assertEqual([check.result() for check in checks if check.result()], [])
