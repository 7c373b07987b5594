"""The icons that float over the nodes, and the pennants beneath them."""

from sketch.lettering import text
from sketch.light import shadow, sparkle
from sketch.paint import darker, lighter, linear, lit, pattern
from sketch.palette import BLACK, BRONZE, CREAM, CRIMSON, DEEP_GOLD, GOLD, INK, PALE_GOLD, WHITE
from sketch.shapes import (
    circle, clipped, document, group, line, mirrored, outlined, path, place, rect, slab, star,
)
from sketch.valuables import coin, stack

from .nodes import EMPTY, NODES, START

ICON_SIZE = 140
FLAG_SIZE = (140, 44)
JIGSAW = (
    "M-34-34H-9C-21-58 21-58 9-34H34V-9C58-21 58 21 34 9V34H9C21 10-21 10-9 34H-34V9C-10 21-10-21-34-9Z"
)


def _sticker(outline, *children):
    """Shapes on a white border that follows `outline`, so that they stand out from any scenery."""
    return [
        shadow(path(outline, BLACK, **outlined(BLACK, 10)), drop=4),
        path(outline, WHITE, **outlined(WHITE, 12)),
        *children,
    ]


def _piece(*markings):
    body = path(JIGSAW, linear("#c689ff", "#7a35dc"))
    rim = line(JIGSAW, "#43168a", 3)
    piece = _sticker(JIGSAW, clipped(body, body, *markings), rim)
    return [place(-4, 12, piece, turn=-10, scale=1.06), sparkle(46, -38, 13, PALE_GOLD), sparkle(-50, -32, 8)]


def _mystery_piece():
    return _piece(line("M-28-27H-14", WHITE, 4, opacity=0.6), text("?", 7, 11, 50, WHITE))


def _picture_piece():
    return _piece(
        slab(120, 120, linear("#4db4ff", "#d7f3ff")), circle(16, -16, 11, "#ffd23e"),
        path("M-60 20Q-20-22 12 8T60 0V60H-60Z", "#5ec455"), path("M-60 34Q10 0 60 22V60H-60Z", "#2f9a4b"),
    )


def _coins():
    outline = "M-48 31V-34A26 10 0 0 1 4-34V-19A26 10 0 0 1 48-12V20A31 31 0 0 1-4 39Q-44 45-48 31Z"
    stacks = stack(22, 19, 3, 0.86) + stack(-22, 29, 7, 0.86)
    return [*_sticker(outline, stacks, coin(17, 17)), sparkle(38, -40, 12, PALE_GOLD)]


def _treasure():
    outline = "M-48 44L-52 0L-46-6L-50-30Q-48-46-32-46H32Q48-46 50-30L46-6L52 0L48 44Z"
    heap = ((-30, -2), (30, -2), (-16, -12), (16, -11), (0, -18), (-4, -2), (14, 0))
    chest = group(
        path(outline, "#9a4f22"), path("M-38-6L-41-28Q-40-37-30-37H30Q40-37 41-28L38-6Z", "#5a1f2e"),
        (coin(x, y, 0.42) for x, y in heap), path("M-48 44L-52 2H52L48 44Z", lit("#b8612a")),
        line("M-49 24H49", BRONZE, 1.5), mirrored(path("M30 4H42L40 44H29Z", GOLD)),
        rect(-54, 0, 108, 10, GOLD, 3), rect(-11, 4, 22, 24, GOLD, 6), circle(0, 16, 3, INK),
        **outlined("#55290e", 2.5),
    )
    return [*_sticker(outline, chest), sparkle(26, -26, 13), sparkle(-56, -46, 9, PALE_GOLD)]


def _tax():
    sheet = "M-38-48H22L38-32V46L25 39L13 46L0 39L-13 46L-25 39L-38 46Z"
    bill = _sticker(
        sheet, path(sheet, linear(CREAM, "#e9d8b0"), **outlined("#7d6444", 2.5)),
        path("M22-48V-32H38Z", "#cdb787", **outlined("#7d6444", 2)),
        line("M-26-35H8M-26-25H20M-26 27H0M14 27H26", "#a8946e", 4),
    )
    stamp = slab(94, 36, lit(CRIMSON), 6, **outlined(WHITE, 3)) + text("TAX", 0, 11, 31, WHITE)
    return [place(0, 0, bill, turn=6), place(0, 1, stamp, turn=-10)]


def _broken_piece():
    crack = "L10-34L-4-14L10 2L-2 24V70"
    piece = path(JIGSAW, linear("#8d88ab", "#55507a"), **outlined(INK, 3))
    bordered = path(JIGSAW, WHITE, **outlined(WHITE, 12)) + piece
    for side in (-1, 1):
        half = clipped(path(f"M{70 * side}-70H10{crack}H{70 * side}Z", WHITE), bordered)
        yield place(10 * side - 5, 12, half, turn=11 * side, scale=0.95)
    bolt = "M-2-54H20L8-22H23L-8 36L-1-8H-16Z"
    yield _sticker(bolt, path(bolt, lit("#ff4d55"), **outlined("#7d1020", 2.5)))


def _start():
    cloth = "M4-44Q26-54 38-44T62-44V-4Q50 6 38-4T4-4Z"
    chequer = pattern(22, 22, rect(0, 0, 22, 22, WHITE), rect(0, 0, 11, 11, INK), rect(11, 11, 11, 11, INK))
    flag = _sticker(
        cloth, path(cloth, chequer, **outlined(INK, 2)), line("M4-48V52", BRONZE, 7),
        line("M4-48V52", DEEP_GOLD, 4), circle(4, -52, 6, GOLD, **outlined(BRONZE, 1.5)),
    )
    return [
        mirrored(place(4, 12, flag, turn=20, scale=0.8)),
        place(0, 24, star(5, 20, 10, GOLD, **outlined(BRONZE, 2))),
    ]


ICONS = {
    "icon_random": _mystery_piece,
    "icon_puzzle": _picture_piece,
    "icon_coins": _coins,
    "icon_treasure": _treasure,
    "icon_tax": _tax,
    "icon_broken": _broken_piece,
    "icon_depart": _start,
    "icon_none": list,
}


def icons():
    """Yields the name and picture of each icon."""
    for name, draw in ICONS.items():
        yield name, document(ICON_SIZE, ICON_SIZE, draw(), centred=True)


def _pennant(node):
    if node.landing is EMPTY:
        return []
    words = "START" if node.landing is START else f"{node.value:+}"
    colour = "#2f8ae8" if node.landing is START else node.landing.colour
    reach = 22 + 9 * len(words)
    cloth = f"M{-reach}-17H{reach}l-9 17l9 17H{-reach}l9-17Z"
    edge = darker(colour, 0.65)
    return [
        path(cloth, linear(lighter(colour, 0.2), colour), **outlined(WHITE, 3)),
        text(words, 0, 10, 27, edge, **outlined(edge, 5)), text(words, 0, 10, 27, WHITE),
    ]


def flags():
    """Yields the name and picture of each pennant that a node needs."""
    for name, node in {node.flag: node for node in NODES}.items():
        yield name, document(*FLAG_SIZE, _pennant(node), centred=True)
