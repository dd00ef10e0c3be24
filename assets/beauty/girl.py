"""The skeleton "Girl": Emma so large that her face fills the window, and whole when the scene zooms out.

Her size and place put her mouth and her crown on the scene's contact areas, and her feet on her shadow.
"""

from beauty import acting, unkempt
from beauty.glassware import WATER, droplet, picture_about
from cast.emma import body, cloth, face, hair, outfit
from kit import *

SIZE = 3.62
FEET = (-38, 2071)
SIDES = {"l": -1, "r": 1}
FROM_AFAR = 0.32  # the atlas density of what only the full-body view shows

# Points of the scene, in the skeleton's space.
CROWN_LANDING = (-45, -1002.5)
GOWN_LANDING = (113, 746)
FULL_BODY_SCALE = 0.3


def figure(drawing):
    """From figure space to the skeleton's."""
    return drawing.at(*FEET, SIZE)


def head(drawing):
    return figure(body.on_head(drawing))


def _point(space, x, y):
    return space(ellipse(x, y, 1)).box.centre


def _add_bones(girl):
    girl.bone("hips", "root", *_point(figure, *body.WAIST))
    girl.bone("chest", "root", *_point(figure, *body.WAIST))
    girl.bone("head", "chest", *_point(figure, *body.NECK))
    girl.bone("hair", "chest", *_point(head, 0, -60))
    girl.bone("mouth", "head", *_point(head, *face.MOUTH))
    girl.bone("sad", "head", *_point(head, 5 / SIZE, 46 - 30 / SIZE))  # the foam hangs 5 left and 30 below
    girl.bone("tear", "head", *_point(head, 42, 20))
    girl.bone("spit", "head", *_point(head, 0, 47))
    girl.bone("shine", "head", *_point(head, 9, 44))
    for name, side in SIDES.items():
        girl.bone(f"Eye_Ball_{name}", "head", *_point(head, *face.iris_centre(side)))
        girl.bone(f"brow_{name}", "head", *_point(head, 30 * side, -24))
        girl.bone(f"tendril_{name}", "head", *_point(head, 60 * side, -30))
        girl.bone(f"tresses_{name}", "hair", *_point(head, 55 * side, -40))
        girl.bone(f"arm_{name}", "chest", *_point(figure, side * body.SHOULDER[0], body.SHOULDER[1]))
        girl.bone(f"forearm_{name}", f"arm_{name}", *_point(figure, side * body.ELBOW[0], body.ELBOW[1]))
    for name, (middle, _) in unkempt.STRAY_LOCKS.items():
        girl.bone(f"stray_{name}", "head", *_point(head, *path(middle).along(2)[0][:2]))


def _jewelled_bodice():
    """With the finery that only the close-up is near enough to show."""
    necklace = path("M-17,-652 C-16,-628 16,-628 17,-652")
    chain = path("M-23,-647 C-20,-618 20,-618 23,-647")
    dots = (sparkle(x, y, 2.4) for x, y in ((66, -634), (74, -622), (62, -620), (70, -608), (58, -605)))
    rosebuds = (cloth.posy(x, y, 4.2, BLUSH) for x, y in ((15, -602), (28, -605)))
    return group(
        outfit.rose_bodice(),
        cloth.both(group(dots, rosebuds)),
        stroke(necklace.moved(0.4, 1.4), face.SKIN_SHADE, 4, 0.7),
        cloth.piping(chain, width=0.6),
        cloth.beads(necklace, 13, 2.2, WHITE),
        solid(droplet(0, -617, 4.4), GOLD, line=0.7),
        gem(droplet(0, -617, 3.1), SKY),
    )


def _ringlet(side):
    """Falls from behind her cheek over the front of her shoulder, which softens its line."""
    wave = hair.Lock.along(
        "M44,24 C60,52 38,74 46,100 C54,122 60,136 48,150 C42,156 35,152 37,145", [14, 20, 17, 16, 11, 0]
    )
    wisp = hair.Lock.along("M50,28 C66,54 50,74 56,92 C59,101 66,104 71,100", [10, 14, 12, 7, 0])
    return group(wisp.drawn((0.5,)), wave.drawn((0.3, 0.66), gleam=0.07)).scaled(side, 1 + 0.03 * side)


def _add_body(girl):
    girl.slot("hair_back", "hair", head(hair.hair_back()), density=FROM_AFAR)
    for name, side in SIDES.items():
        girl.slot(f"tresses_{name}", f"tresses_{name}", head(hair.tresses(side)), density=0.6)
    girl.slot("legs", "root", figure(body.legs().clipped(rect(-70, -200, 140, 200))), density=FROM_AFAR)
    girl.slot("torso", "chest", figure(body.torso().clipped(rect(-70, -700, 140, 130))))
    for name, side in SIDES.items():
        girl.slot(f"arm_{name}", f"arm_{name}", figure(body.upper_arm(side)), density=0.65)
    # Each dress is two slots: the close-up needs a sharp bodice, and a skirt as sharp would fill three pages.
    new_skirt = group(outfit.slippers(), outfit.rose_skirt())
    girl.slot("New_Body/Skirt_1", "hips", figure(unkempt.old_skirt()), density=FROM_AFAR)
    girl.slot("New_Body/Dress_1", "chest", figure(unkempt.old_bodice()))
    girl.slot("New_Body/Skirt_2", "hips", figure(new_skirt), alpha=0, density=FROM_AFAR)
    girl.slot("New_Body/Dress_2", "chest", figure(_jewelled_bodice()), alpha=0)
    for name, side in SIDES.items():
        girl.slot(f"ringlet_{name}", f"tresses_{name}", head(_ringlet(side)))


def _mouths(teeth, states, *on_bared_teeth):
    drawings = {state: face.mouth(state, teeth) for state in states}
    drawings["teeth"] = group(drawings["teeth"], on_bared_teeth).scaled(1.06, about=face.MOUTH)
    return {state: head(drawing) for state, drawing in drawings.items()}


def _puffed_cheek(side):
    bulge = path("M56,19 C72,28 66,54 36,56")
    fading = linear((0, face.COMPLEXION, 0), (0.5, face.COMPLEXION), (1, face.SKIN_SHADE), end=(1, 0.45))
    return group(
        fill(path("M56,19 C72,28 66,54 36,56 C22,52 24,22 56,19Z"), fading),
        glow(47, 36, 16, 13, ROSE, 0.6),
        glow(50, 31, 5, 3),
        stroke(bulge, face.SKIN_LINE, face.LINE),
    ).scaled(side, 1)


def _add_face(girl):
    girl.slot("ears", "head", head(face.ears()))
    for name, side in SIDES.items():
        girl.slot(f"eye_white_{name}", "head", head(face.eye_white(side)))
        girl.slot(f"Eye_Ball_{name}", f"Eye_Ball_{name}", head(face.iris(side)))
    girl.slot("face", "head", head(face.face()))
    girl.slot("cheek", "head", {name: head(_puffed_cheek(side)) for name, side in SIDES.items()}, shows=None)
    for name, side in SIDES.items():
        girl.slot(f"lid_{name}", "head", {state: head(face.lid(state, side)) for state in face.LIDS})
        girl.slot(
            f"brow_{name}", f"brow_{name}", {state: head(face.brow(state, side)) for state in face.BROWS}
        )
    girl.slot("face_Dirt", "head", head(unkempt.face_dirt()))
    girl.slot("mouth", "mouth", _mouths(WHITE, face.MOUTHS))
    stained = _mouths(unkempt.YELLOW_TEETH, acting.TOOTHY_MOUTHS, unkempt.crumbs())
    girl.slot("Teeth_Yellow", "mouth", stained, shows=None)


def _add_hair(girl):
    for name, side in SIDES.items():
        girl.slot(f"tendril_{name}", f"tendril_{name}", head(hair.side_lock(side)))
    girl.slot("hair_front", "head", head(hair.hair_front()))
    for name, lock in unkempt.STRAY_LOCKS.items():
        girl.slot(name, f"stray_{name}", head(unkempt.tangle(*lock)))
    girl.slot("HAir_not_Set", "head", head(unkempt.messy_hair()))
    girl.slot("Crown", "head", head(outfit.tiara()), alpha=0)


def _spit():
    jet = taper(path("M0,47 C-8,52 -18,72 -22,104"), [3, 7, 11, 13, 2])
    drops = ((-30, 92, 2.6, 20), (-10, 98, 2.2, -10), (-25, 113, 3.4, 6), (-22, 68, 1.8, 40))
    return group(
        solid(jet, lighter(WATER), line=0.7, depth=2),
        (solid(droplet(0, 0, radius).at(x, y, 1, turn), WATER, line=0.6) for x, y, radius, turn in drops),
    )


def _add_effects(girl):
    girl.slot("tear", "tear", head(solid(droplet(42, 25, 3), lighter(WATER), line=0.6)), shows=None)
    girl.slot("spit", "spit", head(_spit()), shows=None)
    girl.slot("shine", "shine", head(group(glow(9, 44, 10, colour=SKY), sparkle(9, 44, 11))), shows=None)


def rig():
    girl = Rig("Girl", density=0.8)
    _add_bones(girl)
    _add_body(girl)
    _add_face(girl)
    _add_hair(girl)
    for name, side in SIDES.items():
        girl.slot(f"forearm_{name}", f"forearm_{name}", figure(body.forearm(side)), density=0.7)
    _add_effects(girl)
    acting.add_animations(girl)
    return girl


def _contact_area(name, width, height):
    """Never shown: the scene only tests its box."""
    return picture(name, width, height, fill(rect(0, 0, width, height, 120), ROSE, 0.3))


def assets():
    yield from rig().assets()
    for name, side in SIDES.items():
        iris = head(face.iris(side))
        yield picture_about(f"Eye_Ball_{name}.png", iris, *iris.box.centre)
    yield picture_about("Phase1_Crown.png", head(outfit.tiara()), *CROWN_LANDING)
    gown = figure(outfit.rose_gown()).scaled(FULL_BODY_SCALE, about=GOWN_LANDING)
    # The photo shoot takes her by this picture's box, which must reach up over her face.
    yield centred_picture("Phase1_UseDress.png", 520, 800, gown.moved(-GOWN_LANDING[0], -GOWN_LANDING[1]))
    yield _contact_area("Phase1_DummyFace.png", 800, 960)
    yield _contact_area("Phase1_DummyHAir_not_Set.png", 620, 1400)
