"""The game's face: the logo, the hall, the dealer and her pointing hand, the loading screen and the icon."""

from . import dealer, hall, logo, splash


def generate():
    """Yields every source of the lobby."""
    yield "UI/Lobby/logo.svg", logo.picture()
    yield "UI/Lobby/hall_bg.svg", hall.picture()
    yield "UI/Lobby/npc.svg", dealer.picture()
    yield "UI/Lobby/hand.svg", dealer.pointing_hand()
    yield "Builtin/Icon.svg", logo.icon()
    yield from splash.sources()
