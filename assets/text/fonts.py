"""The open fonts that stand under the file names the game asks for."""

from pathlib import Path

from kit.asset import copied

FONTS = Path("/usr/share/fonts")
BEBAS_NEUE_BOLD = FONTS / "opentype/bebas-neue/BebasNeue-Bold.otf"
COMIC_NEUE_BOLD = FONTS / "opentype/comic-neue/ComicNeue-Bold.otf"
LECKERLI_ONE = FONTS / "truetype/leckerli-one/LeckerliOne-Regular.ttf"


def assets():
    yield copied("aparajb_0.ttf", COMIC_NEUE_BOLD)  # the English stories
    yield copied("ahronbd_0.ttf", BEBAS_NEUE_BOLD)  # scores: wider digits would run into the target
    yield copied("Neuton-Extrabold.ttf", LECKERLI_ONE)  # the princes' names
