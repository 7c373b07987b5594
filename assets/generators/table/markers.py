"""What stands round a hand: its score, its bet, and the arrow over the hand that is in play."""

from sketch.light import shadow
from sketch.paint import linear
from sketch.palette import BLACK, BRONZE, CREAM, GOLD, NIGHT, WHITE
from sketch.shapes import document, line, outlined, path, slab
from sketch.templates import playing, track

from .parts import MARKER_ORDER, picture, prefab, sprite


def _pill(width, height, rim):
    return document(
        width + 12, height + 12,
        shadow(slab(width, height, BLACK, height / 2), drop=2, softness=1.6),
        slab(width, height, GOLD, height / 2),
        slab(width - 2 * rim, height - 2 * rim, linear("#3d276b", NIGHT), height / 2 - rim),
        centred=True,
    )


def _label(words, size, max_width):
    return {"text": words, "size": size, "color": CREAM, "order": MARKER_ORDER + 1, "maxWidth": max_width}


def _score():
    # It sits on the last card's top right corner, clear of every index.
    return prefab("HandInfo", children=[{
        "name": "badge", "position": [0.01, 0.74, 0], "sprite": sprite("score_badge", MARKER_ORDER),
        "children": [{"name": "txtScore", "scale": 0.76, "label": _label("0", 5, 1.16)}],
    }], animator=playing(track("badge", "scale", [0, 0.6], [0.2, 1, "outBack"])))


def _bet():
    under_the_cards = [0, -1.02, 0]
    return prefab("HandChip", children=[
        {"name": "plate", "position": under_the_cards, "sprite": sprite("bet_plate", MARKER_ORDER)},
        {"name": "txtBitChip", "position": under_the_cards, "label": _label("", 2.3, 2.1)},
    ])


def _arrow():
    outline = "M-11-26H11V-4H26L0 25L-26-4H-11Z"
    yield picture("arrow", document(
        68, 72, shadow(path(outline, BLACK)), path(outline, GOLD, **outlined(BRONZE, 3)),
        line("M-6-21V0H-15", WHITE, 2, opacity=0.7), centred=True,
    ))
    low, high = [-0.4, -0.6, 0], [-0.4, -0.44, 0]
    bob = track("arrow", "position", [0, low], [0.4, high, "inOutSine"], [0.8, low, "inOutSine"])
    arrow = {"name": "arrow", "position": low, "sprite": sprite("arrow", MARKER_ORDER)}
    yield prefab("HandArrow", children=[arrow], animator=playing(bob, loop=True))


def sources():
    """Yields the three markers and their pictures."""
    yield picture("score_badge", _pill(104, 52, 3))
    yield picture("bet_plate", _pill(232, 32, 1.5))
    yield _score()
    yield _bet()
    yield from _arrow()
