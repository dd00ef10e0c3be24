"""The ten pairs of shoes. Each function draws the shoe on the right; `pair_of` adds its fellow."""

from kit import *

from .tailoring import *

TOE = "C72,930 84,940 96,948 C110,958 106,972 88,973 C70,974 52,970 42,964 C30,964 24,960 25,946"
SOLE = path("M25,950 L26,970 Q34,975 44,973 L45,968 C60,978 92,982 102,972 Q107,966 104,958Z")


def pair_of(shoe):
    return both(shoe())


def foot(upper, colour, *details):
    """A shoe on its sole. `upper` runs from the inner ankle, over the top, to the outer ankle."""
    shine = fill(taper(path("M72,944 Q86,948 95,957"), (1, 5, 1)), WHITE, 0.6)
    return group(
        solid(SOLE, darker(colour, 0.55), depth=2, line=1.8),
        solid(path(f"M27,925 {upper} {TOE}Z"), colour, details, shine, depth=7),
    )


def low_shoe(colour, *details):
    return foot("L29,910 Q48,922 67,908 L69,920", colour, *details)


def boot(colour, top, *details):
    """A boot whose shaft follows the calf up to the height `top`."""
    inner, outer = (25, 71) if top > 850 else (16, 81)
    upper = f"C28,895 {inner},{top + 50} {inner},{top} Q48,{top + 12} {outer},{top} C{outer},{top + 50} 68,895 69,920"
    return foot(
        upper, colour, folds(path("M32,914 Q46,924 64,916 M36,928 Q50,936 66,928"), colour, 3), *details
    )


def buckled_shoe():
    tongue = path("M38,930 C30,896 44,890 52,894 C66,888 76,900 72,930Z")
    return group(
        low_shoe(VIOLET),
        solid(tongue, VIOLET),
        braid(path("M28,934 Q52,940 74,928"), darker(VIOLET, 0.4), 8),
        buckle(57, 934, 22, 18),
    )


def curled_slipper():
    slipper = path(
        "M29,910 Q48,926 67,908 C72,934 96,950 112,942 C122,936 118,924 110,926 "
        "C116,910 136,922 130,946 C122,976 70,980 42,970 C20,970 24,940 29,910Z"
    )
    return group(
        solid(slipper, BERRY, scrollwork(path("M38,950 Q74,970 112,954"), 5, 10), depth=7),
        braid(path("M29,911 Q48,927 67,909"), width=4),
        pearl(109, 927, 6, GOLD),
        jewel(56, 934, 5, TEAL),
    )


def laced_boot():
    laces = path(
        "M43,876 L60,888 L44,900 L63,911 L52,926 L71,930 M60,876 L43,888 L61,900 L47,913 L66,921 L58,937"
    )
    cap = fill(ellipse(100, 966, 26, 24), CREAM)
    return group(boot(ORANGE, 864, cap, stroke(laces, CREAM, 2.6)), bow(51, 872, 13, CREAM))


def cavalier_boot():
    bucket = path("M6,796 Q48,814 92,794 C90,820 84,838 76,852 Q48,864 20,852 C12,836 8,818 6,796Z")
    lace = scalloped(path("M10,788 Q48,800 88,786 L90,802 Q48,820 8,802Z"), 17, 0.4)
    return group(
        boot(CHERRY, 820, braid(path("M24,930 Q50,944 76,928"), CHESTNUT, 7)),
        solid(lace, LINEN, line=1.5),
        solid(bucket, CHERRY, stitches(path("M12,806 Q48,824 86,804"), BUTTER)),
        gold_star(56, 936, 11),
    )


def snow_boot():
    ties = braid(path("M22,866 L72,890 L28,912 M76,866 L26,890 L70,912"), CREAM, 3)
    return group(
        boot(TEAL, 836, ties),
        fur(rect(13, 820, 71, 32, 14), 14),
        stroke(path("M74,850 Q84,860 85,874"), ink(TEAL), 2),
        fur(ellipse(85, 880, 8), 7),
    )


def dancing_pump():
    return group(
        low_shoe(ROSE, fill(ellipse(102, 966, 22), GOLD)),
        braid(path("M29,911 Q48,923 67,909"), width=3),
        bow(56, 930, 22, SKY),
        pearl(56, 930, 5),
    )


def riding_boot():
    top = path("M15,784 Q30,778 48,798 Q66,778 82,784")
    shine = fill(taper(path("M32,810 Q32,860 40,900"), (1, 8, 1)), WHITE, 0.45)
    colour = darker(ROYAL, 0.5)
    return group(
        boot(colour, 784, shine),
        solid(path("M15,782 Q48,770 82,782 L81,796 Q48,822 16,796Z"), colour, depth=3),
        cord(top, width=5),
        tassel(48, 802, 28),
    )


def sabaton():
    joints = path(
        "M24,922 Q48,910 72,920 M44,966 Q48,938 78,932 M62,972 Q64,948 90,942 M80,974 Q82,958 100,952"
    )
    greave = path("M18,826 L48,800 L79,826 C78,860 70,886 69,908 Q48,900 28,908 C26,886 19,860 18,826Z")
    return group(
        boot(STEEL, 826, braid(joints, width=2.5)),
        solid(greave, STEEL, fill(rect(48, 790, 40, 130), ROYAL, 0.3), shine=0.9),
        braid(path("M18,826 L48,800 L79,826"), width=4),
        gem(lozenge(48, 836, 8, 12), CHERRY),
    )


def winged_boot():
    spines = ("M68,904 Q92,908 108,896", "M68,900 Q98,894 116,872", "M68,896 Q96,878 108,846")
    return group(
        (feather(path(spine), 16, LINEN) for spine in spines),
        boot(GOLD, 858),
        braid(path("M25,860 Q48,872 71,860"), SKY, 8),
        jewel(64, 900, 6, SKY),
    )


def cuffed_boot():
    cuff = path("M13,800 Q48,812 84,800 L86,836 Q62,838 50,852 Q36,838 12,836Z")
    leather = mix(CHESTNUT, CHERRY, 0.15)
    strap = group(braid(path("M24,896 Q48,908 72,896"), darker(leather, 0.35), 7), buckle(54, 902, 13, 13))
    return group(
        boot(leather, 812, strap),
        solid(cuff, ORANGE, stitches(path("M16,830 Q38,832 50,844 Q62,832 82,830"), CHESTNUT)),
        pearl(50, 826, 4.5, GOLD),
    )


SHOES = (
    buckled_shoe,
    curled_slipper,
    laced_boot,
    cavalier_boot,
    snow_boot,
    dancing_pump,
    riding_boot,
    sabaton,
    winged_boot,
    cuffed_boot,
)
