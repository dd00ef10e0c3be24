"""Every spoken line: its file, its words, who says it and how long the game lets it run."""

from typing import NamedTuple

from kit.asset import Asset
from text.table import ENGLISH, read_table

from . import mastering, speech
from .speech import ALEX, EMMA, JOHN, NARRATOR, WILLIAM, Speaker

LOUDNESS = -19
HASTES = (1.0, 1.06, 1.12, 1.18)  # a line that is too long is hurried, but never into a gabble

STORY_STARTS = 0.8
STORY_CLOSES = {1: 6.38, 2: 6.96, 3: 8.61, 4: 7.0, 5: 6.92, 6: 6.52, 7: 8.38, 9: 4.97}
STORY_LAST_PAUSE = 0.15


class Line(NamedTuple):
    file: str
    words: str
    speaker: Speaker
    longest: float  # seconds until the game stops it, or may start the next line


# fmt: off
TABLE = [
    # Menus and results
    ("Zirvel Princess Plendo Druvane.mp3", "Zirvel Princess, Plendo Druvane!", NARRATOR, 3.0),
    ("Congratulations.mp3", "Congratulations!", NARRATOR, 2.0),
    ("Play Again.mp3", "Let's play again!", NARRATOR, 1.36),
    # Beauty care
    ("Let's help Emma to look more beautiful.mp3", "Let's help Emma look more beautiful!", NARRATOR, 3.0),
    ("The hair look must Stylish.mp3", "Let's make her hair look stylish.", NARRATOR, 2.5),
    ("Clean the teeth.mp3", "Clean the teeth.", NARRATOR, 1.5),
    ("Wipe the Face.mp3", "Wipe the face.", NARRATOR, 1.5),
    ("Choose your favorite dress.mp3", "Choose your favorite dress.", NARRATOR, 2.0),
    ("Hmmmm,shiney.mp3", "Ooh, so shiny!", EMMA, 2.0),
    ("Face looks clean.mp3", "My face looks so clean!", EMMA, 2.0),
    ("Awesome Dress.mp3", "What an awesome dress!", EMMA, 2.0),
    ("My Favorite One.mp3", "My favorite one!", EMMA, 2.0),
    ("Wow I look so Pretty.mp3", "Wow, I look so pretty!", EMMA, 3.0),
    ("girl_dressup_happy.mp3", "Yay!", EMMA, 1.66),
    ("Let's make the Perfume.mp3", "Let's make the perfume!", NARRATOR, 4.0),
    ("Add the Ingridiants.mp3", "Add three ingredients to the bowl.", NARRATOR, 4.0),
    ("Pore it.mp3", "Now pour it into the bottle.", NARRATOR, 5.0),
    # Timed games
    ("Let's play some Melodious Music.mp3", "Let's play some melodious music!", NARRATOR, 3.54),
    ("Saw your cooking skills.mp3", "Show your cooking skills!", NARRATOR, 1.98),
    ("Be careful with the bomb.mp3", "Be careful with the bomb!", NARRATOR, 2.0),
    ("Let's short it out.mp3", "Let's sort it out!", NARRATOR, 1.54),
    ("Awesome.mp3", "That's awesome!", NARRATOR, 1.7),
    ("Good.mp3", "That's good!", NARRATOR, 1.7),
    ("Good Job.mp3", "Good job!", NARRATOR, 1.7),
    ("Great.mp3", "That's great!", NARRATOR, 1.7),
    ("Mind Blowing.mp3", "Mind blowing!", NARRATOR, 1.7),
    ("Smart.mp3", "So smart!", NARRATOR, 1.7),
    ("Superb.mp3", "That's superb!", NARRATOR, 1.7),
    ("Very Good.mp3", "Very good!", NARRATOR, 1.7),
    ("Incorrect.mp3", "Incorrect.", NARRATOR, 1.3),
    ("Not that one.mp3", "Not that one.", NARRATOR, 1.3),
    ("That's Incorrect.mp3", "That's incorrect.", NARRATOR, 1.3),
    ("That's Wrong.mp3", "That's wrong.", NARRATOR, 1.3),
    # Dressing the princess
    ("It's Zirvel Princess Dress Up Time.mp3", "It's Zirvel Princess dress up time!", NARRATOR, 2.7),
    ("Select a beautiful Dress.mp3", "Select a beautiful dress.", NARRATOR, 2.6),
    ("Choose your favorite crown.mp3", "Choose your favorite crown.", NARRATOR, 2.25),
    ("Pick a nice pair of Gloves.mp3", "Pick a nice pair of gloves.", NARRATOR, 2.3),
    ("Select the Foot Wears.mp3", "Select the shoes.", NARRATOR, 1.95),
    ("Choose the Earrings.mp3", "Choose the earrings.", NARRATOR, 1.95),
    ("Select the beautiful Neckless.mp3", "Select a beautiful necklace.", NARRATOR, 2.64),
    ("Wow this is so perfect look,Thank you for your help.mp3",
     "Wow, this look is perfect! Thank you for your help!", EMMA, 4.5),
    # Praise for any new look: the princess's, the carriage's or the prince's
    ("Beautiful.mp3", "That's beautiful!", EMMA, 2.0),
    ("Fantastic One.mp3", "That one is fantastic!", EMMA, 2.0),
    ("I Love It.mp3", "I love it!", EMMA, 2.0),
    ("Uuhh,Very Unique.mp3", "Ooh, very unique!", EMMA, 2.0),
    ("Wow.mp3", "Wow!", EMMA, 2.0),
    # Horse care
    ("Let's Repair it.mp3", "Let's repair it!", NARRATOR, 1.85),
    ("Wipe it.mp3", "Wipe it clean.", NARRATOR, 1.15),
    ("Well Done.mp3", "Well done!", NARRATOR, 1.5),
    ("Arrange the Peaces.mp3", "Arrange the pieces.", NARRATOR, 2.0),
    ("Select the Wheel.mp3", "Select the wheel.", NARRATOR, 2.05),
    ("Comb the hair.mp3", "Comb the hair.", NARRATOR, 1.58),
    ("Wow,This is my Favorite food.mp3", "Wow, this is my favorite food!", EMMA, 3.15),
    ("Delecious.mp3", "That's delicious!", EMMA, 1.7),
    ("Favorite One.mp3", "A favorite one!", EMMA, 1.7),
    ("Healthy.mp3", "So healthy!", EMMA, 1.7),
    ("Tasty.mp3", "Very tasty!", EMMA, 1.7),
    ("Yummy.mp3", "Yummy, yummy!", EMMA, 1.7),
    ("It's Shower Time.mp3", "It's shower time!", NARRATOR, 1.98),
    # The princes
    ("Alex.mp3", "I'm Alex!", ALEX, 1.0),
    ("John.mp3", "I'm John!", JOHN, 1.0),
    ("William.mp3", "I'm William!", WILLIAM, 1.0),
    ("Help him for Dress Up.mp3", "Help him dress up!", NARRATOR, 2.0),
    ("Choose the Top.mp3", "Choose the top.", NARRATOR, 2.0),
    ("Select the bottoms.mp3", "Select the bottoms.", NARRATOR, 2.0),
    ("Pick your favorite pair of Shoes.mp3", "Pick your favorite pair of shoes.", NARRATOR, 2.5),
    ("Select the nice Crown.mp3", "Select a nice crown.", NARRATOR, 2.0),
    ("select the favourite coat.mp3", "Select your favorite coat.", NARRATOR, 2.5),
    ("Wow He look Handsome.mp3", "Wow, he looks handsome!", EMMA, 2.5),
    ("hey prince i will enjoy dancing with you.mp3", "Hey prince, I will enjoy dancing with you!", EMMA, 4.0),
]
# fmt: on


def lines():
    """The table, and the stories: the narrator reads the English text that the card shows."""
    yield from map(Line._make, TABLE)
    english = read_table()[ENGLISH]
    for phase, closes in STORY_CLOSES.items():
        longest = closes - STORY_STARTS - STORY_LAST_PAUSE
        yield Line(f"Story {phase}.mp3", english[f"Story_{phase}"], NARRATOR, longest)


def render_line(path, line):
    labels = speech.phoneme_labels(line.words)
    for haste in HASTES:
        signal = speech.voiced(labels, line.speaker, haste)
        if len(signal) <= mastering.samples(line.longest):
            return mastering.write_mp3(path, signal, LOUDNESS)
    raise ValueError(f"{line.words!r} cannot be said in {line.longest:.2f} s")


def assets():
    for line in lines():
        yield Asset(line.file, render_line, (line,), inputs=(speech.__file__, mastering.__file__))
