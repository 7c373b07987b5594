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


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        opacity = int(colour[7:], 16) / 255 if len(colour) > 7 else None
        yield tag("stop", offset=offset, stop_color=colour[:7], stop_opacity=opacity)


def linear(*stops, towards=(0, 1), between=None):
    """A gradient of colours or (offset, colour) pairs over a shape, or `between` two heights of the page."""
    if between:
        axis = {"x2": 0, "y1": between[0], "y2": between[1], "gradientUnits": "userSpaceOnUse"}
    else:
        axis = {"x2": towards[0], "y2": towards[1]}
    return define("linearGradient", _stops(stops), **axis)


def radial(*stops, centre=(0.5, 0.5), reach=0.5):
    """A gradient from `centre` outwards, in fractions of the shape."""
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=reach)


def pattern(width, height, *children):
    """A tile that repeats across a shape."""
    return define("pattern", *children, width=width, height=height, patternUnits="userSpaceOnUse")


def mix(first, second, amount):
    """The colour that lies `amount` of the way from one #rrggbb to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def lighter(colour, amount=0.25):
    """The colour in the light."""
    return mix(colour, "#ffffff", amount)


def darker(colour, amount=0.25):
    """The colour in the shade, which leans to plum."""
    return mix(colour, "#160d2e", amount)


def lit(colour, towards=(0, 1)):
    """The colour as the light from above shows it."""
    return linear(lighter(colour, 0.18), darker(colour, 0.18), towards=towards)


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


def glow(x, y, radius_x, radius_y, colour, strength):
    """A pool of light or shade that fades to nothing, without the cost of a blur."""
    fade = radial(colour, (0.45, colour + "80"), (0.75, colour + "22"), colour + "00")
    return ellipse(x, y, radius_x, radius_y, fade, opacity=strength, stroke="none")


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


def shadow(shape, drop=3, softness=2, strength=0.45):
    """The soft shadow of a black shape."""
    blur = tag("feGaussianBlur", stdDeviation=softness)
    soften = define("filter", blur, x="-30%", y="-30%", width="160%", height="160%")
    return place(0, drop, group(shape, filter=soften), opacity=strength)
