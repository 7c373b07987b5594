"""The opaque walls behind the shop and the collection, large enough for every shape of screen."""

import math

from sketch.emblems import SUIT_COLOURS, suit
from sketch.light import glow, sparkle
from sketch.palette import LAMPLIGHT, NIGHT, WOOD
from sketch.shapes import circle, document, group, line, path, rect
from sketch.valuables import heap, stack

WIDTH, HEIGHT = 1000, 1750
TILE = 125


def _wallpaper(ground, figure):
    """A trellis with a suit in each of its diamonds, lit from the middle."""
    parts = [rect(0, 0, WIDTH, HEIGHT, ground), glow(500, 760, 760, 1050, LAMPLIGHT, 0.3)]
    for offset in range(-HEIGHT, WIDTH + HEIGHT, TILE):
        parts.append(
            line(f"M{offset} 0l{HEIGHT} {HEIGHT}M{offset} 0l{-HEIGHT} {HEIGHT}", figure, 2, opacity=0.13)
        )
    names = list(SUIT_COLOURS)
    for row in range(HEIGHT * 2 // TILE + 1):
        for column in range(WIDTH // TILE + 1):
            x = (column + (row + 1) % 2 / 2) * TILE
            parts.append(
                group(suit(names[(column * 2 + row) % 4], x, row * TILE / 2, 34, figure), opacity=0.12)
            )
    return parts


def _curtains():
    """Red velvet, drawn back to each side."""
    parts = []
    for side, x in ((1, 0), (-1, WIDTH)):
        for reach, colour in (
            (190, "#7d1527"),
            (150, "#a82334"),
            (108, "#8c1a2c"),
            (66, "#b92c3a"),
            (28, "#8c1a2c"),
        ):
            top, waist, hem = side * reach, side * reach * 0.3, side * reach * 0.7
            outline = (
                f"M0 0H{top}C{top} 520 {top * 0.8} 820 {waist} 1000C{hem} 1200 {hem} 1500 {hem} {HEIGHT}H0Z"
            )
            parts.append(path(outline, colour, transform=f"translate({x} 0)"))
    return parts


def _garland(y):
    """A string of warm bulbs that hangs in three swags."""
    points = [(x, y + 46 * abs(math.sin(x * 3 * math.pi / WIDTH))) for x in range(0, WIDTH + 1, 5)]
    parts = [line("M" + "L".join(f"{px} {py:.1f}" for px, py in points), NIGHT, 3, opacity=0.6)]
    for px, py in points[4::8]:
        parts += [glow(px, py + 8, 30, 30, LAMPLIGHT, 0.7), circle(px, py + 8, 7, "#fff3c4")]
    return parts


def _shop():
    stacks = [stack(x, 1560, 5 + x * 7 % 9, 1.1) for x in range(40, WIDTH, 131)]
    heaps = [heap(x, 1600, 7, 4, 0.9) for x in range(0, WIDTH + 1, 250)]
    glints = [
        sparkle(90 + index * 331 % 820, 260 + index * 197 % 1200, 7 + index % 3 * 4, opacity=0.6)
        for index in range(22)
    ]
    floor = rect(0, 1590, WIDTH, HEIGHT - 1590, WOOD)
    return [*_wallpaper("#35196b", "#d9b8ff"), *glints, *_curtains(), floor, *stacks, *heaps]


def _gallery():
    return [*_wallpaper("#0d4a52", "#b8ffe9"), *_garland(236)]


def sprites():
    """Yields the name and the source of each wall."""
    yield "shop_bg", document(WIDTH, HEIGHT, *_shop(), format="jpg")
    yield "collect_bg", document(WIDTH, HEIGHT, *_gallery(), format="jpg")
