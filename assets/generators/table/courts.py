"""The double-headed jacks, queens and kings. Each suit is a royal house with its own colours and regalia.

A half figure stands on the card's centre line, with its head drawn round the middle of its face.
"""

from typing import NamedTuple

from sketch.emblems import suit
from sketch.paint import darker, lighter
from sketch.palette import CREAM, CRIMSON, DEEP_GOLD, GOLD, INK, PALE_GOLD, WHITE
from sketch.shapes import around, circle, clipped, ellipse, group, line, mirrored, outlined, path, place, rect


class House(NamedTuple):
    """The colours of one suit's three figures."""

    robe: str
    lining: str
    backdrop: str
    skin: str
    hair: str
    beard: str
    facing: int


HOUSES = {
    "Clubs": House("#1f8a5b", "#5b3594", "#e2f0d5", "#c98d5e", "#35242a", "#4a3538", -1),
    "Diamonds": House("#ee8a1f", "#c8283c", "#fdeccb", "#f7cfa6", "#b8502a", "#c4622f", 1),
    "Hearts": House(CRIMSON, "#2c5cb0", "#fde0dc", "#fbd9b8", "#eab545", "#f6f0e4", -1),
    "Spades": House("#2f55a8", "#c8283c", "#dde7f7", "#f1c59c", "#2c2944", "#c3c8d6", 1),
}
STEEL = "#dfe7f2"
# The picture's border steps round the two indices.
FRAME = "M-27-83H53Q57-83 57-79V16Q57 20 53 20H35Q31 20 31 24V79Q31 83 27 83H-53Q-57 83-57 79V-16" \
        "Q-57-20-53-20H-35Q-31-20-31-24V-79Q-31-83-27-83Z"
SHOULDERS = "M-48 1C-47-14-36-24-12-29H12C36-24 47-14 48 1Z"
HEAD_Y = -46


def _face(house, lashes=False):
    eye = ellipse(0, 0, 3, 2.1, WHITE, stroke_width=0.5) + circle(0.7, 0, 1.6, INK, stroke="none")
    lid = line("M-3.4-.4Q0-3.4 3.4-.4", INK, 1.4 if lashes else 0.9)
    return [
        path("M-13-10Q0-20 13-10V1C13 10 6 16 0 16S-13 10-13 1Z", house.skin),
        mirrored(circle(8, 5.5, 3, "#f0706a", opacity=0.4, stroke="none")),
        (place(x, -1.5, eye, lid) for x in (-5, 6.4)),
        line("M-8.5-6Q-5.5-7.8-2.4-6.2M3.8-6.2Q7-7.8 10-6", darker(house.hair), 1.1),
        line("M1.2-1L3 4.6Q1.6 5.8-.2 5.2", darker(house.skin, 0.5), 0.8),
    ]


def _king(house):
    curls = "M10-14C20-12 19 0 19 5C25 8 23 17 16 17H8Z"
    return [
        mirrored(path(curls, house.beard)),
        _face(house),
        path("M-13 1C-11 7-7 8 .8 7C7 8 11 7 13 1C17 14 10 24 0 30C-10 24-17 14-13 1Z", house.beard),
        line("M-7 15Q-7 20-4 23M0 17V25M7 15Q7 20 4 23", darker(house.beard, 0.35), 0.7),
        path("M-3 10.5H4.6Q.8 15-3 10.5Z", "#b8404a", stroke_width=0.5),
        place(0.8, 0, mirrored(path("M0 7C4 4.5 7 10 12 7C11 13 3 12 0 9Z", lighter(house.beard, 0.2)))),
        path("M-14-15C-16-33 16-33 14-15Z", house.lining),
        path("M-14-12L-20-29L-9-21L0-32L9-21L20-29L14-12Z", GOLD),
        mirrored(circle(20, -29.5, 2.1, CREAM)), circle(0, -32.5, 2.3, CREAM),
        rect(-15.5, -15.5, 31, 6, PALE_GOLD, 2),
        (circle(x, -12.5, 1.7, house.robe, stroke_width=0.5) for x in (-9, 0, 9)),
    ]


def _queen(house):
    return [
        mirrored(path("M-1-20C16-21 20-9 19 2C19 9 26 12 24 20C22 27 12 27 8 20H-1Z", house.hair)),
        mirrored(line("M16 2C15 10 22 13 19 21", lighter(house.hair, 0.35), 0.8)),
        path("M-5 12V19L-12 22Q0 37 12 22L5 19V12Z", house.skin),
        mirrored(circle(x, 26 - x * x / 11, 1.5, WHITE, stroke_width=0.4) for x in (0, 2.8, 5.3, 7.5)),
        place(0, 0, _face(house, lashes=True), scale=(0.94, 1)),
        path("M-3 9.4Q-.6 7.6.8 8.7Q2.4 7.6 4.6 9.4Q.8 13.4-3 9.4Z", CRIMSON, stroke="none"),
        mirrored(path("M0-18C12-19 17-10 14 3C12-6 5-8 0-13Z", house.hair), circle(13.6, 8, 2, PALE_GOLD)),
        path("M-13-15L-17-27Q-11-21-8-22Q-3-24 0-32Q3-24 8-22Q11-21 17-27L13-15Q0-20-13-15Z", GOLD),
        mirrored(circle(17, -27.5, 1.9, WHITE)), circle(0, -32.5, 2.1, WHITE),
        ellipse(0, -22, 2.1, 2.8, house.robe, stroke_width=0.5),
    ]


def _jack(house):
    return [
        mirrored(path("M8-14C18-13 17-2 18 4C22 8 20 14 14 14H6Z", house.hair)),
        mirrored(path("M0 22L2 12L15 14L12 19L16 23L8 23L6 28Z", WHITE)),
        _face(house),
        line("M-3 9.4Q1.2 12.6 5 9", "#a63a3f", 1.2),
        path("M-14-2L-14-13H14V-2Q11-6 10-10Q-2-6-9-10Q-11-5-14-2Z", house.hair),
        path("M2-20C-2-34-16-37-26-29C-21-29-20-27-22-24C-17-26-15-24-15-21Z", CREAM),
        line("M0-20Q-7-32-21-30", DEEP_GOLD, 0.7),
        path("M-15-13C-24-20-10-28 4-28C22-28 27-17 15-12Z", house.robe),
        line("M2-26Q7-22 6-17M12-25Q17-21 13-16", darker(house.robe, 0.4), 0.8),
        path("M-15.5-16Q0-20 15.5-15V-10Q0-15-15.5-11Z", PALE_GOLD),
        circle(-5, -16.5, 3.2, house.lining),
    ]


def _mantle(house):
    spots = (path(f"M{x} {y}l1.3 4h-2.6z", INK, stroke="none") for x, y in ((21, -24), (17, -15), (16, -7)))
    return mirrored(path("M10-29L29-24C24-16 22-8 22 1H10Z", WHITE), spots)


def _bodice(house):
    return mirrored(
        path("M13-28L20-27C20-16 16-7 10 1H3C9-8 13-18 13-28Z", PALE_GOLD),
        line("M27-23Q31-13 27-3", lighter(house.robe, 0.5), 1.4),
    )


def _doublet(house):
    return mirrored(
        rect(11, -27, 6, 28, PALE_GOLD),
        (path(f"M{x} {y}q4 7 1 14q-4-7-1-14z", CREAM, stroke_width=0.5) for x, y in ((23, -22), (31, -19))),
    )


def _sword(house):
    return [
        path("M-3.2-12V-50L0-58L3.2-50V-12Z", STEEL), line("M0-49V-14", "#8f9bb3", 0.7),
        rect(-2, -12, 4, 18, house.lining), rect(-9, -13, 18, 4.5, GOLD, 2), circle(0, 7, 2.8, PALE_GOLD),
    ]


def _sceptre(house):
    return [
        rect(-1.7, -38, 3.4, 46, PALE_GOLD), path("M0-58L3-53L0-48L-3-53Z", PALE_GOLD),
        circle(0, -43, 7, house.lining), rect(-7.5, -44.5, 15, 3, PALE_GOLD, 1),
        rect(-4, -36, 8, 3, GOLD, 1),
    ]


def _flower(house):
    petal = ellipse(0, -6, 4.2, 5, lighter(house.lining, 0.2))
    return [
        line("M0 6C-2-10 3-22 0-36", "#2c7a45", 2),
        path("M1-18Q2-29 11-28Q10-19 1-18ZM0-12Q-2-22-9-22Q-9-13 0-12Z", "#4cae62"),
        place(0, -41, around(6, petal), circle(0, 0, 3.6, PALE_GOLD)),
    ]


def _halberd(house):
    return [
        rect(-1.5, -46, 3, 54, "#a9713b"), path("M0-60L3.4-49L0-44L-3.4-49Z", STEEL),
        path("M1.5-42Q7-42 10-47Q15-37 10-28Q7-34 1.5-34ZM-1.5-41L-8-38L-1.5-35Z", STEEL),
        path("M0-31L4-21H-4Z", house.lining),
    ]


def _pennant(house):
    return [
        rect(-1.4, -52, 2.8, 60, "#a9713b"), circle(0, -54, 2.8, PALE_GOLD),
        path("M1.4-50H15L10-42L15-34H1.4Z", house.lining),
    ]


# A rank's head and clothes, and what it holds in the black and in the red suits.
FIGURES = {
    "K": (_king, _mantle, _sword, _sceptre),
    "Q": (_queen, _bodice, _flower, _flower),
    "J": (_jack, _doublet, _halberd, _pennant),
}


def court(rank, name):
    """The framed picture of a jack, queen or king."""
    house = HOUSES[name]
    head, clothes, black_regalia, red_regalia = FIGURES[rank]
    regalia = black_regalia if name in ("Clubs", "Spades") else red_regalia
    hand = rect(-4.6, -5, 9.2, 9, house.skin, 3.5) + line("M-4-2H1M-4 1H1", INK, 0.5)
    half = group(
        path(SHOULDERS, house.robe), rect(-13, -28, 26, 29, house.lining), clothes(house),
        place(1, HEAD_Y, head(house), scale=(house.facing, 1)),
        place(39, -18, regalia(house), hand),
    )
    return group(
        path(FRAME, house.backdrop),
        clipped(path(FRAME, WHITE), around(2, half)),
        rect(-49, -3, 98, 6, PALE_GOLD, 3),
        (circle(x, 0, 1.2, house.lining, stroke="none") for x in range(-42, 43, 7)),
        circle(0, 0, 11, CREAM), suit(name, 0, 0, 14),
        line(FRAME, DEEP_GOLD, 1.3),
        **outlined(INK, 0.8),
    )
