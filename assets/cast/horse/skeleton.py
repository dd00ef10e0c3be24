"""The skeleton "Horse_Final": the princess's pony, on the home screen and in the horse-care level.

She is well groomed at rest. Her tangles and mud are slots at alpha 0, which the level turns up.
"""

from kit import *

from . import body, hair, head, moves

# name: (outline, x and y of its place, x of its top joint and of its knee, parent bone)
LEGS = {
    "hind_far": (body.HIND_LEG, 72, -12, -20, 9, "root"),
    "fore_far": (body.FORELEG, -122, -10, 0, -1, "hips"),
    "hind_near": (body.HIND_LEG, 128, 0, -20, 9, "root"),
    "fore_near": (body.FORELEG, -72, 2, 0, -1, "hips"),
}

# slot: (bone, the bone it rides on, x, y, size)
MUD = {
    "1": ("bone93", "trunk", -104, -288, 33),
    "2": ("bone92", "trunk", -2, -254, 30),
    "3": ("bone90", "trunk", 120, -334, 34),
    "4": ("bone91", "hind_near", 110, -246, 26),
}


def _add_bones(pony):
    pony.bone("hips", "root", 110, -300)
    pony.bone("trunk", "hips", 0, -300)
    pony.bone("neck", "trunk", -90, -370)
    pony.bone("head", "neck", -116, -536)
    pony.bone("ear_near", "head", -96, -626)
    pony.bone("ear_far", "head", -194, -638)
    pony.bone("forelock", "head", -136, -656)
    pony.bone("mane", "neck", -90, -620)
    pony.bone("mane_tip", "mane", -54, -540)
    pony.bone("side_hair", "neck", -156, -500)
    pony.bone("tail", "trunk", 150, -366)
    pony.bone("tail_tip", "tail", 218, -340)
    for name, (_, x, y, top_x, knee_x, parent) in LEGS.items():
        pony.bone(name, parent, x + top_x, y - 268)
        pony.bone(f"{name}_knee", name, x + knee_x, y + body.KNEE_Y)
    for bone, parent, x, y, _ in MUD.values():
        pony.bone(bone, parent, x, y)


def _add_leg(pony, name):
    outline, x, y, _, knee_x, _ = LEGS[name]
    upper, lower = body.leg(outline, knee_x, far=name.endswith("far"))
    pony.slot(f"{name}_lower", f"{name}_knee", lower.moved(x, y))
    pony.slot(f"{name}_upper", name, upper.moved(x, y))


def _add_body(pony):
    pony.slot("tail_tip", "tail_tip", hair.tail_tip())
    pony.slot("tail", "tail", hair.tail_root())
    pony.slot("side_hair", "side_hair", hair.side_hair())
    pony.slot("mane_behind", "mane", hair.mane_behind())
    _add_leg(pony, "hind_far")
    _add_leg(pony, "fore_far")
    pony.slot("trunk", "trunk", body.trunk())
    _add_leg(pony, "hind_near")
    _add_leg(pony, "fore_near")
    pony.slot("neck", "neck", body.neck())
    pony.slot("finery", "trunk", group(body.dapples(), body.saddle_cloth(), hair.tail_bow()))
    pony.slot("garland", "neck", body.garland())
    pony.slot("mane_lower", "mane_tip", hair.mane_lower())
    pony.slot("mane_upper", "mane", hair.mane_upper())


def _add_head(pony):
    pony.slot("ear_far", "ear_far", head.placed(head.ear(far=True).at(-52, -84, 0.98, -24)))
    pony.slot("skull", "head", head.placed(head.skull()))
    for slot, moods in (("mouth", head.mouths()), ("eyes", head.eyes())):
        pony.slot(slot, "head", {mood: head.placed(art) for mood, art in moods.items()})
    pony.slot("ear_near", "ear_near", head.placed(head.ear().at(58, -72, 1.08, 18)))
    pony.slot("forelock", "forelock", head.placed(group(head.tiara().at(2, -108, 0.92, -2), hair.forelock())))


def _add_mess(pony):
    for seed, (slot, (bone, _, x, y, size)) in enumerate(MUD.items()):
        pony.slot(slot, bone, body.mud(size, seed).moved(x, y), alpha=0)
    tangles = (
        ("Tail_hair_Removeble", "tail", "M216,-318 Q200,-270 208,-226", 58),
        ("hair_sideview_Removeble", "side_hair", "M-204,-394 Q-210,-366 -208,-338", 44),
        ("Hair_Removeble", "mane", "M-30,-556 Q-44,-510 -60,-462", 54),
    )
    for seed, (slot, bone, spine, reach) in enumerate(tangles):
        pony.slot(slot, bone, hair.tangle(spine, reach, seed), alpha=0)


def rig():
    pony = Rig("Horse_Final")
    for add in (_add_bones, _add_body, _add_head, _add_mess, moves.animate):
        add(pony)
    return pony


def assets():
    yield from rig().assets()
    for seed, (*_, size) in enumerate(MUD.values()):
        yield centred_picture(f"p6_horseDirt{seed + 1}.png", 104, 104, body.mud(size, seed))
