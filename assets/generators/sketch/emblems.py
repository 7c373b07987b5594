"""The casino's colours, and the small things that turn up everywhere: suits, chips, dice and sparkles."""

from .shapes import (
    around, circle, darker, group, lighter, linear, lit, mirrored, outlined, path, place, ring, slab,
)

CREAM = "#fff8e7"
WHITE = "#ffffff"
BLACK = "#000000"
PLUM = "#2b1b4d"
NIGHT = "#160d2e"
PALE_GOLD = "#ffe28a"
DEEP_GOLD = "#d99a1e"
BRONZE = "#7a4a10"
RED = "#d62839"
INK = "#1f1a33"
GOLD = linear("#fff3c0", (0.35, PALE_GOLD), DEEP_GOLD)

SUIT_COLOURS = {"Clubs": INK, "Diamonds": RED, "Hearts": RED, "Spades": INK}
CHIP_COLOURS = {5: "#dc3340", 25: "#1fa653", 100: "#2c2b38", 500: "#8342d6", 1000: "#eca81c"}

# The right half of each suit, 100 high and centred on the origin.
_STEM = "M-1 10H3C4 30 9 43 19 50H-1Z"
_SUIT_HALVES = {
    "Clubs": "M-1-49.9A22.5 22.5 0 0 1 15-11A22.5 22.5 0 1 1 5 18L-1 12Z",
    "Diamonds": "M-1-49L0-51Q17-22 41 0Q17 22 0 51L-1 49Z",
    "Hearts": "M-1-27L0-26C5-40 13-46 24-46C38-46 47-35 47-20C47 6 16 23 0 49L-1 47Z",
    "Spades": "M-1-49L0-51C14-27 45-13 45 11C45 25 36 33 24 33C14 33 7 28 2 19H-1Z",
}
_DIE_PIPS = {
    3: ((-1, -1), (0, 0), (1, 1)),
    5: ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)),
}


def suit(name, x, y, size, fill=None, turn=0):
    """A suit's pip, `size` high."""
    fill = fill or SUIT_COLOURS[name]
    stem = path(_STEM, fill) if SUIT_COLOURS[name] == INK else ""
    half = path(_SUIT_HALVES[name], fill) + stem
    return place(x, y, mirrored(half), scale=size / 100, turn=turn, stroke="none")


def sparkle(x, y, size, fill=WHITE, **style):
    """A four-pointed glint that reaches `size` from its centre."""
    glint = path("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", fill, stroke="none")
    return place(x, y, glint, scale=size / 10, **style)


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


def die(number, colour=CREAM, pips=RED):
    """A die 100 across that shows a three or a five."""
    return group(
        place(0, 6, slab(100, 104, darker(colour, 0.35), 22, **outlined(darker(colour, 0.75), 4))),
        place(0, -2, slab(96, 92, linear(lighter(colour, 0.4), darker(colour, 0.08)), 20)),
        (circle(25 * x, 24 * y - 2, 10, pips) for x, y in _DIE_PIPS[number]),
    )
