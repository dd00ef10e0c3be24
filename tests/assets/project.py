"""Where the asset tests find things. Importing this makes the asset sources importable too."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "assets"
BUILT = ROOT / "build" / "assets"

sys.path.insert(0, str(SOURCES))
