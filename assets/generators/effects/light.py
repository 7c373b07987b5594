"""The light and the small flying things that several effects share. White ones get tinted."""

from sketch.light import beams, glow, sparkle
from sketch.paint import linear, radial
from sketch.palette import DEEP_GOLD, PALE_GOLD, WHITE
from sketch.shapes import circle, document, line, place, slab
from sketch.templates import turning

from .parts import particles, sprite

RAYS_RADIUS = 320


def sprites():
    yield "rays", _soft(2 * RAYS_RADIUS, _rays())
    yield "flash", _soft(200, glow(0, 0, 100, 100, WHITE, 1), glow(0, 0, 60, 60, WHITE, 1))
    wave = radial((0.7, WHITE + "00"), (0.9, WHITE + "55"), (0.95, WHITE), WHITE + "00")
    yield "ring", _soft(400, circle(0, 0, 200, wave))
    glint = [glow(0, 0, 26, 26, PALE_GOLD, 0.8), place(0, 0, sparkle(0, 0, 15, PALE_GOLD), turn=45),
             sparkle(0, 0, 30)]
    yield "sparkle", document(64, 64, glint, centred=True)
    yield "ember", _soft(32, glow(0, 0, 16, 16, DEEP_GOLD, 1), circle(0, 0, 4, "#fff6c8"))
    yield "confetti", document(28, 18, slab(24, 14, linear(WHITE, "#d0d0d0"), 3), centred=True)
    yield "streamer", document(64, 32, line("M-27 6Q-18-18-9 0T9 0T27-6", WHITE, 7), centred=True)


def rays(order, colour, seconds=14, **members):
    """A wheel of light, 640 across, that turns once in `seconds`."""
    return sprite("rays", "rays", order, color=colour, material="additive", animator=turning(seconds),
                  **members)


def glints(order, area, rate, color="#fff3c8"):
    """Sparkles that come and go over an area."""
    return particles("glints", "sparkle", order, area=area, rate=rate, burst=3, life=[0.6, 1.2],
                     speed=[0.05, 0.3],
                     angle=[45, 135], size=[0.3, 0.9], spin=[-70, 70], color=color, material="additive")


def _soft(size, *shapes):
    return document(size, size, shapes, centred=True, max_scale=1)


def _rays():
    def wheel(half_width, length, midway):
        return beams(12, half_width, length, WHITE + "00", (0.45, WHITE + midway), WHITE + "c0")

    return [glow(0, 0, 280, 280, WHITE, 0.7), wheel(36, RAYS_RADIUS - 3, "70"),
            place(0, 0, wheel(9, RAYS_RADIUS - 50, "50"), turn=15)]
