"""Daylight for the scenes, whose shades and tints shift in hue where the kit's only darken and lighten."""

import colorsys
import operator

from sketch.paint import linear, mix

SHADOW_TINT = "#2a1650"
COOL_SHADOW_FILTER = "#291a7a"
WARM_SHADOW_FILTER = "#8a1450"
SUNLIGHT_HUE = 0.14


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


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


def sunlit(colour):
    """The colour as a rounded form shows it under light from above."""
    return linear(tint(colour, 0.22), colour, shade(colour, 0.2))
