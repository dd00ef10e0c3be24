"""Everything Emma can wear. Each list holds drawing functions in the order of the game's item numbers."""

from .crowns import CROWNS
from .dresses import DRESSES, TRAINS
from .earrings import EARRINGS
from .gloves import GLOVES
from .necklaces import NECKLACES
from .shoes import SHOES
