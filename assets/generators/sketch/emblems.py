"""The casino's emblems, which turn up everywhere: the suits, the chip and the ribbon."""

from .light import shadow
from .paint import darker, lighter, linear, lit
from .palette import BLACK, CREAM, CRIMSON, INK, PALE_GOLD, WHITE
from .shapes import around, circle, group, line, mirrored, outlined, path, place, ring

SUIT_COLOURS = {"Clubs": INK, "Diamonds": CRIMSON, "Hearts": CRIMSON, "Spades": INK}
CHIP_COLOURS = {5: "#dc3340", 25: "#1fa653", 100: "#2c2b38", 500: "#8342d6", 1000: "#eca81c"}

# The right half of each suit, 100 high and centred on the origin.
_STEM = "M-1 10H3C4 30 9 43 19 50H-1Z"
_SUIT_HALVES = {
    "Clubs": "M-1-49.9A22.5 22.5 0 0 1 15-11A22.5 22.5 0 1 1 5 18L-1 12Z",
    "Diamonds": "M-1-49L0-51Q17-22 41 0Q17 22 0 51L-1 49Z",
    "Hearts": "M-1-27L0-26C5-40 13-46 24-46C38-46 47-35 47-20C47 6 16 23 0 49L-1 47Z",
    "Spades": "M-1-49L0-51C14-27 45-13 45 11C45 25 36 33 24 33C14 33 7 28 2 19H-1Z",
}


def suit(name, x, y, size, fill=None, turn=0):
    """A suit's pip, `size` high."""
    fill = fill or SUIT_COLOURS[name]
    stem = path(_STEM, fill) if SUIT_COLOURS[name] == INK else ""
    half = path(_SUIT_HALVES[name], fill) + stem
    return place(x, y, mirrored(half), scale=size / 100, turn=turn, stroke="none")


def chip(colour):
    """A blank chip of radius 50, seen from above."""
    insert = path("M-9.5-48.6A49.5 49.5 0 0 1 9.5-48.6L7.4-37.5A38 38 0 0 0-7.4-37.5Z", CREAM)
    return group(
        circle(0, 0, 50, lit(colour)),
        around(6, insert, place(0, 0, circle(0, -43, 2.2, CREAM), turn=30)),
        ring(0, 0, 49.5, darker(colour, 0.4), 1.2),
        circle(0, 0, 34.5, linear(darker(colour, 0.4), lighter(colour, 0.3))),
        circle(0, 0, 32, linear(WHITE, "#f1e2bd")),
    )


def ribbon(colour, trim=PALE_GOLD):
    """A blank, arched ribbon with forked tails, 306 across and centred on the origin."""
    band = "M-124-27Q0-43 124-27V35Q0 19-124 35Z"
    edge = outlined(darker(colour, 0.7), 2.5)
    return group(
        shadow(path(band, BLACK), drop=7, softness=4),
        mirrored(
            path("M100-14L153-8L139 20L153 51L100 44Z", darker(colour, 0.28), **edge),
            path("M100 44L124 35L100 30Z", darker(colour, 0.65), **edge),
        ),
        path(band, lit(colour), **edge),
        line("M-122-21Q0-37 122-21M-122 29Q0 13 122 29", trim, 2),
    )
