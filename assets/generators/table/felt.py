"""The table top: one opaque picture, drawn round the middle of the screen, that fills any screen's shape."""

import math

from sketch.emblems import CHIP_COLOURS, SUIT_COLOURS, suit
from sketch.lettering import arc_text
from sketch.light import sparkle
from sketch.paint import darker, lighter, linear, mix, pattern, radial
from sketch.palette import BLACK, CREAM, DEEP_GOLD, GOLD, NIGHT, PALE_GOLD, PLUM, WHITE
from sketch.shapes import (
    document, ellipse, group, line, mirrored, outlined, path, place, polar, rect, ring, slab,
)

from .parts import FELT_ORDER, picture, prefab, sprite

WIDTH, HEIGHT = 1020, 1620
# The rules are printed on circles round this point behind the dealer.
ARC_CENTRE_Y = -640
RAIL_Y = 392
# Only tall screens see the rack on the dealer's edge; on others it lies under the header.
DEALER_EDGE_Y = -436


def _cloth():
    weave = pattern(6, 6, rect(0, 0, 3, 3, WHITE, opacity=0.018), rect(3, 3, 3, 3, BLACK, opacity=0.035))
    corners = ((24, 24), (72, 24), (72, 72), (24, 72))
    damask = pattern(96, 96, (suit(name, *at, 20, BLACK) for name, at in zip(SUIT_COLOURS, corners)))
    return [
        slab(WIDTH, HEIGHT, "#0a3d2a"),
        ellipse(0, -20, 700, 820, radial("#1b8a57", (0.3, "#16794c"), "#0a3d2a")),
        slab(WIDTH, HEIGHT, damask, opacity=0.04),
        slab(WIDTH, HEIGHT, weave),
    ]


def _rule(words, y, size, colour, spacing):
    return place(0, y, arc_text(words, size, y - ARC_CENTRE_Y, spacing), fill=colour)


def _rules():
    inner, outer, half_angle = 650, 698, 24.5
    (x0, y0), (x1, y1) = polar(inner, 180 - half_angle), polar(outer, 180 - half_angle)
    band = (
        f"M{-x0} {y0}A{inner} {inner} 0 0 0 {x0} {y0}A24 24 0 0 1 {x1} {y1}"
        f"A{outer} {outer} 0 0 1 {-x1} {y1}A24 24 0 0 1 {-x0} {y0}Z"
    )
    stud = sparkle(*polar((inner + outer) / 2, 180 - half_angle + 1.2), 11, PALE_GOLD)
    return group(
        _rule("BLACKJACK PAYS 3 TO 2", -62, 37, PALE_GOLD, 1.5),
        _rule("DEALER STANDS ON ALL 17s", -16, 23, CREAM, 2.5),
        place(0, ARC_CENTRE_Y, path(band, "#06301f70", **outlined(PALE_GOLD, 2.2)), mirrored(stud)),
        _rule("INSURANCE PAYS 1 TO 1", 44, 27, PALE_GOLD, 4),
        opacity=0.85,
    )


def _seats():
    """The printed places of the two hands, which show while the table is empty."""
    return group(
        place(0, -258, slab(152, 174, "none", 12, **outlined(CREAM, 2))),
        (suit(name, x, -258, 24, CREAM) for name, x in zip(SUIT_COLOURS, (-48, -16, 16, 48))),
        ring(0, 200, 78, CREAM, 3), ring(0, 200, 69, CREAM, 1.2), suit("Spades", 0, 198, 66, CREAM),
        opacity=0.16,
    )


def _rail():
    """The padded rail on the player's side, and the carpet beyond it."""
    def edge(drop):
        return f"M-560 {drop - 130}C-420 {drop - 30}-220 {drop} 0 {drop}S420 {drop - 30} 560 {drop - 130}"

    def below(drop, fill):
        return path(edge(drop) + "V500H-560Z", fill)

    lattice = pattern(48, 48, line("M0 24L24 0L48 24L24 48Z", PLUM, 2), sparkle(24, 24, 6, PLUM))
    padding = (
        below(26 + 4 * step, mix(NIGHT, "#553a90", math.sin(math.pi * ((step + 1) / 25) ** 0.7)))
        for step in range(24)
    )
    return place(
        0, RAIL_Y, (below(-4 * step, BLACK + "0c") for step in range(1, 8)),
        below(0, PALE_GOLD), below(2, DEEP_GOLD), below(5, "#7d4223"), below(18, "#5c2f1a"), padding,
        below(122, "#1c1238"), below(122, lattice),
        (line(edge(drop), PALE_GOLD, 1.4, stroke_dasharray="7 7", opacity=0.4) for drop in (36, 108)),
    )


def _dealer_edge():
    """The wooden edge on the dealer's side, with the house's rack of chips."""
    def roll(colour):
        rounded = linear(darker(colour, 0.5), (0.35, lighter(colour)), darker(colour, 0.55), towards=(1, 0))
        for index, y in enumerate(range(-89, -47, 7)):
            yield rect(-19, y, 38, 6.2, rounded, 1.5)
            yield rect(index * 11 % 26 - 17, y, 7, 6.2, CREAM, opacity=0.8)

    colours = [colour for colour in CHIP_COLOURS.values() for _ in range(2)]
    return place(
        0, DEALER_EDGE_Y,
        rect(-WIDTH / 2, 0, WIDTH, 36, linear(BLACK + "70", BLACK + "00")),
        rect(-WIDTH / 2, -380, WIDTH, 380, linear("#2d1408", (0.7, "#5c2f1a"), "#8a4b28")),
        rect(-WIDTH / 2, -4, WIDTH, 5, GOLD), rect(-228, -95, 456, 53, NIGHT, 10, **outlined(DEEP_GOLD, 3)),
        (place(44 * index - 198, 0, roll(colour)) for index, colour in enumerate(colours)),
    )


def sources():
    """Yields the felt and the table's template."""
    layers = [_cloth(), _rules(), _seats(), _rail(), _dealer_edge()]
    yield picture("felt", document(WIDTH, HEIGHT, layers, centred=True, format="jpg"))
    felt = {"name": "felt", "sprite": sprite("felt", FELT_ORDER)}
    yield prefab("TableRoot", children=[felt, {"name": "chipRoot"}])
