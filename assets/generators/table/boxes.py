"""The shoe and the discard tray. Their pictures stand beside the boxes, whose only children are cards."""

from sketch.emblems import suit
from sketch.light import shadow, sparkle
from sketch.paint import linear
from sketch.palette import BLACK, DEEP_GOLD, GOLD, NIGHT, PALE_GOLD, WHITE
from sketch.shapes import document, line, mirrored, outlined, path, place, slab

from .parts import BOX_ORDER, CARD_ORDER, picture, prefab, sprite

# As far out as a 9:21 screen allows, so that seven of the dealer's cards stay clear of the lid.
SHOE_AT = (2.25, 3.04)
SHOE_TURN = 58
TRAY_AT = (-2.55, 2.98)
# Where the table lays a discarded card, from the origin of the discard box.
DISCARD_OFFSET = (0.11, -0.11)
WALNUT = linear("#96532b", "#54280f")


def _well(width, height, corner):
    return [
        shadow(slab(width, height, BLACK, corner), drop=4, softness=3),
        slab(width, height, WALNUT, corner, **outlined("#2d1408", 1.5)),
        slab(width - 14, height - 14, NIGHT, corner - 7, **outlined(DEEP_GOLD, 2)),
    ]


def _shoe_picture(*shapes):
    """The shoe is drawn with its mouth downwards, then turned to lie like its cards."""
    return document(272, 264, place(0, 0, *shapes, turn=90 - SHOE_TURN), centred=True)


def _shoe_lid():
    lid = "M-102-4V-44A34 34 0 0 1-68-78H68A34 34 0 0 1 102-44V-4Q94-16 62-16H-62Q-94-16-102-4Z"
    return _shoe_picture(
        shadow(path(lid, BLACK), drop=5, softness=3, strength=0.55),
        path(lid, linear("#4a3180", "#21143f"), **outlined(DEEP_GOLD, 2.5)),
        line("M-92-46Q-90-69-68-69H68Q90-69 92-46", WHITE, 2, opacity=0.2),
        suit("Spades", 0, -44, 34, GOLD),
        mirrored(line("M28-43H62", PALE_GOLD, 1.6), sparkle(72, -43, 7, PALE_GOLD)),
    )


def _tray():
    return document(
        180, 232, _well(154, 206, 18),
        slab(134, 186, linear("#0a2a1e", "#11543a"), 9),
        slab(108, 160, "none", 6, opacity=0.25, **outlined(PALE_GOLD, 1.5)),
        place(0, 0, suit("Clubs", 0, 0, 52, PALE_GOLD), opacity=0.22),
        centred=True,
    )


def sources():
    """Yields the pictures of both boxes and the deck's template."""
    yield picture("shoe", _shoe_picture(_well(204, 154, 32)))
    yield picture("shoe_lid", _shoe_lid())
    yield picture("tray", _tray())
    discard_box = [round(at - offset, 2) for at, offset in zip(TRAY_AT, DISCARD_OFFSET)]
    yield prefab("DeckRoot", children=[
        {"name": "shoe", "position": [*SHOE_AT, 0], "sprite": sprite("shoe", BOX_ORDER)},
        {"name": "lid", "position": [*SHOE_AT, 0], "sprite": sprite("shoe_lid", CARD_ORDER + 1)},
        {"name": "tray", "position": [*TRAY_AT, 0], "sprite": sprite("tray", BOX_ORDER)},
        {"name": "box_right", "position": [*SHOE_AT, 0]},
        {"name": "box_left", "position": [*discard_box, 0]},
    ])
