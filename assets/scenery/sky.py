"""The sky and what floats in it, and the haze that pushes far things back."""

import random

from kit import *

HAZE = "#f3ecff"


def hazed(art, amount, colour=HAZE):
    """The drawing as seen from afar: every colour `amount` of the way to the colour of the air."""
    tone = [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]
    channels = "".join(
        f'<feFunc{name} type="linear" slope="{1 - amount:.3f}" intercept="{amount * value:.3f}"/>'
        for name, value in zip("RGB", tone)
    )
    return art.filtered(f"<feComponentTransfer>{channels}</feComponentTransfer>", 2)


def day_sky(width, height):
    tones = linear((0, "#6fbff5"), (0.42, lighter(SKY, 0.3)), (0.76, "#f0e4fb"), (1, "#ffe6dc"))
    return fill(rect(0, 0, width, height), tones)


def evening_sky(width, height):
    tones = linear((0, "#4b3f9e"), (0.45, VIOLET), (0.8, "#f0a6cf"), (1, PEACH))
    return group(fill(rect(0, 0, width, height), tones), twinkles(0, 0, width, 0.7 * height, width // 14))


def twinkles(left, top, width, height, count, size=7, colour=WHITE, seed=1):
    chance = random.Random(seed)
    return group(
        sparkle(
            left + chance.random() * width,
            top + chance.random() * height,
            size * chance.uniform(0.35, 1),
            colour,
        )
        for _ in range(count)
    )


def sunburst(x, y, radius, rays=14, colour=WHITE, opacity=0.3):
    step = 360 / rays
    wedges = Shape([])
    for i in range(rays):
        wedges += polygon([(0, 0), polar(1.1, i * step), polar(1.1, (i + 0.48) * step)])
    return glow(x, y, radius, colour=colour, opacity=opacity).clipped(wedges.at(x, y, radius))


def cloud(shade="#d9d4f7"):
    """A cumulus about 220 wide, drawn about its centre."""
    body = path(
        "M-88,36 C-118,36 -118,2 -90,0 C-96,-24 -66,-38 -48,-22 C-46,-62 16,-68 26,-28 "
        "C44,-46 76,-32 72,-6 C108,-16 124,30 90,36 C76,46 56,44 46,39 C30,50 -2,50 -16,41 "
        "C-34,49 -66,47 -88,36Z"
    )
    puff = path("M-70,34 C-76,6 -42,-4 -28,12 C-22,-16 22,-16 28,12 C44,0 68,10 66,32 C30,46 -40,46 -70,34Z")
    return group(
        fill(body, linear((0.3, WHITE), (1, shade))),
        fill(puff, linear((0, WHITE, 0.95), (1, WHITE, 0))),
    )


def rainbow(radius, band=12):
    """The upper half of a rainbow about its centre, fading towards its feet."""

    def bow(index, colour):
        size = radius - index * band
        arc = path("M-1,0 C-1,-.552 -.552,-1 0,-1 S1,-.552 1,0").scaled(size)
        fading = linear((0, colour, 1), (1, colour, 0), start=(0, -radius * 0.7), end=(0, 0), absolute=True)
        return stroke(arc, fading, band + 0.6)

    return group(bow(i, colour) for i, colour in enumerate((ROSE, PEACH, BUTTER, MINT, SKY, LILAC)))


def far_bird(x, y, size, colour=WHITE):
    wing = taper(path("M0,0 C.2,-.45 .6,-.55 1,-.3").scaled(size), (size / 5, size / 6, 0))
    return fill((wing + wing.mirrored()).at(x, y, turn=-8), colour)
