"""The six banners that pop up over a hand. Each is narrow enough for a split hand on the narrowest screen."""

from typing import NamedTuple

from sketch.emblems import ribbon, suit
from sketch.lettering import CAPITAL_HEIGHT, raised, text
from sketch.light import beams, glow, shadow, sparkle
from sketch.paint import darker, lighter, lit, radial
from sketch.palette import BLACK, BRONZE, DEEP_GOLD, GOLD, GOLD_LETTERS, GOLD_LETTER_SIDE, PALE_GOLD, WHITE
from sketch.shapes import document, mirrored, outlined, path, place, star
from sketch.templates import playing, track

from .parts import BANNER_ORDER, CARD_ORDER, picture, prefab, sprite

WIDTH, HEIGHT = 316, 170
# Below the cards' indices, so that the hand can still be read.
BANNER_Y = -0.28
SILVER_LETTERS = (WHITE, WHITE, "#d5dcf0")


class Banner(NamedTuple):
    """A banner's word and ribbon. One that celebrates has gold letters, rays and sparks."""

    word: str
    size: int
    colour: str
    celebrates: bool


BANNERS = {
    "Win": Banner("WIN!", 58, "#35c759", True),
    "BlackJack": Banner("BLACKJACK", 39, "#6a2fc0", True),
    "Perfect": Banner("21!", 68, "#e0327a", True),
    "Push": Banner("PUSH", 52, "#2f8ae8", False),
    "Lose": Banner("LOSE", 52, "#5d5a7d", False),
    "Bust": Banner("BUST!", 58, "#e5383f", False),
}


def _blast(banner):
    jagged = star(13, 80, 58, lit(banner.colour), **outlined(darker(banner.colour, 0.65), 2))
    core = star(13, 62, 47, radial("#ffc33a", "#ff7a2a"))
    return place(0, 0, shadow(star(13, 80, 58, BLACK)), jagged, core, scale=(1.75, 0.88))


def _picture(name, banner):
    face = GOLD_LETTERS if banner.celebrates else SILVER_LETTERS
    side = GOLD_LETTER_SIDE if banner.celebrates else darker(banner.colour, 0.3)
    word = raised(text(banner.word, 0, 0, banner.size), banner.size, face, side, darker(banner.colour, 0.75))
    crest = ""
    if name == "BlackJack":
        crown = "M-26-34L-33-64L-15-51L0-72L15-51L33-64L26-34Z"
        crest = path(crown, GOLD, **outlined(BRONZE, 2.5)) + suit("Spades", 0, -48, 16)
    elif banner.celebrates:
        crest = mirrored(place(98, 1, star(5, 14, 6.5, GOLD, **outlined(BRONZE, 1.5)), turn=8))
    trim = PALE_GOLD if banner.celebrates else lighter(banner.colour, 0.6)
    backing = _blast(banner) if name == "Bust" else ribbon(banner.colour, trim)
    baseline = banner.size * CAPITAL_HEIGHT / 2 - 6
    layers = [crest, backing] if name == "BlackJack" else [backing, crest]
    return document(WIDTH, HEIGHT, layers, place(0, baseline, word), centred=True, format="png8")


def _template(name, banner):
    at = [0, BANNER_Y, 0]
    children = [{"name": "banner", "position": at, "sprite": sprite(f"banner_{name.lower()}", BANNER_ORDER)}]
    tracks = [
        track("banner", "scale", [0, 0.2], [0.28, 1, "outBack"]),
        track("banner", "alpha", [0, 0], [0.1, 1]),
    ]
    if banner.celebrates:
        sparks = {
            "image": "Assets/Art/Table/spark", "order": BANNER_ORDER + 1, "burst": 16, "area": [1.8, 0.4],
            "life": [0.5, 0.9], "speed": [1, 2.4], "angle": [0, 360], "size": [0.4, 1], "spin": [-180, 180],
            "fade": True,
        }
        children.append({"name": "rays", "sprite": sprite("rays", CARD_ORDER - 1)})
        children.append({"name": "sparks", "position": at, "particles": sparks})
        tracks.append(track("rays", "scale", [0, 0.4], [0.35, 1.35, "outQuad"]))
        tracks.append(track("rays", "rotation", [0, [0, 0, 0]], [1.2, [0, 0, -40]]))
    elif name == "Bust":
        shakes = ([0.08 * step, [0, 0, angle], "inOutSine"] for step, angle in enumerate((-12, 10, -7, 8, 4)))
        tracks.append(track("banner", "rotation", *shakes))
    return prefab(f"Hand{name}", children=children, animator=playing(*tracks))


def sources():
    """Yields each banner's picture and template, and the rays and sparks that they share."""
    wheel = beams(12, 20, 158, PALE_GOLD + "00", (0.6, PALE_GOLD + "c0"), PALE_GOLD)
    halo = glow(0, 0, 140, 140, PALE_GOLD, 0.5)
    yield picture("rays", document(320, 320, halo, wheel, centred=True, max_scale=1))
    spark = glow(0, 0, 18, 18, DEEP_GOLD, 0.8) + sparkle(0, 0, 17, "#fff6c8")
    yield picture("spark", document(36, 36, spark, centred=True))
    for name, banner in BANNERS.items():
        yield picture(f"banner_{name.lower()}", _picture(name, banner))
        yield _template(name, banner)
