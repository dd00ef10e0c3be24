"""Skeletons: bones, the pictures they carry and their animations, packed into the game's files.

Every part is drawn where it stands in the resting pose, with the skeleton's origin at (0, 0); so a figure
that stands on its origin has negative y. The export turns that into the game's upward y.
"""

import json
import math
from dataclasses import dataclass, field

from .art import Art, group
from .asset import picture, text_file
from .shape import Box, rect

_PAGE = 1024
_SPARE_PAGE = 400
_GUTTER = 2
_EASINGS = {
    "smooth": lambda t: 0.5 - 0.5 * math.cos(math.pi * t),
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "step": lambda t: 0,
}
_REST = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1)}


@dataclass
class _Slot:
    bone: str
    pictures: dict
    shows: str | None
    alpha: float
    density: float


class Animation:
    """Key frames, relative to the resting pose. A key is (time, values...), then optionally the easing
    towards the next key: "smooth" (the default), "linear", "in", "out" or "step"."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def _keyed(self, bone, channel, keys):
        keys = [tuple(key) if isinstance(key[-1], str) else (*key, "smooth") for key in keys]
        if any(len(key) != len(_REST[channel]) + 2 or key[-1] not in _EASINGS for key in keys):
            raise ValueError(f"malformed {channel} keys for bone '{bone}'")
        self.bones.setdefault(bone, {})[channel] = sorted(keys)
        return self

    def rotate(self, bone, *keys):
        """Keys of (time, clockwise degrees)."""
        return self._keyed(bone, "rotate", keys)

    def translate(self, bone, *keys):
        """Keys of (time, dx, dy), y downwards."""
        return self._keyed(bone, "translate", keys)

    def scale(self, bone, *keys):
        """Keys of (time, sx, sy)."""
        return self._keyed(bone, "scale", keys)

    def show(self, slot, *keys):
        """Keys of (time, picture name or None)."""
        self.slots[slot] = sorted(keys, key=lambda key: key[0])
        return self

    def value(self, bone, channel, time):
        keys = self.bones.get(bone, {}).get(channel)
        if not keys:
            return _REST[channel]
        for key, following in zip(keys, keys[1:]):
            if key[0] <= time < following[0]:
                t = _EASINGS[key[-1]]((time - key[0]) / (following[0] - key[0]))
                return tuple(a + (b - a) * t for a, b in zip(key[1:-1], following[1:-1]))
        return keys[0 if time < keys[0][0] else -1][1:-1]

    def shown(self, slot, time, resting):
        passed = [name for start, name in self.slots.get(slot, []) if start <= time]
        return passed[-1] if passed else resting


@dataclass
class Rig:
    """A skeleton under construction. `density` is atlas pixels per unit: raise it if a scene zooms in."""

    name: str
    density: float = 1
    bones: dict = field(default_factory=lambda: {"root": (None, (0, 0))})
    slots: dict = field(default_factory=dict)
    animations: dict = field(default_factory=dict)

    def bone(self, name, parent, x, y):
        """A joint at (x, y) of the resting pose."""
        self._check(parent in self.bones, f"bone '{name}' has no parent '{parent}'")
        self.bones[name] = (parent, (x, y))

    def slot(self, name, bone, pictures, shows=..., alpha=1, density=None):
        """Adds a slot in front of the earlier ones: one drawing, or a dict of drawings that replace each
        other. At rest it shows the first, unless `shows` names another or is None. A part that is only
        seen from afar may have a lower `density` than the rest."""
        self._check(bone in self.bones, f"slot '{name}' has no bone '{bone}'")
        pictures = {name: pictures} if isinstance(pictures, Art) else pictures
        shows = next(iter(pictures)) if shows is ... else shows
        self.slots[name] = _Slot(bone, pictures, shows, alpha, density or self.density)

    def animation(self, name, duration):
        self.animations[name] = Animation(duration)
        return self.animations[name]

    def posed(self, animation=None, time=0, alphas=None):
        """The figure as a drawing, at a moment of an animation, with some slots' alphas overridden."""
        keys = self.animations[animation] if animation else Animation(0)

        def placed(name, slot):
            art = slot.pictures.get(keys.shown(name, time, slot.shows))
            alpha = (alphas or {}).get(name, slot.alpha)
            if art is None or not alpha:
                return None
            bone = slot.bone
            while bone:
                parent, joint = self.bones[bone]
                if bone in keys.bones:
                    art = art.scaled(*keys.value(bone, "scale", time), about=joint)
                    art = art.turned(*keys.value(bone, "rotate", time), about=joint)
                    art = art.moved(*keys.value(bone, "translate", time))
                bone = parent
            return art if alpha == 1 else art.faded(alpha)

        return group(placed(name, slot) for name, slot in self.slots.items())

    def assets(self):
        """The .json, the .atlas and its pages."""
        yield text_file(f"{self.name}.json", json.dumps(self._skeleton()))
        pages = []
        for number, placed in enumerate(self._pack(), 1):
            file = f"{self.name}_page{number}.png"
            regions = {region: area for region, area, _ in placed}
            pages.append({"file": file, "regions": regions})
            width = max(x + w for x, _, w, _ in regions.values()) + _GUTTER
            height = max(y + h for _, y, _, h in regions.values()) + _GUTTER
            yield picture(file, width, height, group(art for _, _, art in placed))
        yield text_file(f"{self.name}.atlas", json.dumps({"pages": pages}))

    def _check(self, condition, complaint):
        if not condition:
            raise ValueError(f"skeleton {self.name}: {complaint}")

    @staticmethod
    def _frame(art, density):
        """The drawing's box, widened to whole atlas pixels."""
        box = Box(*(edge * density for edge in art.box.grown(1)))
        edges = math.floor(box.left), math.floor(box.top), math.ceil(box.right), math.ceil(box.bottom)
        return Box(*(edge / density for edge in edges))

    def _pack(self):
        """The game decodes a page only when it is needed, so slots that start hidden get small ones."""
        shown = {name: slot for name, slot in self.slots.items() if slot.alpha}
        hidden = {name: slot for name, slot in self.slots.items() if not slot.alpha}
        return self._shelve(shown, _PAGE) + self._shelve(hidden, _SPARE_PAGE)

    def _shelve(self, slots, side):
        """Shelves the pictures, tallest first. Returns pages of (region, [x, y, w, h], art on the page)."""
        parts = [
            (f"{slot_name}/{name}", art, self._frame(art, slot.density), slot.density)
            for slot_name, slot in slots.items()
            for name, art in slot.pictures.items()
        ]
        pages, shelves = [], []  # a shelf is [page, top, height, used width]
        for region, art, frame, density in sorted(parts, key=lambda part: -part[2].height * part[3]):
            w, h = round(frame.width * density), round(frame.height * density)
            shelf = next((each for each in shelves if each[3] + w <= side), None)
            if not shelf:
                top = shelves[-1][1] + shelves[-1][2] + _GUTTER if shelves else side
                if top + h > side:
                    pages.append([])
                    top = _GUTTER
                shelf = [pages[-1], top, h, _GUTTER]
                shelves.append(shelf)
            x, y = shelf[3], shelf[1]
            shelf[3] += w + _GUTTER
            on_page = art.moved(-frame.left, -frame.top).at(x, y, density).clipped(rect(x, y, w, h))
            shelf[0].append((region, [x, y, w, h], on_page))
        return pages

    def _offset(self, point, bone):
        x, y = self.bones[bone][1] if bone else (0, 0)
        return {"x": round(point[0] - x, 3), "y": round(y - point[1], 3)}

    def _skeleton(self):
        def attachment(slot_name, name, art):
            frame = self._frame(art, self.slots[slot_name].density)
            offset = self._offset(frame.centre, self.slots[slot_name].bone)
            return {"region": f"{slot_name}/{name}", **offset, "width": frame.width, "height": frame.height}

        return {
            "bones": [
                {"name": name, "parent": parent, **self._offset(joint, parent)}
                for name, (parent, joint) in self.bones.items()
            ],
            "slots": [
                {
                    "name": name,
                    "bone": slot.bone,
                    "alpha": slot.alpha,
                    "shows": slot.shows,
                    "attachments": {key: attachment(name, key, art) for key, art in slot.pictures.items()},
                }
                for name, slot in self.slots.items()
            ],
            "animations": [self._exported(name, keys) for name, keys in self.animations.items()],
        }

    def _exported(self, name, animation):
        def flipped(channel, key):
            time, *values, easing = key
            if channel != "scale":
                values[-1] = -values[-1]
            return [round(number, 4) for number in (time, *values)] + [easing]

        for bone in animation.bones:
            self._check(bone in self.bones, f"'{name}' moves an unknown bone '{bone}'")
        for slot, keys in animation.slots.items():
            known = slot in self.slots and all(key[1] in (None, *self.slots[slot].pictures) for key in keys)
            self._check(known, f"'{name}' shows an unknown picture in slot '{slot}'")
        bones = {
            bone: {channel: [flipped(channel, key) for key in keys] for channel, keys in channels.items()}
            for bone, channels in animation.bones.items()
        }
        return {"name": name, "duration": animation.duration, "bones": bones, "slots": animation.slots}
