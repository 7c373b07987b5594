"""Dice: where their pips lie, and two views of one."""

from .paint import darker, lighter, linear
from .palette import CREAM, CRIMSON, GOLD_EDGE, WHITE
from .shapes import circle, group, outlined, path, place, slab

PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(x, y) for x in (-1, 1) for y in (-1, 0, 1)],
}

# The top, left and right faces of a die, then its edges and its pips.
DIE_COLOURS = {
    "white": (WHITE, "#f1e6cf", "#d6c5a5", "#b39c74", "#3a2360"),
    "red": ("#ff7d78", "#e5484d", "#b92c3a", "#861a28", CREAM),
    "blue": ("#8accff", "#3b9eff", "#226fd0", "#154c99", CREAM),
    "gold": ("#fff0b8", "#ffcf4d", "#dd9d20", GOLD_EDGE, "#7a2a10"),
}
DIE_FACES = ("matrix(.866 .5 -.866 .5 0 -20)", "matrix(.866 .5 0 1 -17.3 10)", "matrix(.866 -.5 0 1 17.3 10)")


def die(x, y, colour, scale=1, turn=0, faces=(1, 2, 3)):
    """A die seen from above one corner, 80 high."""
    *shades, rim, pip = DIE_COLOURS[colour]
    parts = [path("M0-36L31-18V18L0 36L-31 18V-18Z", shades[2], **outlined(rim, 10))]
    parts.append(path("M0-36L31-18V18L0 36L-31 18V-18Z", shades[2], **outlined(shades[2], 6)))
    for transform, shade, value in zip(DIE_FACES, shades, faces):
        pips = [circle(px * 10, py * 10, 6 if value == 1 else 3.9, pip) for px, py in PIPS[value]]
        parts.append(group(slab(38.4, 38.4, shade, 7), pips, transform=transform))
    return place(x, y, *parts, scale=scale, turn=turn)


def flat_die(number, colour=CREAM, pips=CRIMSON):
    """A die 100 across, seen from the front."""
    return group(
        place(0, 6, slab(100, 104, darker(colour, 0.35), 22, **outlined(darker(colour, 0.75), 4))),
        place(0, -2, slab(96, 92, linear(lighter(colour, 0.4), darker(colour, 0.08)), 20)),
        (circle(25 * x, 24 * y - 2, 10, pips) for x, y in PIPS[number]),
    )
