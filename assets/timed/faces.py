"""The little faces that notes, animals and stars wear. Each is drawn about the point between the eyes."""

from kit import *

IRON = mix(PLUM, "#2e3560", 0.75)  # the colour of whatever must not be touched


def eye(x, y, radius):
    return group(
        fill(ellipse(x, y, 0.84 * radius, radius), linear(PLUM, PLUM, darker(VIOLET, 0.3))),
        fill(ellipse(x - 0.26 * radius, y - 0.38 * radius, 0.36 * radius), WHITE),
        fill(ellipse(x + 0.3 * radius, y + 0.4 * radius, 0.17 * radius), WHITE, 0.9),
    )


def eyes_and_cheeks(apart=14, radius=6):
    return group(
        (glow(side * (apart + 8), 10, 10, 7, ROSE, 0.85), eye(side * apart, 0, radius)) for side in (-1, 1)
    )


def smile():
    mouth = path("M-7.5,6 Q0,8 7.5,6 C7,13 4,16 0,16 S-7,13 -7.5,6Z")
    return group(fill(mouth, PLUM), fill(ellipse(0, 15, 4.5, 3.6), ROSE).clipped(mouth))


def happy_face():
    return group(eyes_and_cheeks(), smile())


def cross_face():
    glare = group(
        fill(path("M8,-4 L36,-16 C42,4 30,12 20,11 C12,10 8,4 8,-4Z"), WHITE),
        fill(ellipse(20, 1, 6.5), PLUM),
        fill(ellipse(18, -1, 2), WHITE),
        stroke(path("M5,-5 L40,-20"), CHERRY, 6),
    )
    frown = path("M-20,36 C-16,20 16,20 20,36 C10,32 -10,32 -20,36Z")
    return group(glare, glare.mirrored(), fill(frown, WHITE), stroke(frown, WHITE, 3))
