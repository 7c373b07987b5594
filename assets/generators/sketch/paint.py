"""What shapes are filled with. A colour is "#rrggbb" or "#rrggbbaa"."""

from .shapes import define, tag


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


def across(*stops):
    """A gradient from a shape's left to its right."""
    return linear(*stops, towards=(1, 0))


def slanted(*stops):
    """A gradient from a shape's top left to its bottom right."""
    return linear(*stops, towards=(1, 1))


def radial(*stops, centre=(0.5, 0.5), reach=0.5):
    """A gradient from `centre` outwards, in fractions of the shape."""
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=reach)


def pattern(width, height, *children):
    """A tile that repeats across a shape."""
    return define("pattern", *children, width=width, height=height, patternUnits="userSpaceOnUse")


def mix(first, second, amount):
    """The opaque colour that lies `amount` of the way from one to another."""
    pairs = zip(bytes.fromhex(first[1:7]), bytes.fromhex(second[1:7]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def alpha(colour, opacity):
    """The colour with an opacity from 0 to 1."""
    return f"{colour[:7]}{round(opacity * 255):02x}"


def lighter(colour, amount=0.25):
    """The colour in the light."""
    return mix(colour, "#ffffff", amount)


def darker(colour, amount=0.25):
    """The colour in the shade, which leans to plum."""
    return mix(colour, "#160d2e", amount)


def lit(colour, towards=(0, 1)):
    """The colour as the light from above shows it."""
    return linear(lighter(colour, 0.18), darker(colour, 0.18), towards=towards)
