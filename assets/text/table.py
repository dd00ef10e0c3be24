"""Builds "MultiLanguage.plist" from the files in `languages/`.

Each of those holds sections like "[de]" with a "key = text" line for every key. The game wants it the other
way round: for each key, an array of its text in every language, in the order of `CODES`.
"""

import configparser
import plistlib
from pathlib import Path

from kit.asset import text_file

CODES = """
    ad af ar be bg bn bs ca cs da de el em en eo es et fa fi fr he hi hr hu id it ja ka kn ko lt lv mk mr nl no
    pa pl pt px ro ru sk sl sq sr sv ta te th tr uk ur vi zh
""".split()
ENGLISH = "en"
NO_LANGUAGE = ("ad", "em", "px")  # these codes only hold their places, and get the English texts


def read_table():
    """The texts, by language code and key."""
    table = configparser.ConfigParser(delimiters="=", interpolation=None)
    table.optionxform = str
    table.read(sorted(Path(__file__).with_name("languages").glob("*.ini")), encoding="utf-8")
    return table


def assets():
    table = read_table()
    languages = [table[ENGLISH if code in NO_LANGUAGE else code] for code in CODES]
    texts = {key: [language[key] for language in languages] for key in table[ENGLISH]}
    yield text_file("MultiLanguage.plist", plistlib.dumps(texts).decode())
