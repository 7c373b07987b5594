"""The looping movements that a layer of a picture can have.

A motion is a tuple of channels, so motions combine with `+`. Every channel runs a whole number of cycles
(`beats`) in the loop, which is what makes the loop seamless; `phase` shifts it by a share of one cycle.
"""

import math
from typing import Callable, NamedTuple

LOOP_SECONDS = 24
REST = {"x": 0, "y": 0, "angle": 0, "scale_x": 1, "scale_y": 1, "alpha": 1}


class Channel(NamedTuple):
    """One property of `REST` over a cycle; `curve` maps 0..1 to its value, and may jump at the wrap."""

    name: str
    curve: Callable[[float], float]
    beats: int
    phase: float


def _wave(name, middle, reach, beats, phase):
    return (Channel(name, lambda t: middle + reach * math.sin(t * math.tau), beats, phase),)


def drift(reach, beats=2, phase=0):
    return _wave("x", 0, reach, beats, phase)


def bob(reach, beats=6, phase=0):
    return _wave("y", 0, reach, beats, phase)


def sway(degrees, beats=5, phase=0):
    return _wave("angle", 0, degrees, beats, phase)


def stretch(share, beats=6, phase=0):
    return _wave("scale_y", 1, share, beats, phase)


def flutter(share, beats=24, phase=0):
    return _wave("scale_x", 1 - share, share, beats, phase + 0.25)


def pulse(share, beats=6, phase=0):
    return _wave("scale_x", 1, share, beats, phase) + stretch(share, beats, phase)


def twinkle(dimmest=0.25, beats=8, phase=0):
    return _wave("alpha", (1 + dimmest) / 2, (1 - dimmest) / 2, beats, phase + 0.25)


def glint(beats=8, phase=0):
    """Shrinks to a point and opens again."""
    return tuple(channel for name in ("scale_x", "scale_y")
                 for channel in _wave(name, 0.7, 0.4, beats, phase))


def spin(turns=1):
    return (Channel("angle", lambda t: math.copysign(360, turns) * t, abs(turns), 0),)


def orbit(radius, angle):
    """Rides once round a wheel, staying upright, from the place at `angle` on its rim."""
    def offset(wave):
        return lambda t: radius * (wave(math.radians(angle) + t * math.tau) - wave(math.radians(angle)))

    return Channel("x", offset(math.cos), 1, 0), Channel("y", offset(math.sin), 1, 0)


def _fade_in_and_out(beats, phase):
    return (Channel("alpha", lambda t: min(1, 4 * t, 4 * (1 - t)), beats, phase + 0.5),)


def travel(x, y, beats=4, phase=0):
    """Fades in, crosses (x, y) with the drawn place half way, and fades out: snow, smoke, bubbles."""
    return (Channel("x", lambda t: x * (t - 0.5), beats, phase + 0.5),
            Channel("y", lambda t: y * (t - 0.5), beats, phase + 0.5)) + _fade_in_and_out(beats, phase)


def burst(beats=8, phase=0):
    """Opens quickly to the drawn size and fades, as a firework does."""
    return tuple(Channel(name, lambda t: 1 - 0.85 * (1 - t) ** 3, beats, phase + 0.5)
                 for name in ("scale_x", "scale_y")) + _fade_in_and_out(beats, phase)


def pose(motion, share_of_loop):
    """Every property's value at a moment of the loop."""
    return REST | {channel.name: channel.curve((share_of_loop * channel.beats + channel.phase) % 1)
                   for channel in motion}
