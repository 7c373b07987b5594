"""The puzzle pictures: each whole, cut into pieces and animated, with their card and their table.

To add a picture, write a scene and list it in `scenes/__init__.py`.
"""

from . import animation, card, jigsaw
from .canvas import SQUARE, Canvas, document, merged
from .scenes import SCENES

FIRST_ID = 10010
# The ids between two pictures belong to the first one's pieces.
ID_STEP = 10


def painted(scene):
    """The marks that a scene paints, back to front."""
    canvas = Canvas(scene.__name__)
    scene(canvas)
    return canvas.marks


def generate():
    """Yields every source of the puzzles."""
    table = []
    for number, scene in enumerate(SCENES):
        puzzle_id = FIRST_ID + number * ID_STEP
        folder, marks = f"Art/Puzzle/Puzzle{puzzle_id}", painted(scene)
        full = f"{folder}/full_{puzzle_id}"
        yield f"{full}.svg", document(merged(marks), SQUARE, "jpg")
        for index in range(jigsaw.PIECE_COUNT):
            yield f"{folder}/piece_{puzzle_id + index + 1}.svg", jigsaw.piece_sprite(marks, index)
        yield from animation.sources(f"Puzzle{puzzle_id}", marks)
        table.append({"id": puzzle_id, "name": scene.__name__.replace("_", " ").capitalize(),
                      **dict.fromkeys(("full_image", "cut_silhouette", "thumbnail"), f"Assets/{full}")})
    yield from card.sources()
    yield "Art/Configs/tbpuzzleconfig.json", table
