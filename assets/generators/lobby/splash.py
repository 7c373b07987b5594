"""The pictures of the loading screen, which the start scene arranges."""

from sketch.emblems import SUIT_COLOURS, suit
from sketch.light import beams, glow, shadow
from sketch.palette import BLACK, PALE_GOLD
from sketch.shapes import circle, document, place

from . import hall, logo

WIDTH, HEIGHT = 1020, 1620
LOGO_Y = -150


def _backdrop():
    wheel = beams(18, 70, 900, PALE_GOLD + "00", PALE_GOLD + "38")
    return document(
        WIDTH, HEIGHT, hall.wallpaper(WIDTH, HEIGHT),
        place(0, LOGO_Y, wheel, glow(0, 0, 460, 380, hall.WARM, 0.55)),
        (suit(name, x, 60, 34, PALE_GOLD) for name, x in zip(SUIT_COLOURS, (-90, -30, 30, 90))),
        centred=True, format="jpg", max_scale=1,
    )


def sources():
    """Yields the backdrop, the logo and the chip that spins."""
    yield "Builtin/Splash/backdrop.svg", _backdrop()
    yield "Builtin/Splash/logo.svg", logo.picture()
    halo = shadow(circle(0, 0, 52, BLACK), drop=0)
    yield "Builtin/Splash/chip.svg", document(120, 120, halo, logo.spade_chip(), centred=True)
