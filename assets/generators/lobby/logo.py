"""The logo and the window's icon."""

from sketch.dice import flat_die
from sketch.emblems import CHIP_COLOURS, chip, suit
from sketch.lettering import SERIF, arc_text, raised, text
from sketch.light import glow, shadow, sparkle
from sketch.paint import linear, radial
from sketch.palette import BLACK, BRONZE, CREAM, CRIMSON, GOLD, GOLD_LETTER_SIDE, NIGHT, PALE_GOLD, WHITE
from sketch.shapes import circle, document, outlined, path, place, polar, slab
from table.cards import CORNER, HEIGHT, WIDTH, face

SIGN_RADIUS = 1500


def _card(rank, name, x, y, scale, turn):
    under = shadow(slab(WIDTH, HEIGHT, BLACK, CORNER), softness=4)
    return place(x, y, under, face(rank, name), scale=scale, turn=turn)


def bulb(x, y, radius):
    """One of the lights round a sign."""
    return glow(x, y, 3.4 * radius, 3.4 * radius, PALE_GOLD, 0.9) + circle(x, y, radius, WHITE)


def _marquee():
    """The lit sign that carries the second word."""
    board = "M-268 4Q0-46 268 4L286 62L256 116Q0 70-256 116L-286 62Z"
    along = [step * 0.96 for step in range(-10, 11)]
    bulbs = [polar(SIGN_RADIUS, angle) for angle in along]
    bulbs += [polar(SIGN_RADIUS - 94, angle * 1.02) for angle in along]
    return [
        shadow(path(board, BLACK), drop=8, softness=6, strength=0.6),
        path(board, BRONZE, **outlined(BRONZE, 16)),
        path(board, linear("#d92f48", "#7c1537"), **outlined(GOLD, 10)),
        (bulb(x, y + SIGN_RADIUS - 10, 3) for x, y in bulbs),
    ]


def picture():
    """The logo, 600 by 300."""
    def golden(letters):
        face_colours = ("#fffbe0", PALE_GOLD, "#f0a623")
        return raised(text(letters, 0, 0, 112, font=SERIF), 112, face_colours, "#a8620c", NIGHT)

    bent = arc_text("BLACKJACK", 70, 70 - SIGN_RADIUS, 4)
    return document(
        600, 300,
        _card("A", "Spades", -196, -46, 0.82, -22), _card("K", "Hearts", 196, -46, 0.82, 22),
        place(0, 14, _marquee()),
        place(0, 77, raised(bent, 70, (WHITE, CREAM, PALE_GOLD), GOLD_LETTER_SIDE, NIGHT)),
        place(0, -26, (place(122 * side, 4, golden("O"), turn=4 * side) for side in (-1, 1)), golden("RV")),
        place(0, -128, path("M-22 10L-28-12L-12-3L0-18L12-3L28-12L22 10Z", GOLD, **outlined(NIGHT, 3))),
        place(-250, 118, flat_die(5), scale=0.44, turn=-18),
        place(252, 118, flat_die(3, CRIMSON, WHITE), scale=0.44, turn=16),
        sparkle(-92, -124, 12, PALE_GOLD), sparkle(92, -124, 12, PALE_GOLD), sparkle(148, -90, 14),
        centred=True, format="png8",
    )


def spade_chip():
    """A red chip of radius 50 with a spade on it."""
    return chip(CHIP_COLOURS[5]) + suit("Spades", 0, -1, 42)


def icon():
    """The window's icon: a blackjack on the felt."""
    return document(
        128, 128, slab(122, 122, radial("#22a066", "#0a3d2a", reach=0.7), 26, **outlined(GOLD, 5)),
        _card("K", "Hearts", -17, -3, 0.46, -14), _card("A", "Spades", 15, -2, 0.46, 12),
        place(-28, 32, circle(0, 6, 51, NIGHT), spade_chip(), scale=0.42), centred=True,
    )
