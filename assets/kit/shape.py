"""Outlines made of cubic curves, which know their own extent."""

import math
import re
from typing import NamedTuple

_KAPPA = 0.5522847  # control distance that makes a cubic curve a quarter circle


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    @property
    def corners(self):
        return [(x, y) for x in (self.left, self.right) for y in (self.top, self.bottom)]

    @property
    def centred_canvas(self):
        """The size, in whole pixels, of the smallest canvas about the origin that holds it."""
        return 2 * math.ceil(max(-self.left, self.right)), 2 * math.ceil(max(-self.top, self.bottom))

    def grown(self, margin):
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)


class Movable:
    """Placement for anything that can apply an SVG matrix. Each call returns a changed copy."""

    def transformed(self, matrix):
        raise NotImplementedError

    def moved(self, dx, dy):
        return self.transformed((1, 0, 0, 1, dx, dy))

    def scaled(self, sx, sy=None, about=(0, 0)):
        sy = sx if sy is None else sy
        return self.transformed((sx, 0, 0, sy, about[0] * (1 - sx), about[1] * (1 - sy)))

    def turned(self, degrees, about=(0, 0)):
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        x, y = about
        return self.transformed((c, s, -s, c, x - c * x + s * y, y - s * x - c * y))

    def mirrored(self, x=0):
        return self.scaled(-1, 1, about=(x, 0))

    def at(self, x, y, scale=1, turn=0):
        """Puts something drawn about the origin in its place."""
        return self.scaled(scale).turned(turn).moved(x, y)

    def fitted(self, left, top, width, height):
        """As large as fits the rectangle, in true proportion, centred."""
        x, y = self.box.centre
        scale = min(width / self.box.width, height / self.box.height)
        return self.moved(-x, -y).at(left + width / 2, top + height / 2, scale)


def apply(matrix, point):
    a, b, c, d, e, f = matrix
    return a * point[0] + c * point[1] + e, b * point[0] + d * point[1] + f


def between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def polar(radius, degrees, about=(0, 0)):
    angle = math.radians(degrees)
    return about[0] + radius * math.cos(angle), about[1] + radius * math.sin(angle)


def _on_cubic(points, t):
    while len(points) > 1:
        points = [between(a, b, t) for a, b in zip(points, points[1:])]
    return points[0]


class Shape(Movable):
    """One or more contours. A contour is (points, closed): a start, then three points per curve."""

    def __init__(self, contours):
        self.contours = contours

    def __add__(self, other):
        return Shape(self.contours + other.contours)

    def transformed(self, matrix):
        return Shape([([apply(matrix, p) for p in points], closed) for points, closed in self.contours])

    def symmetric(self, x=0):
        """Closes a half outline, which starts and ends on the vertical at `x`, with its mirror image."""
        half = self.contours[0][0]
        return Shape([(half + [(2 * x - px, py) for px, py in reversed(half[:-1])], True)])

    @property
    def d(self):
        def contour(points, closed):
            numbers = [f"{x:.2f},{y:.2f}" for x, y in points]
            return f"M{numbers[0]}C{' '.join(numbers[1:])}{'Z' if closed else ''}"

        return "".join(contour(*each) for each in self.contours if len(each[0]) > 1)

    @property
    def box(self):
        return Box.around(self._samples(6))

    def _samples(self, steps):
        return [
            _on_cubic(points[i : i + 4], step / steps)
            for points, _ in self.contours
            for i in range(0, len(points) - 1, 3)
            for step in range(steps + 1)
        ]

    def along(self, count):
        """`count` evenly spaced (x, y, heading) from the start to the end: for pearls, frills and stitches."""
        samples = self._samples(24)
        steps = [(a, b, math.dist(a, b)) for a, b in zip(samples, samples[1:]) if math.dist(a, b) > 1e-9]
        total = sum(length for _, _, length in steps)
        places, walked, index = [], 0, 0
        for i in range(count):
            wanted = total * (i / (count - 1) if count > 1 else 0.5)
            while index < len(steps) - 1 and walked + steps[index][2] < wanted:
                walked += steps[index][2]
                index += 1
            a, b, length = steps[index]
            heading = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
            places.append((*between(a, b, (wanted - walked) / length), heading))
        return places


def path(d):
    """A shape from SVG path data: M, L, H, V, C, S, Q and Z, absolute or relative."""
    contours, here = [], (0, 0)
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", d):
        command = letter.upper()
        if command == "Z":
            here = contours[-1][0][0]
            contours[-1] = (contours[-1][0], True)
            continue
        size = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4}.get(command)
        numbers = [float(n) for n in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?", text)]
        if not size or not numbers or len(numbers) % size:
            raise ValueError(f"cannot read '{letter}{text}' in path data")
        for i in range(0, len(numbers), size):
            given = _absolute(command, numbers[i : i + size], here, letter.islower())
            if command == "M" and i == 0:
                contours.append((given, False))
            else:
                contours[-1][0].extend(_cubic(command, given, contours[-1][0]))
            here = given[-1]
    return Shape(contours)


def _absolute(command, numbers, here, relative):
    x, y = here if relative else (0, 0)
    if command == "H":
        return [(x + numbers[0], here[1])]
    if command == "V":
        return [(here[0], y + numbers[0])]
    return [(x + dx, y + dy) for dx, dy in zip(numbers[::2], numbers[1::2])]


def _cubic(command, given, drawn):
    here, end = drawn[-1], given[-1]
    if command == "C":
        return given
    if command == "S":
        return [between(drawn[-2], here, 2) if len(drawn) > 1 else here, *given]
    if command == "Q":
        return [between(here, given[0], 2 / 3), between(end, given[0], 2 / 3), end]
    return [between(here, end, 1 / 3), between(here, end, 2 / 3), end]


def polygon(points, closed=True):
    return path("M" + " ".join(f"{x:f},{y:f}" for x, y in points) + ("Z" if closed else ""))


def smooth(points, closed=True):
    """A flowing curve through the points. A point given as (x, y, 0) is a sharp corner."""
    count = len(points)

    def handle(i, sign):
        before, after = (points[j % count if closed else min(max(j, 0), count - 1)] for j in (i - 1, i + 1))
        x, y, *roundness = points[i % count]
        reach = sign * (roundness[0] if roundness else 1) / 6
        return x + (after[0] - before[0]) * reach, y + (after[1] - before[1]) * reach

    curve = [tuple(points[0][:2])]
    for i in range(count if closed else count - 1):
        curve += [handle(i, 1), handle(i + 1, -1), tuple(points[(i + 1) % count][:2])]
    return Shape([(curve, closed)])


def ellipse(x, y, rx, ry=None):
    k = _KAPPA
    unit = path(f"M1,0 C1,{k} {k},1 0,1 S-1,{k} -1,0 S-{k},-1 0,-1 S1,-{k} 1,0Z")
    return unit.scaled(rx, rx if ry is None else ry).moved(x, y)


def rect(left, top, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    k = r * _KAPPA
    return path(
        f"M{left + r},{top} h{width - 2 * r} c{k},0 {r},{r - k} {r},{r} v{height - 2 * r} "
        f"c0,{k} {k - r},{r} {-r},{r} h{2 * r - width} c{-k},0 {-r},{k - r} {-r},{-r} "
        f"v{2 * r - height} c0,{-k} {r - k},{-r} {r},{-r}Z"
    )


def taper(centre_line, widths):
    """A brush stroke along a curve, as wide as `widths` says from start to end: locks, lashes, limbs, stems."""
    left, right, count = [], [], 19
    for i, (x, y, heading) in enumerate(centre_line.along(count)):
        place = i / (count - 1) * (len(widths) - 1)
        low = min(int(place), len(widths) - 2)
        near = [widths[min(max(j, 0), len(widths) - 1)] for j in range(low - 1, low + 3)]
        controls = near[1], near[1] + (near[2] - near[0]) / 6, near[2] - (near[3] - near[1]) / 6, near[2]
        half = _on_cubic([(width, 0) for width in controls], place - low)[0] / 2
        roundness = 0 if i in (0, count - 1) else 1
        left.append((*polar(half, heading - 90, (x, y)), roundness))
        right.append((*polar(half, heading + 90, (x, y)), roundness))
    return smooth(left + right[::-1])


def star(x, y, radius, points=5, inner=0.5, roundness=0.25):
    corners = [
        polar(radius * (inner if i % 2 else 1), i * 180 / points - 90, (x, y)) for i in range(2 * points)
    ]
    return smooth([(*corner, roundness) for corner in corners])


def heart(x, y, radius):
    half = path("M0,-0.5 C0.2,-1.05 1,-1 1,-0.3 C1,0.25 0.35,0.6 0,0.92")
    return half.symmetric().at(x, y, radius)


def scalloped(outline, count, bulge=0.5):
    """The outline as a row of `count` round lobes: clouds, foliage, lace. A negative bulge turns them over."""
    places = [place[:2] for place in outline.along(count + 1)]
    curve = places[:1]
    for a, b in zip(places, places[1:]):
        dx, dy = (b[1] - a[1]) * bulge, (a[0] - b[0]) * bulge
        curve += [(a[0] + dx, a[1] + dy), (b[0] + dx, b[1] + dy), b]
    return Shape([(curve, outline.contours[0][1])])
