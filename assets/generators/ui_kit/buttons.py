"""The button family: a gradient face with a highlight, on a darker lip, in each of the game's colours."""

from sketch.palette import (
    AMBER, BLUE, BRASS, GREEN, GREY, HOLLOW, IVORY, NIGHT, OLD_BRASS, PURPLE, RED, WHITE,
)
from sketch.shapes import circle, document, ellipse, outlined, rect

from .panels import soft_edge

FACES = {"green": GREEN, "red": RED, "amber": AMBER, "blue": BLUE, "purple": PURPLE, "grey": GREY}
# The lip below each face, which is also the outline of its title.
LIPS = {
    "green": "#146b2c",
    "red": "#861a28",
    "amber": "#9a5504",
    "blue": "#154c99",
    "purple": "#34196f",
    "grey": "#3b3948",
}
BUTTON_SIZE = [260, 104]
ACTION_SIZE = [176, 148]
ACTION_COLOURS = ("green", "red", "amber", "blue")
PRESSED_TINT = "#cfcfcf"


def face(colour):
    """The nine-slice face of an oblong button."""
    return document(
        104, 104,
        soft_edge(8, 12, 88, 85, 24, spread=7),
        rect(4, 3, 96, 93, LIPS[colour], 28),
        rect(6.5, 5.5, 91, 80, FACES[colour], 25.5),
        rect(8, 7, 88, 77, "none", 24, **outlined(WHITE, 2), stroke_opacity=0.35),
        rect(14, 11, 76, 30, WHITE, 15, opacity=0.2),
        border="36 42 36 46",
    )


def disc(colour):
    """The face of a round button."""
    return document(
        96, 96,
        circle(48, 53, 42, NIGHT, opacity=0.3),
        circle(48, 50, 41, LIPS[colour]),
        circle(48, 45, 41, BRASS, **outlined(LIPS["amber"], 1.5)),
        circle(48, 45, 35.5, FACES[colour], **outlined(LIPS[colour], 1.5)),
        ellipse(48, 28, 24, 14, WHITE, opacity=0.22),
    )


def switch(on):
    """A two-state switch, its knob to the right when it is on."""
    knob = 112 if on else 40
    return document(
        152, 80,
        rect(3, 5, 146, 70, GREEN if on else HOLLOW, 35, **outlined(OLD_BRASS, 3)),
        circle(knob, 44, 29, NIGHT, opacity=0.35),
        circle(knob, 40, 29, IVORY, **outlined("#b79a5c", 1.5)),
        circle(knob, 40, 17, "#e3cf9f", opacity=0.5),
    )


def sprites():
    """Yields the name and the source of each face."""
    for colour in LIPS:
        yield f"button_{colour}", face(colour)
    for colour in ("green", "red", "purple"):
        yield f"disc_{colour}", disc(colour)
    yield "switch_on", switch(True)
    yield "switch_off", switch(False)


def _faces(colour, size):
    """A button's face in its released, pressed and greyed looks."""
    layer = {"type": "image", "image": f"button_{colour}", "size": size, "anchor": "wide high"}
    return [
        layer | {"when": ["enabled", "released"]},
        layer | {"when": ["enabled", "pressed"], "color": PRESSED_TINT},
        layer | {"when": "grayed", "image": "button_grey"},
    ]


def _title(colour, pos, size, font_size):
    outline = {"color": LIPS[colour], "width": 3}
    text = {"name": "title", "type": "text", "pos": pos, "size": size, "anchor": "wide high"}
    return text | {"fontSize": font_size, "color": WHITE, "outline": outline}


def _button(colour):
    """A button with a title."""
    title = _title(colour, [20, 8], [BUTTON_SIZE[0] - 40, 72], 36)
    return {"type": "button", "size": BUTTON_SIZE, "children": [*_faces(colour, BUTTON_SIZE), title]}


def _action(colour):
    """A button of the table, with an icon above its title. Both fade under a veil while it is greyed."""
    icon = {"name": "icon", "type": "loader", "pos": [52, 13], "size": [72, 72]}
    title = _title(colour, [12, 82], [ACTION_SIZE[0] - 24, 42], 30)
    title["outline"]["color"] = f"{NIGHT}b0"
    *faces, veil = _faces(colour, ACTION_SIZE)
    return {
        "type": "button",
        "size": ACTION_SIZE,
        "children": [*faces, veil, icon, title, veil | {"alpha": 0.6}],
    }


def components():
    """Yields the name and the layout of each coloured button."""
    for colour in ("green", "red", "amber", "purple"):
        yield f"Button{colour.capitalize()}", _button(colour)
    for colour in ACTION_COLOURS:
        yield f"Action{colour.capitalize()}", _action(colour)
