"""Parts that the backdrops share, so that every scene belongs to one kingdom.

Things that stand are drawn about their foot, and things that hang about their hook; place them with `at`.
"""

from .castle import *
from .interior import *
from .land import *
from .plants import *
from .sky import *
