"""The open fonts that stand under the file names the game asks for."""

from pathlib import Path

from kit.asset import copied

FONTS = Path("/usr/share/fonts")
BEBAS_NEUE_BOLD = FONTS / "opentype/bebas-neue/BebasNeue-Bold.otf"
LECKERLI_ONE = FONTS / "truetype/leckerli-one/LeckerliOne-Regular.ttf"
QUICKSAND_BOLD = FONTS / "truetype/quicksand/Quicksand-Bold.ttf"


def assets():
    yield copied("aparajb_0.ttf", QUICKSAND_BOLD)  # the English stories
    yield copied("ahronbd_0.ttf", BEBAS_NEUE_BOLD)  # scores: wider digits would run into the target
    yield copied("Neuton-Extrabold.ttf", LECKERLI_ONE)  # the princes' names
