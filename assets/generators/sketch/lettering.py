"""Words in pictures: plain, bent along an arc, or raised like a sign."""

import math

from .paint import linear
from .palette import WHITE
from .shapes import group, outlined, place, polar, tag

SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"
CAPITAL_HEIGHT = 0.74
_DIGIT_ADVANCE = 0.59

# The rasteriser cannot set text on a path, so arcs are set letter by letter from the serif's advances,
# in hundredths of its size.
_ADVANCES = {
    "A": 75, "B": 71, "C": 70, "D": 79, "E": 67, "I": 43, "J": 47, "K": 77, "L": 64, "N": 82, "O": 78,
    "P": 67, "R": 75, "S": 60, "T": 70, "U": 82, "Y": 68, "1": 47, "s": 50, " ": 30,
}
_USUAL_ADVANCE = 60


def text(words, x, y, size, fill=None, font=SANS, anchor="middle", **style):
    """Bold words centred on x, standing on the baseline y."""
    return tag(
        "text", words, x=x, y=y, font_size=size, fill=fill, font_family=font, font_weight="bold",
        text_anchor=anchor, **style,
    )


def narrow_digits(digits, x, y, size, fill, squeeze):
    """Digits like `text`, but narrower. The rasteriser misplaces squeezed text that it centres itself."""
    start = -len(digits) * size * _DIGIT_ADVANCE / 2
    return place(x, y, text(digits, start, 0, size, fill, anchor="start"), scale=(squeeze, 1))


def arc_text(words, size, radius, spacing=0):
    """Serif capitals centred on the origin, which bend up at the ends, or down if the radius is negative."""
    widths = [_ADVANCES.get(letter, _USUAL_ADVANCE) * size / 100 + spacing for letter in words]
    along = -sum(widths) / 2
    letters = []
    for letter, width in zip(words, widths):
        angle = -math.degrees((along + width / 2) / radius)
        x, y = polar(-radius, angle)
        letters.append(place(x, y - radius, text(letter, 0, 0, size, font=SERIF), turn=angle))
        along += width
    return "".join(letters)


def raised(words, size, face, side, edge):
    """Unfilled words on the baseline y = 0 as a solid sign: a face of several colours, a side and an edge."""
    depth = size * 0.075
    weight = size * 0.045
    front = linear(*face, between=(-size * CAPITAL_HEIGHT, 0))
    steps = [depth * step / 4 for step in range(4, -1, -1)]
    return group(
        (place(0, drop, words, fill=edge, **outlined(edge, weight + size * 0.15)) for drop in steps[::2]),
        (place(0, drop, words, fill=side, **outlined(side, weight)) for drop in steps),
        place(0, -size * 0.014, words, fill=WHITE, **outlined(WHITE, weight)),
        group(words, fill=front, **outlined(front, weight)),
    )
