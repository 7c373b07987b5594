"""The addresses and the kinds of object that the effects' templates share."""

from sketch.palette import WHITE
from sketch.templates import node

SPRITE_FOLDER = "Art/UIEffect/Sprites"


def address(image):
    """The address of one of the effects' sprites."""
    return f"Assets/{SPRITE_FOLDER}/{image}"


def staged(name, *children, **members):
    """An effect for a holder, where a unit is one pixel. The root's own scale is left to the game."""
    return node(name, node("stage", *children, scale=100, **members))


def sprite(name, image, order, *children, color=WHITE, material="plain", **members):
    """An object that shows one of the effects' sprites."""
    look = {"image": address(image), "order": order, "color": color, "material": material}
    return node(name, *children, sprite=look, **members)


def particles(name, image, order, *, position=(0, 0, 0), active=True, **settings):
    """An object that throws out copies of a sprite, which fade in and out."""
    return node(name, position=position, active=active,
                particles={"image": address(image), "order": order, "fade": True, **settings})
