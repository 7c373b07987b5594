"""The table top: one opaque picture, drawn round the middle of the screen, that fills any screen's shape."""

from sketch.emblems import BLACK, CREAM, DEEP_GOLD, NIGHT, PALE_GOLD, SUIT_COLOURS, WHITE, sparkle, suit
from sketch.lettering import arc_text
from sketch.shapes import (
    document, ellipse, glow, group, line, linear, mirrored, outlined, path, pattern, place, polar, radial,
    rect, ring, slab,
)

from .templates import FELT_ORDER, picture, prefab, sprite

WIDTH, HEIGHT = 1020, 1620
# The rules are printed on circles round this point behind the dealer.
ARC_CENTRE_Y = -640
RAIL_Y = 470
DEALER_EDGE_Y = -560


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
        place(0, -258, slab(190, 200, "none", 16, **outlined(CREAM, 2))),
        (suit(name, x, -258, 26, CREAM) for name, x in zip(SUIT_COLOURS, (-54, -18, 18, 54))),
        ring(0, 200, 78, CREAM, 3), ring(0, 200, 69, CREAM, 1.2), suit("Spades", 0, 198, 66, CREAM),
        opacity=0.16,
    )


def _rails():
    """The padded rail on the player's side and the wooden edge on the dealer's."""
    curve = "M-560-200C-420-50-220 0 0 0S420-50 560-200"
    layers = (
        (-6, BLACK + "20", 56), (-2, BLACK + "30", 36), (0, DEEP_GOLD, 24), (8, "#5c2f1a", 32),
        (66, NIGHT, 104), (62, "#2b1b4d", 84), (54, "#382463", 54), (46, "#473079", 20),
    )
    return [
        place(0, RAIL_Y, path(curve + "V400H-560Z", NIGHT)),
        (place(0, RAIL_Y + drop, line(curve, colour, width)) for drop, colour, width in layers),
        place(0, RAIL_Y + 28, line(curve, PALE_GOLD, 1.4, stroke_dasharray="7 7", opacity=0.45)),
        place(
            -WIDTH / 2, DEALER_EDGE_Y,
            rect(0, 0, WIDTH, 40, linear(BLACK + "70", BLACK + "00")),
            rect(0, -260, WIDTH, 260, linear(NIGHT, "#2b1b4d")),
            rect(0, -34, WIDTH, 34, linear("#8a4b28", "#4a2414")),
            rect(0, -3, WIDTH, 4, DEEP_GOLD),
        ),
        glow(0, DEALER_EDGE_Y - 22, 380, 14, PALE_GOLD, 0.25),
    ]


def sources():
    """Yields the felt and the table's template."""
    layers = [_cloth(), _rules(), _seats(), _rails()]
    yield picture("felt", document(WIDTH, HEIGHT, layers, centred=True, format="jpg"))
    felt = {"name": "felt", "sprite": sprite("felt", FELT_ORDER)}
    yield prefab("TableRoot", children=[felt, {"name": "chipRoot"}])
