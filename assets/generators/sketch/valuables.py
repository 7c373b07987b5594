"""Coins, gems and the things that hold them, each drawn about the point that it is given."""

from .emblems import suit
from .light import glow
from .palette import (
    BRASS, DEEP_GOLD, GOLD_EDGE, LAMPLIGHT, OLD_BRASS, PALE_GOLD, PLUM, PURPLE, RED, WHITE, WOOD_EDGE,
)
from .shapes import circle, ellipse, line, outlined, path, place, rect

COIN_THICKNESS = 10


def coin(x, y, scale=1, turn=0):
    """A coin seen from the front, 64 across."""
    return place(
        x, y,
        circle(2, 3, 31, "#b87412", **outlined(GOLD_EDGE, 2)),
        circle(0, 0, 31, BRASS, **outlined(GOLD_EDGE, 2)),
        circle(0, 0, 23, OLD_BRASS, **outlined("#fff0b8", 1.5)),
        suit("Spades", 0, 1, 29, GOLD_EDGE),
        suit("Spades", 0, -1, 29, "#fff0b8"),
        scale=scale, turn=turn,
    )


def lying_coin(x, y, scale=1, turn=0):
    """A coin that lies flat, 64 across."""
    return place(
        x, y,
        path(f"M-31 0v{COIN_THICKNESS}a31 12 0 0 0 62 0V0Z", DEEP_GOLD, **outlined(GOLD_EDGE, 1.6)),
        line("M-22 11v6M-11 13v6M0 14v6M11 13v6M22 11v6", "#a96c10", 1.6),
        ellipse(0, 0, 31, 12, PALE_GOLD, **outlined("#a96c10", 1.4)),
        ellipse(0, 0, 21, 7.5, "#f7c443", **outlined("#fff6d0", 1.2)),
        scale=scale, turn=turn,
    )


def stack(x, y, count, scale=1):
    """A slightly untidy stack of coins that stands on (x, y)."""
    coins = [lying_coin((level * 7 % 5 - 2) * 0.9, -COIN_THICKNESS * (level + 1)) for level in range(count)]
    return place(x, y, *coins, scale=scale)


def heap(x, y, width, rows, scale=0.62):
    """A mound of coins whose lowest row, `width` coins long, lies at y."""
    coins = []
    for row in reversed(range(rows)):
        count = width - row
        for index in range(count):
            tilt = (index * 37 + row * 53) % 50 - 25
            coins.append(lying_coin((index - (count - 1) / 2) * 46, -row * 20 + tilt / 6, turn=tilt))
    half = (width - 1) * 23
    mound = path(
        f"M{-half} 12L{-half + rows * 23 - 23} {20 - rows * 20}H{half - rows * 23 + 23}L{half} 12Z", "#b87412"
    )
    return place(x, y, mound, *coins, scale=scale)


def sack(x, y, colour, contents, scale=1):
    """An open sack that stands on (x, y). Its contents are drawn about the middle of its mouth."""
    dark = {RED: "#861a28", PURPLE: "#34196f"}[colour]
    return place(
        x, y,
        ellipse(0, -138, 54, 15, dark),
        place(0, -138, contents),
        path("M-36-108C-92-72-98 0-48 0H48C98 0 92-72 36-108Z", colour, **outlined(dark, 3)),
        path(
            "M-56-140Q-28-122 0-128Q28-122 56-140Q54-120 36-106H-36Q-54-120-56-140Z",
            colour,
            **outlined(dark, 3),
        ),
        line("M-46-82Q-68-56-64-28", WHITE, 6, opacity=0.3),
        rect(-41, -113, 82, 12, BRASS, 6, **outlined(GOLD_EDGE, 2)),
        line("M26-104Q44-92 42-74M26-104Q54-102 58-86", "#ffd257", 4),
        circle(0, -50, 29, "none", **outlined(PALE_GOLD, 3)),
        suit("Spades", 0, -51, 36, BRASS),
        scale=scale,
    )


def chest(x, y, colour, contents, scale=1):
    """An open chest, 190 wide, that stands on (x, y). Its contents are drawn about the middle of its rim."""
    trim = outlined(GOLD_EDGE, 2)
    return place(
        x, y,
        path("M-88-84L-98-160Q-96-190-62-192H62Q96-190 98-160L88-84Z", BRASS, **trim),
        path("M-77-84L-86-158Q-84-179-60-180H60Q84-179 86-158L77-84Z", colour, **trim),
        path("M-68-84L-75-152Q-74-168-56-169H56Q74-168 75-152L68-84Z", "#2a0f24", opacity=0.6),
        glow(0, -112, 100, 76, LAMPLIGHT, 1),
        place(0, -88, contents),
        path("M-92-82H92L86 0H-86Z", colour, **outlined(WOOD_EDGE, 2.5)),
        line("M-88-54H88M-86-30H86", "#2a0f24", 2, opacity=0.4),
        *[rect(left, -80, 18, 78, OLD_BRASS, 2, **trim) for left in (-70, 52)],
        *[circle(rivet, height, 3, "#fff0b8") for rivet in (-61, 61) for height in (-56, -28)],
        rect(-98, -88, 196, 18, BRASS, 6, **trim),
        rect(-91, -13, 182, 15, BRASS, 5, **trim),
        path("M-21-78H21V-48Q21-32 0-25Q-21-32-21-48Z", BRASS, **trim),
        path("M-3-54A7 7 0 1 1 3-54L5-41H-5Z", WOOD_EDGE),
        scale=scale,
    )


def gem(x, y, colour, scale=1, turn=0):
    """A cut stone, 44 across."""
    return place(
        x, y,
        path("M-13-15H13L22-4L0 20L-22-4Z", colour, **outlined(PLUM, 1.5), stroke_opacity=0.6),
        path("M-13-15H13L8-4H-8Z", WHITE, opacity=0.5),
        line("M-21-4H21M-8-4L0 18L8-4", WHITE, 1.2, opacity=0.6),
        scale=scale, turn=turn,
    )
