"""The pictures of the loading screen, which the start scene arranges."""

from sketch.emblems import BLACK, PALE_GOLD, SUIT_COLOURS, suit
from sketch.shapes import around, circle, document, glow, linear, path, place, shadow

from . import hall, logo

WIDTH, HEIGHT = 1020, 1620
LOGO_Y = -150


def _backdrop():
    ray = path("M0 0L-70-900H70Z", linear(PALE_GOLD + "00", PALE_GOLD + "38"))
    return document(
        WIDTH, HEIGHT, hall.wallpaper(WIDTH, HEIGHT),
        place(0, LOGO_Y, around(18, ray), glow(0, 0, 460, 380, hall.WARM, 0.55)),
        (suit(name, x, 60, 34, PALE_GOLD) for name, x in zip(SUIT_COLOURS, (-90, -30, 30, 90))),
        centred=True, format="jpg", max_scale=1,
    )


def sources():
    """Yields the backdrop, the logo and the chip that spins."""
    yield "Builtin/Splash/backdrop.svg", _backdrop()
    yield "Builtin/Splash/logo.svg", logo.picture()
    halo = shadow(circle(0, 0, 52, BLACK), drop=0)
    yield "Builtin/Splash/chip.svg", document(120, 120, halo, logo.spade_chip(), centred=True)
