"""The shop's art: six hoards of coins and six of dice, each larger than the last, and the discount seals."""

from sketch.dice import die
from sketch.emblems import suit
from sketch.lettering import text
from sketch.light import glow, sparkle
from sketch.palette import BLUE, BRASS, CREAM, GREEN, NIGHT, PALE_GOLD, PURPLE, RED, WHITE, WOOD, WOOD_EDGE
from sketch.shapes import document, ellipse, line, outlined, path, place, star
from sketch.valuables import chest, coin, gem, heap, sack, stack

DISCOUNTS = (40, 50, 60)


def _cup(x, y):
    """A leather dice cup that stands on (x, y)."""
    return place(
        x, y,
        ellipse(0, -122, 56, 15, WOOD_EDGE, **outlined("#ffd257", 6)),
        die(-16, -132, "blue", 0.75, -14, (5, 1, 3)),
        die(22, -138, "gold", 0.7, 18, (6, 2, 4)),
        path("M-56-122A56 15 0 0 0 56-122L44-10A44 12 0 0 1-44-10Z", WOOD, **outlined(WOOD_EDGE, 2.5)),
        line("M-56-122A56 15 0 0 0 56-122M-45-20A45 12 0 0 0 45-20", "#ffd257", 6),
        line("M-40-98L-34-34", WHITE, 6, opacity=0.22),
        suit("Clubs", 0, -62, 42, BRASS),
    )


def _coin_hoards():
    """The hoards, drawn about the middle of the ground that they stand on."""
    yield [stack(-38, -28, 5, 1.65), coin(44, -60, 1.65, 10)]
    yield [stack(0, -38, 9, 1.3), stack(-72, -18, 6, 1.3), stack(72, -22, 4, 1.3), coin(16, -38, 1.25, -8)]
    yield [
        *[stack(x, -42, count, 1.05) for x, count in ((-62, 8), (64, 9), (0, 12))],
        *[stack(x, -14, count, 1.05) for x, count in ((-96, 3), (96, 4), (-32, 5))],
        coin(34, -32, 1.1, 12),
    ]
    yield [
        sack(0, -10, RED, heap(0, 0, 3, 3) + coin(16, -26, 0.6, 15), 1.12),
        stack(-96, -8, 4),
        stack(100, -14, 2),
        coin(70, -22, 0.9, 12),
    ]
    yield [chest(0, -12, WOOD, heap(0, -2, 6, 4), 1.05), stack(-106, -4, 3, 0.9), coin(104, -24, 0.9, 12)]
    jewels = gem(-42, -28, RED, 0.9, -20) + gem(44, -26, BLUE, 0.9, 20) + gem(0, -68, GREEN)
    yield [
        stack(-112, -30, 9, 0.85),
        stack(112, -30, 11, 0.85),
        chest(0, -20, PURPLE, heap(0, -2, 6, 6) + jewels, 1.06),
        heap(-84, -6, 3, 3),
        heap(84, -6, 3, 2),
        coin(-28, -14, 0.7, -12),
        gem(30, -8, RED, 0.9, 14),
    ]


def _dice_hoards():
    yield [die(0, -90, "white", 2, 0, (5, 1, 3))]
    yield [die(52, -106, "red", 1.6, 12, (6, 2, 4)), die(-46, -66, "white", 1.6, -8, (5, 1, 3))]
    yield [
        die(0, -128, "blue", 1.25, 0, (4, 5, 1)),
        die(-52, -54, "white", 1.25, -6, (5, 1, 3)),
        die(52, -54, "red", 1.25, 8, (6, 2, 4)),
    ]
    yield [
        place(0, -22, _cup(0, 0), scale=1.12),
        die(-78, -40, "white", 1.05, -10, (5, 1, 3)),
        die(78, -38, "red", 1.05, 10, (6, 2, 4)),
    ]
    brimful = (
        die(0, -30, "gold", 0.7) + die(-26, -8, "red", 0.7, -16) + die(26, -8, "white", 0.7, 14, (4, 5, 1))
    )
    yield [
        sack(0, -10, PURPLE, brimful, 1.08),
        die(-96, -36, "white", 0.9, -10, (5, 1, 3)),
        die(104, -52, "blue", 0.8, 14),
        die(70, -26, "red", 0.8, 6, (6, 2, 4)),
    ]
    piled = [
        (0, -58, "gold"),
        (-34, -36, "blue"),
        (34, -36, "red"),
        (-58, -8, "red"),
        (58, -8, "gold"),
        (0, -12, "white"),
    ]
    load = "".join(die(x, y, colour, 0.78, x // 4, (5, 1, 3)) for x, y, colour in piled)
    yield [
        chest(0, -14, WOOD, load, 1.06),
        die(-106, -32, "white", 0.85, -12, (6, 2, 4)),
        die(106, -30, "gold", 0.85, 12, (4, 5, 1)),
    ]


def _hoard(parts, rank):
    """A hoard on its shadow. The higher its rank, the more it sparkles."""
    glints = [
        (-78, -128, 11),
        (92, -150, 13),
        (-112, -176, 9),
        (58, -206, 9),
        (126, -196, 12),
        (-52, -214, 10),
    ]
    ground = glow(0, -6, 100 + rank * 8, 24, NIGHT, 0.8)
    return ground + "".join(parts) + "".join(sparkle(*glint) for glint in glints[:rank])


def _starter_pack():
    load = (
        heap(0, -2, 6, 5)
        + die(-44, -34, "red", 0.62, -14, (6, 2, 4))
        + die(42, -38, "white", 0.62, 14, (5, 1, 3))
    )
    parts = [
        stack(-118, -26, 7, 0.8),
        stack(118, -26, 9, 0.8),
        chest(0, -18, RED, load + coin(0, -66, 0.62, 8)),
        heap(-92, -6, 3, 3, 0.55),
        die(104, -22, "blue", 0.66, 10, (4, 5, 1)),
        coin(54, -12, 0.6, 12),
        gem(-30, -6, GREEN, 0.7, -12),
    ]
    return document(500, 400, place(250, 368, _hoard(parts, 6), scale=1.62), format="png8")


def _seal(*lettering):
    return document(
        120, 120,
        place(60, 63, star(14, 54, 46, NIGHT, opacity=0.35)),
        place(60, 59, star(14, 54, 46, RED, **outlined(PALE_GOLD, 3)), *lettering, turn=10),
    )


def sprites():
    """Yields the name and the source of each picture."""
    for kind, hoards in (("coin", _coin_hoards()), ("dice", _dice_hoards())):
        for rank, parts in enumerate(hoards, start=1):
            yield f"{kind}{rank}", document(300, 260, place(150, 238, _hoard(parts, rank)), format="png8")
    for discount in DISCOUNTS:
        yield f"dazhe_{discount}", _seal(
            text(f"{discount}%", 0, 4, 33, CREAM), text("OFF", 0, 30, 25, PALE_GOLD)
        )
    yield "seal", _seal()
    yield "starter_pack", _starter_pack()
