"""The fifteen dresses in the wardrobe's order, which puts a variety of cuts on every page of three."""

from .frocks import *
from .gowns import *

DRESSES = [
    ruffle_gown,
    royal_gown,
    tutu,
    garland_gown,
    mermaid_dress,
    strawberry_dress,
    starlight_gown,
    petal_dress,
    snow_gown,
    rainbow_gown,
    laurel_dress,
    fiesta_dress,
    butterfly_gown,
    sunflower_dress,
    court_gown,
]

# What is worn behind her body with a dress.
TRAINS = {royal_gown: royal_cape}
