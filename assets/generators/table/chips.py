"""The five chips, as they lie on the felt and as the buttons that bet them."""

from sketch.emblems import CHIP_COLOURS, chip
from sketch.lettering import CAPITAL_HEIGHT, narrow_digits
from sketch.light import shadow
from sketch.paint import darker
from sketch.palette import BLACK
from sketch.shapes import circle, document, place

from .parts import CHIP_ORDER, picture, prefab, sprite

TABLE_SIZE = 84
BUTTON_SIZE = 120
# The size and the squeeze of a value, by its number of digits.
LETTERING = {1: (46, 1), 2: (39, 1), 3: (33, 0.92), 4: (31, 0.78)}


def _sprite(value, colour, size):
    font_size, squeeze = LETTERING[len(str(value))]
    baseline = font_size * CAPITAL_HEIGHT / 2
    drawing = place(
        0, -size * 0.035,
        shadow(circle(0, 0, 50, BLACK), drop=6.5, softness=1.8),
        circle(0, 4.5, 50, darker(colour, 0.5)),
        chip(colour),
        narrow_digits(str(value), 0, baseline, font_size, darker(colour, 0.45), squeeze),
        scale=size / 114,
    )
    return document(size, size, drawing, centred=True)


def sources():
    """Yields each chip's sprite, template and button picture."""
    for value, colour in CHIP_COLOURS.items():
        yield picture(f"chip_{value}", _sprite(value, colour, TABLE_SIZE))
        yield prefab(f"Chip{value}", sprite=sprite(f"chip_{value}", CHIP_ORDER))
        yield f"UI/Table/btn_chip_{value}.svg", _sprite(value, colour, BUTTON_SIZE)
