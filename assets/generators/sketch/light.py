"""Light and shade: glows, beams, glints and shadows."""

from .paint import linear, radial
from .palette import WHITE
from .shapes import around, define, ellipse, group, path, place, tag


def glow(x, y, radius_x, radius_y, colour, strength):
    """A pool of light or shade that fades to nothing, without the cost of a blur."""
    fade = radial(colour, (0.45, colour + "80"), (0.75, colour + "22"), colour + "00")
    return ellipse(x, y, radius_x, radius_y, fade, opacity=strength, stroke="none")


def beams(count, half_width, length, *stops):
    """A wheel of beams from the origin, whose colours run from the tips to the hub."""
    # The gradient is measured on the page: the rasteriser stretches one that is measured on a turned shape.
    fade = linear(*stops, between=(-length, 0))
    return around(count, path(f"M0 0L{-half_width} {-length}H{half_width}Z", fade))


def sparkle(x, y, size, fill=WHITE, **style):
    """A four-pointed glint that reaches `size` from its centre."""
    glint = path("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", fill, stroke="none")
    return place(x, y, glint, scale=size / 10, **style)


def shadow(shape, drop=3, softness=2, strength=0.45):
    """The soft shadow of a black shape."""
    blur = tag("feGaussianBlur", stdDeviation=softness)
    soften = define("filter", blur, x="-30%", y="-30%", width="160%", height="160%")
    return place(0, drop, group(shape, filter=soften), opacity=strength)
