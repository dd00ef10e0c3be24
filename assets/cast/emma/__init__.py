"""Princess Emma: her parts, her wardrobe and her skeletons. `emma` draws her whole, for still pictures."""

from .figure import MOODS, POSES, Arm, emma, hand_position, head
