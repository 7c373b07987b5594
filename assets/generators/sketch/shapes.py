"""SVG as plain strings. A shape carries the gradients it uses, so shapes combine by concatenation.

Keyword arguments become attributes, with hyphens for underscores. Angles are clockwise degrees.
"""

import math
import zlib
from typing import NamedTuple


class Definition(NamedTuple):
    """A gradient, pattern, clip or filter, for use as the value of an attribute."""

    identifier: str
    markup: str


def _text_of(value):
    if isinstance(value, Definition):
        return f"url(#{value.identifier})"
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _joined(children):
    return "".join(child if isinstance(child, str) else _joined(child) for child in children)


def tag(name, *children, **attributes):
    """An element. Children may be nested in iterables, and attributes that are None are left out."""
    used = "".join(value.markup for value in attributes.values() if isinstance(value, Definition))
    listed = "".join(
        f' {key.replace("_", "-")}="{_text_of(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"{used}<{name}{listed}>{_joined(children)}</{name}>"


def define(name, *children, **attributes):
    """A definition that is named after its content, so that repeating it is harmless."""
    content = _joined(children)
    identifier = f"d{zlib.crc32(tag(name, content, **attributes).encode()):08x}"
    return Definition(identifier, tag(name, content, id=identifier, **attributes))


def document(width, height, *children, centred=False, **data):
    """A sprite. Its origin is the top left corner or its centre; `data` are the sprite's data- attributes."""
    left, top = (-width / 2, -height / 2) if centred else (0, 0)
    return tag(
        "svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
        viewBox=f"{left:g} {top:g} {width} {height}", stroke_linejoin="round", stroke_linecap="round",
        **{f"data_{key}": value for key, value in data.items()},
    )


def outlined(colour, width):
    """The attributes of an outline, to unpack into a shape or a group."""
    return {"stroke": colour, "stroke_width": width}


def path(d, fill, **style):
    """A filled path."""
    return tag("path", d=d, fill=fill, **style)


def line(d, colour, width, **style):
    """A stroked path."""
    return path(d, "none", **outlined(colour, width), **style)


def circle(x, y, radius, fill, **style):
    """A disc."""
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, colour, width, **style):
    """The outline of a disc."""
    return circle(x, y, radius, "none", **outlined(colour, width), **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    """An oval."""
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def rect(x, y, width, height, fill, corner=None, **style):
    """A rectangle by its top left corner."""
    return tag("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **style)


def slab(width, height, fill, corner=None, **style):
    """A rectangle centred on the origin."""
    return rect(-width / 2, -height / 2, width, height, fill, corner, **style)


def polygon(points, fill, **style):
    """A closed shape with straight sides."""
    return tag("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), fill=fill, **style)


def polar(radius, angle):
    """The point at a clockwise angle from straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def star(points, outer, inner, fill, **style):
    """A star centred on the origin, with one point up."""
    corners = (polar(inner if index % 2 else outer, 180 * index / points) for index in range(2 * points))
    return polygon(corners, fill, **style)


def group(*children, **style):
    """Shapes that share a style."""
    return tag("g", *children, **style)


def place(x, y, *children, scale=1, turn=0, **style):
    """Shapes scaled (by one factor or two), turned, and moved so that their origin is at (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale_x:.4f} {scale_y:.4f})"
    return group(*children, transform=transform, **style)


def mirrored(*children):
    """Shapes together with their reflection in x = 0."""
    half = _joined(children)
    return half + place(0, 0, half, scale=(-1, 1))


def around(count, *children):
    """Shapes repeated evenly round the origin."""
    spoke = _joined(children)
    return _joined(place(0, 0, spoke, turn=360 * index / count) for index in range(count))


def clipped(outline, *children):
    """Shapes cut to the inside of another."""
    return group(*children, clip_path=define("clipPath", outline))
