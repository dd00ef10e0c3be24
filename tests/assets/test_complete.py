"""Checks that every file the game can ask for is built, whichever items are chosen."""

import json
import plistlib
import re
import unittest
from pathlib import Path

from project import BUILT

GAME = Path(__file__).resolve().parents[2] / "Classes"
WRITTEN_BY_THE_GAME = {"Image_Save.png"}

# The names that the game puts together. Braces hold alternatives and ranges, as in a shell.
FAMILIES = """
    Language_{0..10}.png
    LevelScreen_{No,level}{1..8}.png
    Starting_Story_Back{1..7,9}.png
    Story {1..7,9}.mp3
    {congrates_bg,playagain_play-again}{0,1}.png

    Phase1_Tool{1..6}.png
    Phase1_HintImg{1..5}.png
    {PerfumeBottle_Liquid_,PerfumeBottle_Liquid_Less,PerfumePopup_UppperAddBottle,Ladel_Liquid_}{1..8}.png
    Eye_Ball_{l,r}.png

    StartScreen_{1..4}.png
    Phase2_Music_Note{1..6}.png
    music{1..15}.mp3
    p3_MainFruit{1..13}.png
    p3_Fruit{1..12}_{L,R}{,1,2}.png
    Fruit_particle{1..12}.png
    p4_Box_{1..6}.png
    p4_Box1_{Item,RedItem}{1..5}.png
    p4_Box{2,4,5}_{Item,RedItem}{1..6}.png
    p4_Box{3,6}_{Item,RedItem}{1..10}.png

    Dressup_MainPanelItem{1..6}.png
    Dressup_{Thumd,Use}_Dress{1..15}.png
    Dressup_{Thumb,Use}_Crown{1..10}.png
    Dressup_{Thumd,Use}_Glove{1..10}.png
    Dressup_Thumb_Shoes{1..12}.png
    Dressup_{Thumb,Use}_{Earring,Neckless}{1..20}.png

    p6_{Panel_Item,ToolHint}{1..5}.png
    p6_Use_Item{1,3,5}.png
    p6_Jigsaw_{Panel,Use}{1..8}.png
    p6_Panel_Tyre{1..8}.png
    p6_{Down,Up}Tyre{0..8,10}.png
    p6_{Panel,Use}_Fruit{1..9}.png
    p6_UseCut_Fruit{1..9}_.png
    p6_horseDirt{1..4}.png

    charecter_selection_char{1..3}.png
    {Alex,John,William}.mp3
    CH_{1..3}_Eb.png
    Phase7_{Body_CH_,Face_CH_,Lips_CH_,Eyeball_Ch_,EyebrowCH_}{1..3}.png
    Phase7_char{1..3}{Normal,Happy,Sad}_Eye_Brow.png
    Phase7_{Normal,Happy,Sad}_Lips.png
    Phase7_Btn{1..5}.png
    Phase7_{Shirt,Pent,Shoes,Crown}{,Thumb}{1..10}.png
    Phase7_Cloth{Back,Up,Thumb}{1..10}.png
"""


def expand(family):
    braces = re.search(r"\{(.*?)\}", family)
    if not braces:
        yield family
        return
    for choice in braces[1].split(","):
        first, dots, last = choice.partition("..")
        for part in range(int(first), int(last) + 1) if dots else [choice]:
            yield from expand(f"{family[:braces.start()]}{part}{family[braces.end():]}")


def names_in_the_code():
    for source in GAME.rglob("*.[ch]*"):
        yield from re.findall(r'"([^"\n]+\.(?:png|jpg|mp3|plist|ttf|json|atlas))"', source.read_text())


class CompleteTest(unittest.TestCase):
    def setUp(self):
        self.members = {name for family in FAMILIES.split("\n") if family for name in expand(family.strip())}
        self.in_code = set(names_in_the_code()) - WRITTEN_BY_THE_GAME

    def assert_built(self, names):
        self.assertTrue(names)
        self.assertEqual([name for name in sorted(names) if not (BUILT / name).is_file()], [])

    def test_every_name_in_the_code_is_built(self):
        self.assert_built({name for name in self.in_code if "%" not in name} | self.members)

    def test_every_pattern_in_the_code_has_a_family(self):
        for pattern in (name for name in self.in_code if "%" in name):
            shape = re.compile(re.sub("%[sc]", ".+", re.escape(pattern)).replace("%d", r"\d+"))
            self.assertTrue(any(map(shape.fullmatch, self.members)), pattern)

    def test_every_picture_that_an_asset_names_is_built(self):
        atlases = (json.loads(file.read_text()) for file in BUILT.glob("*.atlas"))
        self.assert_built({page["file"] for atlas in atlases for page in atlas["pages"]})
        lists = (plistlib.loads(file.read_bytes()) for file in BUILT.glob("*.plist"))
        self.assert_built({each["picture"] for each in lists if "picture" in each})
