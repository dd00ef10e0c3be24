"""A picture for each story, on a canvas from (0, 0) to (WIDTH, HEIGHT) whose top corners the card rounds off."""

from beauty import unkempt
from beauty.tools import comb, filled_atomiser
from cast.emma import Arm, emma, hand_position
from cast.horse.carriage import carriage
from cast.horse.skeleton import rig as pony
from cast.princes import ALEX, JOHN, WILLIAM, prince
from dressup import furniture
from kit import *
from scenery import *
from timed import books, fruits, notes, slicing

from . import props
from .garden import far_country, heavens

WIDTH, HEIGHT = 540, 480
EYE_LEVEL = 730  # of Emma, above her feet


def _eyes_at(princess, x, y, scale=0.8):
    return princess.at(x, y + EYE_LEVEL * scale, scale)


def _room(colour, *furnishing, floor=390):
    shell = group(
        wallpaper(WIDTH, floor, colour, 70),
        wainscot(WIDTH / 0.7, 130).at(0, floor - 91, 0.7),
        tiled_floor(WIDTH, HEIGHT - floor, (CREAM, colour), 90).moved(0, floor),
    )
    return hazed(group(shell, furnishing), 0.14, CREAM)


def _curtained_window(x, colour, view=garden_view):
    curtain = drape(84, 400, colour).moved(-150, -400)
    return group(
        arched_window(190, 370, view),
        curtain,
        curtain.mirrored(),
        valance(300, 2, 54, colour).moved(-150, -410),
    ).at(x, 300, 0.62)


def _outdoors(*buildings):
    return group(
        group(heavens(), far_country()).at(0, -140, WIDTH / 768),
        buildings,
        hill([(-10, 362), (200, 346), (400, 348), (550, 356)], HEIGHT + 80),
        meadow(0, 366, WIDTH, 110, 60),
    )


def messy_morning():
    def old_dress():
        return group(unkempt.old_skirt(), unkempt.old_bodice())

    princess = emma("surprised", "cheeks", old_dress, unkempt.bed_head, tilt=-5, look=(3, 1))
    return group(
        _room(BLUSH, _curtained_window(150, LILAC), props.bed().at(120, 490, 0.8)),
        furniture.sleeping_kitten().at(96, 446, 0.7),
        props.feast_table(240).moved(440, 406),
        props.looking_glass().at(470, 424, 1.1),
        _eyes_at(princess, 290, 180, 0.9),
        comb().at(432, 440, 0.36, 78),
        filled_atomiser(ROSE).at(512, 420, 0.55),
    )


def music_lesson():
    bubbles = [
        (372, 110, 0.44, -10),
        (462, 206, 0.4, 12),
        (140, 130, 0.36, -14),
        (84, 290, 0.42, 8),
        (376, 226, 0.24, 6),
    ]
    return group(
        _room(LILAC, _curtained_window(270, ROSE), (column(40, 400).moved(x, 400) for x in (50, 490))),
        props.harp().at(420, 490, 1.15),
        _eyes_at(emma("laugh", "present", tilt=-6), 246, 190),
        (
            group(note.scaled(0.9), notes.bubble()).at(*place)
            for note, place in zip(notes.good_notes(), bubbles)
        ),
    )


def fruit_feast():
    heap = [
        (fruits.pineapple, -8, -112, 0.8),
        (fruits.pear, -48, -82, 0.48),
        (fruits.orange, 44, -76, 0.44),
        (fruits.apple, -2, -72, 0.44),
    ]
    flying = [(fruits.strawberry, 130, 150, 0.44, -20), (fruits.banana, 96, 262, 0.56, 10)]
    half = slicing.half(fruits.orange())
    return group(
        _room(PEACH, _curtained_window(270, MINT), garland(path("M0,130 Q270,-40 540,130"), 22, 10)),
        _eyes_at(emma("happy", "cheer", tilt=4, look=(3, -1)), 262, 170, 0.78),
        props.feast_table(WIDTH).moved(WIDTH / 2, 392),
        props.fruit_bowl(fruit().whole.at(*place) for fruit, *place in heap).moved(440, 430),
        fruits.watermelon().whole.at(84, 384, 0.8),
        slicing.half(fruits.watermelon()).at(176, 398, 0.6),
        fruits.kiwi().face.at(270, 416, 0.34),
        fruits.peach().whole.at(324, 410, 0.38),
        (fruit().whole.at(*place) for fruit, *place in flying),
        half.at(392, 138, 0.5, -16),
        half.mirrored().at(446, 176, 0.5, 22),
        fill(taper(path("M456,104 Q416,150 392,222"), (0, 9, 0)), WHITE),
    )


def library_day():
    kinds = books.kinds()

    def volume(number):
        return books.book(kinds[number], kinds[number].pictures[0])

    shelves = (props.bookcase(170, 5, x).moved(x, 400) for x in (85, 455))
    held = volume(2).at(0, -536, 0.6, -4)
    return group(
        _room(MINT, arched_window(130, 260).moved(270, 300), hazed(group(shelves), 0.15, CREAM)),
        props.book_pile().at(160, 420, 0.8),
        _eyes_at(emma("happy", "carry", tilt=5, held=held), 270, 170, 0.84),
        books.box(kinds[0]).at(84, 414, 0.7),
        books.box(kinds[1]).at(456, 414, 0.7),
        volume(0).at(104, 284, 0.42, -16),
        volume(1).at(440, 250, 0.42, 14),
    )


def gown_choice():
    pose = Arm(), Arm(56, 50, "holding")
    x, y = hand_position(pose)
    gown = furniture.hanging_gown(SKY).fitted(x - 190, y - 10, 380, 480)
    return group(
        _room(
            lighter(LILAC, 0.2), furniture.mirror().at(300, 420, 0.48), furniture.armoire().at(96, 420, 0.6)
        ),
        furniture.hatboxes().at(490, 460, 0.66),
        _eyes_at(emma("happy", pose, tilt=5, look=(3, 0), held=gown), 236, 176, 0.8),
        twinkles(400, 130, 110, 220, 8, 14, seed=4),
    )


def carriage_ride():
    return group(
        _outdoors(hazed(castle().at(350, 340, 0.5), 0.3)),
        paving(path("M-10,420 Q270,380 550,396 V490 H-10Z"), 50),
        ground_shadow(420, 426, 150, 16),
        carriage().at(428, 330, 0.44),
        pony().posed().mirrored().at(66, 506, 0.56),
        _eyes_at(emma("laugh", "clasp", tilt=-7), 290, 262, 0.56),
    )


def prince_choice():
    suitors = [(ALEX, 264, 458), (WILLIAM, 466, 458), (JOHN, 366, 474)]
    hearts = [(176, 128, 15, 16), (204, 92, 10, 20), (146, 104, 8, -24)]
    return group(
        _room(SKY, _curtained_window(366, ROYAL, evening_sky)),
        (ground_shadow(x, y - 3, 60, 11) for _, x, y in suitors),
        (prince(who, mood="Happy", crown=1).at(x, y, 0.365) for who, x, y in suitors),
        (solid(heart(0, 0, radius), ROSE).at(x, y, turn=turn) for x, y, radius, turn in hearts),
        _eyes_at(emma("happy", "heart", tilt=6, look=(4, 0)), 124, 250, 0.7),
    )


def welcome():
    return group(
        _outdoors(castle().at(350, 354, 0.58)),
        paving(path("M334,350 C330,390 250,410 220,490 H420 C420,420 370,390 366,350Z"), 50),
        bush(blooms=ROSE).at(470, 392, 0.6),
        _eyes_at(emma("happy", "present", tilt=-5), 160, 200, 0.76),
        flower_bed(200, 4).at(470, 496, 0.8),
    )


# By the phase that tells the story.
STORIES = {
    1: messy_morning,
    2: music_lesson,
    3: fruit_feast,
    4: library_day,
    5: gown_choice,
    6: carriage_ride,
    7: prince_choice,
    9: welcome,
}
