"""`ItemPuzzle`, the framed card on which the game shows a picture's progress."""

from sketch.paint import linear, radial, slanted
from sketch.palette import WHITE

from . import jigsaw
from .animation import PIXELS_PER_UNIT, centre, scene_position
from .canvas import SIZE, SQUARE, Canvas, document, merged
from .geometry import leaf_shape, rectangle

RIM = 20
CARD = SQUARE.grown(RIM)
CORNER_RADIUS = 26
SPRITES = "Art/UIEffect/ItemPuzzle"
# The picture is very slightly transparent, so the bright cuts on the card beneath show through its
# silhouette. On a finished picture the backing, which comes and goes with the gold frame, hides them.
PICTURE_COLOUR = "#ffffffea"


def _inset(margin, radius):
    return rectangle(-RIM + margin, -RIM + margin, SIZE + 2 * (RIM - margin), SIZE + 2 * (RIM - margin),
                     radius)


def _plain_card():
    c = Canvas()
    c.fill(_inset(0, CORNER_RADIUS), linear("#6a50a8", "#3a2670"))
    c.line(_inset(2.5, CORNER_RADIUS - 2), linear("#e8c878", "#9a7030"), 5)
    c.fill(_inset(RIM - 3, 4), "#0c061c")
    with c.inside(_inset(RIM, 0)):
        c.line(jigsaw.cuts(), WHITE, 5)
    return c


def _backing():
    c = Canvas()
    c.rect(0, 0, SIZE, SIZE, "#786078")
    return c


def _gold_frame():
    c = Canvas()
    gold = slanted("#fff3c0", "#f0b838", "#ffe28a", "#d99a1e", "#ffe28a", "#b87414")
    c.line(_inset(RIM, 2), "#7a4410", 5)
    c.line(_inset(RIM / 2, CORNER_RADIUS - 14), gold, RIM)
    c.line(_inset(1.5, CORNER_RADIUS - 5), "#a86814", 3)
    c.line(_inset(7, CORNER_RADIUS - 10), "#fffbe0", 2.5, 0.75)
    for x, y, angle in ((0, 0, 0), (SIZE, 0, 90), (SIZE, SIZE, 180), (0, SIZE, 270)):
        with c.at(x, y, angle=angle):
            leaves = "".join(leaf_shape(0, 0, length, turn, 0.3)
                             for length, turn in ((58, 0), (58, 90), (40, 45)))
            c.line(leaves, "#8a5010", 3)
            c.fill(leaves, slanted("#fff3c0", "#f0b030"))
            c.disc(0, 0, 15, "#8a5010")
            c.disc(0, 0, 13.5, gold)
            c.disc(0, 0, 9, radial("#ff9ca8", "#d82048", "#8a1038"))
    return c


def sources():
    """Yields the template and its sprites."""
    for name, c in (("card", _plain_card()), ("frame", _gold_frame())):
        yield f"{SPRITES}/{name}.svg", document(merged(c.marks), CARD)
    yield f"{SPRITES}/backing.svg", document(merged(_backing().marks), SQUARE, "jpg")
    pieces = [{"name": f"piece{index + 1}", "position": scene_position(centre(jigsaw.view(index))),
               "sprite": {"order": 3}} for index in range(jigsaw.PIECE_COUNT)]
    yield f"{SPRITES}.prefab.json", {"name": "ItemPuzzle", "scale": PIXELS_PER_UNIT, "children": [
        {"name": "bg", "sprite": {"image": f"Assets/{SPRITES}/card", "order": 0, "material": "plain"}},
        {"name": "full", "sprite": {"order": 2, "material": "silhouette", "color": PICTURE_COLOUR}},
        *pieces,
        {"name": "bg_full", "sprite": {"image": f"Assets/{SPRITES}/frame", "order": 4}, "children": [
            {"name": "backing", "sprite": {"image": f"Assets/{SPRITES}/backing", "order": 1}},
        ]},
    ]}
