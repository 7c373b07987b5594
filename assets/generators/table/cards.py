"""The 52 faces, the back and the cut card. All are drawn round the card's centre."""

from sketch.emblems import SUIT_COLOURS, suit
from sketch.lettering import SERIF, narrow_digits, text
from sketch.light import shadow, sparkle
from sketch.paint import linear, lit, pattern, radial
from sketch.palette import BLACK, CREAM, DEEP_GOLD, GOLD, PALE_GOLD, PLUM, WHITE
from sketch.shapes import around, circle, document, line, outlined, path, place, ring, slab

from .courts import court
from .parts import CARD_ORDER, picture, prefab, sprite

WIDTH, HEIGHT, CORNER = 130, 182, 10
SHADOW_MARGIN = 6
RANKS = ("A", *map(str, range(2, 11)), "J", "Q", "K")
PAPER = linear(WHITE, (0.4, "#fffcf3"), "#f9f0d9")

# The index stays inside the 33 pixels that the next card leaves uncovered.
INDEX_X = -WIDTH / 2 + 17

# Pips as (column, row), both from -1 to 1. Those below the middle stand on their heads.
PIP_COLUMN, PIP_ROW = 20, 56
_CORNERS = [(column, row) for column in (-1, 1) for row in (-1, 1)]
_SIX = _CORNERS + [(-1, 0), (1, 0)]
_EIGHT = _CORNERS + [(column, row / 3) for column, row in _CORNERS]
PIPS = {
    "2": [(0, -0.9), (0, 0.9)],
    "3": [(0, -0.9), (0, 0), (0, 0.9)],
    "4": _CORNERS,
    "5": _CORNERS + [(0, 0)],
    "6": _SIX,
    "7": _SIX + [(0, -0.5)],
    "8": _SIX + [(0, -0.5), (0, 0.5)],
    "9": _EIGHT + [(0, 0)],
    "10": _EIGHT + [(0, -2 / 3), (0, 2 / 3)],
}


def _blank(fill=PAPER, edge="#b9ab8c"):
    return slab(WIDTH - 1, HEIGHT - 1, fill, CORNER, **outlined(edge, 1))


def _index(rank, name):
    if rank == "10":
        letters = narrow_digits(rank, INDEX_X - 0.6, -56, 35, SUIT_COLOURS[name], 0.69)
    elif rank == "Q":
        letters = text(rank, INDEX_X, -58, 32, SUIT_COLOURS[name])
    else:
        letters = text(rank, INDEX_X, -56, 35, SUIT_COLOURS[name])
    return letters + suit(name, INDEX_X, -39, 20)


def _pips(rank, name):
    size = 35 if len(PIPS[rank]) <= 3 else 26 if len(PIPS[rank]) <= 8 else 22.5
    return [
        suit(name, column * PIP_COLUMN, row * PIP_ROW, size, turn=180 if row > 0 else 0)
        for column, row in PIPS[rank]
    ]


def _ace(name):
    flourish = line("M0-44C-8-54-20-52-17-45M0-44C8-54 20-52 17-45", DEEP_GOLD, 1.6)
    return [
        around(2, flourish, sparkle(0, -60, 7, DEEP_GOLD)),
        suit(name, 0, 0, 68),
        suit(name, 0, -1, 44, PALE_GOLD) + suit(name, 0, -1, 38) if name == "Spades" else "",
    ]


def face(rank, name):
    """The face of one card."""
    middle = _ace(name) if rank == "A" else _pips(rank, name) if rank in PIPS else court(rank, name)
    return place(0, 0, _blank(), middle, around(2, _index(rank, name)))


def back():
    """The back that all playing cards share."""
    trellis = pattern(
        14, 14, line("M0 7L7 0L14 7L7 14Z", PALE_GOLD, 0.7, opacity=0.55), circle(7, 7, 1.2, PALE_GOLD)
    )
    return place(
        0, 0, _blank(),
        slab(116, 168, radial("#c22f4b", "#7c1537", reach=0.7), 6),
        slab(104, 156, trellis, 3, **outlined(PALE_GOLD, 1.5)),
        path("M0-58Q12-26 44 0Q12 26 0 58Q-12 26-44 0Q-12-26 0-58Z", PLUM, **outlined(PALE_GOLD, 2)),
        circle(0, 0, 25, GOLD), circle(0, 0, 21.5, lit(PLUM)),
        suit("Spades", 0, -1, 27, PALE_GOLD), around(2, sparkle(0, -36, 6, PALE_GOLD)),
    )


def _cut_card():
    return [
        _blank(linear("#ffe45c", "#f7bd17"), "#b9820d"),
        slab(112, 164, "none", 5, **outlined(CREAM, 2)),
        ring(0, 0, 40, "#b9820d", 2),
        text("CUT", 0, 10, 28, "#94640a", SERIF),
        around(2, suit("Diamonds", 0, -60, 18, "#b9820d")),
    ]


def _sprite(card):
    under = shadow(slab(WIDTH + 1, HEIGHT, BLACK, CORNER), drop=1.2, softness=1.7, strength=0.4)
    size = (WIDTH + 2 * SHADOW_MARGIN, HEIGHT + 2 * SHADOW_MARGIN)
    return document(*size, under, card, centred=True, format="png8")


def sources():
    """Yields the cards' sprites, their two templates and the list of faces."""
    faces = []
    for name in SUIT_COLOURS:
        for rank in RANKS:
            address = f"Art/Cards/{rank}{name.lower()}"
            faces.append({"img": f"Assets/{address}", "color": name})
            yield f"{address}.svg", _sprite(face(rank, name))
    yield "Art/Prefabs/SO_CardImage.data.json", {"images": faces}
    yield picture("card_back", _sprite(back()))
    yield picture("card_yellow", _sprite(_cut_card()))
    yield prefab("CardDisplay", sprite=sprite("card_back", CARD_ORDER))
    yield prefab("CardYellow", sprite=sprite("card_yellow", CARD_ORDER))
