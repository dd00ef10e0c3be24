"""The drawing kit that every picture and skeleton is made with.

Drawings use SVG's coordinates: x runs right, y runs down, angles are clockwise degrees.
"""

from .art import *
from .asset import *
from .colour import *
from .paint import *
from .rig import *
from .shape import *
