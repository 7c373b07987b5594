"""Cuts the square into three by three interlocking pieces."""

from sketch.palette import WHITE

from .canvas import SIZE, Canvas, document, merged
from .daylight import SHADOW_TINT
from .geometry import Box, segment

COLUMNS = 3
PIECE_COUNT = COLUMNS * COLUMNS
CELL = SIZE // COLUMNS
# Room on each side of a cell for its knobs.
MARGIN = 45

# The first half of an edge, as (along, outwards): its start, then the three points of each curve. The
# second half is its mirror image.
HALF_EDGE = ((0, 0), (24, 0), (52, -7), (68, -5), (82, -3), (80, 6), (74, 14), (64, 28), (74, 40), (90, 40))
KNOBBED_EDGE = HALF_EDGE + tuple((CELL - along, out) for along, out in HALF_EDGE[-2::-1])


def _edge(column, row, is_vertical):
    """The points of the edge that starts at a corner of the grid and runs right or down."""
    is_border = (column if is_vertical else row) in (0, COLUMNS)
    # Alternating gives each piece knobs on one pair of opposite sides and sockets on the other.
    side = 0 if is_border else 1 if (column + row + is_vertical) % 2 else -1
    offsets = [(out * side, along) if is_vertical else (along, out * side) for along, out in KNOBBED_EDGE]
    return [(column * CELL + dx, row * CELL + dy) for dx, dy in offsets]


def _curves(points):
    return "".join(segment("C", *points[i:i + 3]) for i in range(1, len(points), 3))


def outline(index):
    """The path round piece `index`, counted from 0 row by row, in the picture's coordinates."""
    row, column = divmod(index, COLUMNS)
    edges = (_edge(column, row, False), _edge(column + 1, row, True),
             _edge(column, row + 1, False)[::-1], _edge(column, row, True)[::-1])
    return segment("M", edges[0][0]) + "".join(map(_curves, edges)) + "Z"


def cuts():
    """The path of every inner edge, each once."""
    edges = [edge for line in range(1, COLUMNS) for step in range(COLUMNS)
             for edge in (_edge(line, step, True), _edge(step, line, False))]
    return "".join(segment("M", edge[0]) + _curves(edge) for edge in edges)


def view(index):
    """The part of the picture that the piece's sprite shows."""
    row, column = divmod(index, COLUMNS)
    return Box(column * CELL, row * CELL, (column + 1) * CELL, (row + 1) * CELL).grown(MARGIN)


def piece_sprite(marks, index):
    """The SVG of one piece of the picture made of `marks`, bevelled as if lit from the upper left."""
    path, box = outline(index), view(index)
    c = Canvas()
    with c.inside(path):
        c.marks.append(merged([mark for mark in marks if not mark.box.within(box).is_empty()]))
        for shift, colour, opacity in ((1.6, WHITE, 0.5), (-1.8, SHADOW_TINT, 0.4)):
            with c.at(shift, shift):
                c.line(path, colour, 3, opacity)
        c.line(path, SHADOW_TINT, 1.4, 0.55)
    return document(merged(c.marks), box, "png8")
