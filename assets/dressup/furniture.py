"""The furnishings of the dressing room. Each stands on the origin."""

from kit import *
from shared.widgets import gilt, posy, tiara


def bow(colour):
    """About 70 wide, with its knot on the origin."""
    loop = path("M0,0 C8,-16 30,-26 35,-12 C38,0 32,14 22,11 C12,9 6,5 0,0Z")
    tail = path("M0,2 C10,10 18,22 24,34 L14,31 L10,40 C6,26 2,14 -3,4Z")
    crease = stroke(path("M4,-1 Q14,-7 22,-6"), darker(colour, 0.4), 1.6)
    half = group(solid(tail, colour, line=1.5, depth=0), solid(loop, colour, crease, line=1.5, depth=3))
    return group(half, half.mirrored(), solid(rect(-6, -7, 12, 14, 5), colour, line=1.5, depth=2))


def podium(colour=ROSE):
    """A padded round platform; the origin is the middle of its top."""
    side = path("M-232,0 V38 C-232,112 232,112 232,38 V0Z")
    edge = path("M-232,4 C-232,76 232,76 232,4").along(10)
    swags = [
        path(f"M{a[0]},{a[1]} Q{(a[0] + b[0]) / 2},{(a[1] + b[1]) / 2 + 46} {b[0]},{b[1]}")
        for a, b in zip(edge, edge[1:])
    ]
    shading = linear(darker(colour, 0.1), lighter(colour, 0.35), colour, darker(colour, 0.3), end=(1, 0))
    return group(
        ground_shadow(8, 58, 290, 78),
        fill(side, shading),
        (pearl(x, y, 3.4) for swag in swags for x, y, _ in swag.along(8)),
        stroke(side, darker(colour, 0.45), 2),
        stroke(path("M-232,38 C-232,112 232,112 232,38"), GOLD, 6),
        gilt(ellipse(0, 0, 238, 60)),
        fill(ellipse(0, -1, 227, 53), radial(WHITE, CREAM, lighter(BLUSH, 0.2), radius=0.56)),
        stroke(scalloped(ellipse(0, -1, 196, 42), 34, 0.22), mix(BLUSH, ROSE, 0.3), 2),
    )


def mirror(width=400, height=800):
    """The great looking glass that the princess stands before."""
    half = width / 2

    def outline(margin):
        x, top = half + margin, -height - margin
        return path(
            f"M0,{top} C{0.25 * x},{top + 44} {0.62 * x},{top + 22} {0.72 * x},{top + 92} "
            f"C{0.95 * x},{top + 100} {x},{top + 150} {x},{top + 210} V0 H0"
        ).symmetric()

    glass = outline(0)
    gleams = (
        fill(path(f"M{-half},{y} l{width},-330 v{thickness} l{-width},330Z"), WHITE, 0.3)
        for y, thickness in ((-470, 70), (-380, 22), (-120, 44))
    )
    roses = posy().at(0.86 * half, 96 - height, 0.95, 42)
    return group(
        fill(outline(24).moved(9, 6), VIOLET, 0.2),
        gilt(outline(24)),
        (pearl(x, y, 5.5) for x, y, _ in outline(12).along(88) if y < -8),
        fill(glass, linear(mix(SKY, LILAC, 0.35), lighter(SKY, 0.5), lighter(LILAC, 0.4), end=(0.5, 1))),
        group(gleams, stroke(glass, ROYAL, 16, 0.14)).clipped(glass),
        stroke(glass, ink(GOLD), 1.8),
        gilt(rect(-half - 36, -26, width + 72, 30, 10)),
        roses,
        roses.mirrored(),
    )


def hanging_gown(colour):
    """It hangs from the origin."""
    skirt = path("M0,66 H13 C34,100 46,170 50,232 Q38,246 25,236 Q12,250 0,240").symmetric()
    bodice = path("M0,26 Q8,18 19,20 Q20,46 13,68 L0,76").symmetric()
    folds = (
        fill(taper(path(f"M{x / 4},80 Q{x},150 {x},240"), (0, 5, 7)), darker(colour, 0.3), 0.4)
        for x in (-25, 0, 25)
    )
    return group(
        stroke(path("M-5,0 C-5,-9 6,-9 5,0 Q0,5 0,11 L-24,22 M0,11 L24,22"), darker(GOLD), 3),
        solid(skirt, colour, folds, stroke(path("M-50,206 Q0,232 50,206"), WHITE, 6, 0.8, "0.1 9"), line=1.5),
        (solid(ellipse(x, 27, 11, 12), lighter(colour), line=1.5, depth=0) for x in (-23, 23)),
        solid(bodice, colour, line=1.5),
        bow(CREAM).at(0, 70, 0.4),
    )


def armoire(colour=CREAM):
    """An open wardrobe full of gowns, 240 wide and 590 tall."""
    case = path("M0,-590 C40,-590 56,-552 120,-548 V-30 Q126,-10 116,0 H100 Q92,-26 60,-26 H0").symmetric()
    inside = path("M0,-552 C36,-552 50,-520 98,-516 V-176 H0").symmetric()
    gowns = (hanging_gown(tone).moved(x, -468) for x, tone in ((-62, SKY), (62, BUTTER), (0, ROSE)))
    drawers = (
        group(
            solid(rect(-98, top, 196, 52, 9), lighter(BLUSH), line=1.5, depth=0),
            stroke(path(f"M-22,{top + 22} Q0,{top + 42} 22,{top + 22}"), darker(GOLD, 0.15), 4),
            (pearl(x, top + 22, 5, GOLD) for x in (-22, 22)),
        )
        for top in (-162, -100)
    )
    return group(
        ground_shadow(0, -2, 160, 24),
        solid(case, colour, depth=10),
        fill(inside, linear(darker(LILAC, 0.3), LILAC)),
        group(stroke(path("M-98,-472 H98"), GOLD, 6), gowns).clipped(inside),
        stroke(inside, GOLD, 4),
        drawers,
        stroke(path("M-124,-548 C-56,-552 -40,-590 0,-590 S56,-552 124,-548"), GOLD, 9),
        gem(heart(0, -574, 13), ROSE),
    )


def hatbox(width, height, colour):
    half = width / 2
    body = path(f"M{-half},{-height} V-8 C{-half},10 {half},10 {half},-8 V{-height}Z")
    lid = path(f"M{-half - 4},{-height} v14 c0,18 {width + 8},18 {width + 8},0 v-14Z")
    stripes = (
        fill(rect(x, -height, 9, height + 10), WHITE, 0.55) for x in range(int(-half) + 6, int(half), 22)
    )
    return group(
        solid(body, colour, stripes, line=1.6),
        solid(lid, darker(colour, 0.08), line=1.6, depth=0),
        solid(ellipse(0, -height, half + 4, 13), lighter(colour), line=1.6, depth=0),
    )


def hatboxes():
    return group(
        ground_shadow(0, 0, 100, 22),
        hatbox(136, 72, MINT),
        hatbox(98, 56, ROSE).moved(6, -72),
        bow(BUTTER).at(6, -138, 0.9),
    )


def crown_stand():
    """A little table with a tiara on a cushion."""
    stem = path(
        "M0,-190 H9 C4,-160 20,-130 16,-104 C12,-80 4,-70 8,-40 C20,-34 40,-26 48,0 H36 Q22,-18 0,-18"
    )
    cushion = path("M0,-238 Q30,-240 52,-232 Q46,-220 56,-204 Q30,-196 0,-198").symmetric()
    return group(
        ground_shadow(0, 0, 72, 14),
        gilt(stem.symmetric()),
        solid(rect(-64, -202, 128, 16, 8), CREAM, line=1.6),
        solid(cushion, VIOLET, line=1.6),
        tiara(SKY).at(0, -228, 0.72),
    )


def sleeping_kitten(fur="#fff4ee"):
    """Curled up on a cushion, 190 wide."""
    cushion = path("M-92,-30 C-60,-58 60,-58 92,-30 C106,-8 70,8 0,8 C-70,8 -106,-8 -92,-30Z")
    body = path("M-34,-28 C-46,-78 8,-102 46,-86 C80,-70 80,-28 52,-24Z")
    head = path("M0,-30 Q10,-31 17,-27 Q26,-40 35,-42 Q41,-26 36,-11 C48,14 26,29 0,29").symmetric()
    tail = path(
        "M68,-62 C90,-40 74,-10 38,-12 C20,-12 2,-16 2,-26 C4,-38 20,-32 36,-32 C56,-32 70,-42 68,-62Z"
    )
    stripes = stroke(path("M14,-94 q8,10 4,22 M34,-92 q8,10 2,22 M54,-82 q4,10 -3,19"), PEACH, 7)
    side = group(
        fill(path("M22,-24 Q27,-32 32,-34 Q35,-25 32,-16Z"), BLUSH),
        glow(24, 12, 10, 7, ROSE, 0.6),
        stroke(path("M9,1 Q16,8 24,1 M0,12 Q3,19 9,15"), PLUM, 1.8),
        stroke(path("M32,10 l17,-2 M31,15 l16,4"), darker(PEACH, 0.3), 1.1),
    )
    face = group(solid(head, fur, line=1.6), side, side.mirrored(), fill(heart(0, 9, 4), ROSE))
    return group(
        ground_shadow(0, 0, 124, 24),
        solid(cushion, LILAC, stroke(path("M-98,-22 C-60,2 60,2 98,-22"), GOLD, 4), line=1.6),
        solid(body, fur, stripes, line=1.6),
        solid(tail, PEACH, line=1.6),
        (solid(ellipse(x, -25, 15, 9), fur, line=1.6) for x in (-54, -20)),
        face.at(-36, -56, turn=-10),
        bow(ROSE).at(-16, -86, 0.42, 22),
    )
