"""Colours and gradients. A colour is "#rrggbb" or "#rrggbbaa"; a gradient spans the shape that it fills."""

import colorsys
import operator
from typing import NamedTuple

WHITE = "#ffffff"
CREAM = "#fff3dc"
GOLD = "#ffc840"
INK = "#241638"
LAMPLIGHT = "#ffd977"
SHADOW_TINT = "#2a1650"
COOL_SHADOW_FILTER = "#291a7a"
WARM_SHADOW_FILTER = "#8a1450"
SUNLIGHT_HUE = 0.14


class Gradient(NamedTuple):
    """Each stop is a colour, spaced evenly, or a pair of an offset and a colour."""

    element: str
    geometry: str
    stops: tuple

    def markup(self, name):
        stops = ""
        for i, stop in enumerate(self.stops):
            offset, colour = (i / (len(self.stops) - 1), stop) if isinstance(stop, str) else stop
            opacity = int(colour[7:] or "ff", 16) / 255
            stops += f'<stop offset="{offset:.3f}" stop-color="{colour[:7]}" stop-opacity="{opacity:.3f}"/>'
        return f'<{self.element} id="{name}" {self.geometry}>{stops}</{self.element}>'


def down(*stops):
    return Gradient("linearGradient", 'x2="0" y2="1"', stops)


def across(*stops):
    return Gradient("linearGradient", 'x2="1" y2="0"', stops)


def slanted(*stops):
    return Gradient("linearGradient", 'x2="1" y2="1"', stops)


def radial(*stops, x=0.5, y=0.5, radius=0.5):
    return Gradient("radialGradient", f'cx="{x}" cy="{y}" r="{radius}"', stops)


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def mix(first, second, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def alpha(colour, opacity):
    return f"{colour[:7]}{round(opacity * 255):02x}"


def shade(colour, amount=0.25):
    """Darkens as a violet filter would, a redder one for warm colours, which would otherwise turn muddy."""
    red, green, blue = channels = _channels(colour)
    warmth = min(1, max(0, (red - blue) * 7)) if red >= green else 0
    shadow = _channels(mix(COOL_SHADOW_FILTER, WARM_SHADOW_FILTER, warmth))
    return mix(colour, _colour(map(operator.mul, channels, shadow)), amount)


def tint(colour, amount=0.3):
    """Brightens as sunlight would: lighter, paler and a little nearer to yellow."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(colour))
    towards_sun = (SUNLIGHT_HUE - hue + 0.5) % 1 - 0.5
    return _colour(colorsys.hsv_to_rgb((hue + towards_sun * amount * 0.22) % 1,
                                       saturation * (1 - amount * 0.8),
                                       value + (1 - value) * min(1, amount * 1.3)))


def lit(colour):
    """The colour as a rounded form shows it under light from above."""
    return down(tint(colour, 0.22), colour, shade(colour, 0.2))
