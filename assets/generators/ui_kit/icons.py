"""The icon family: cream glyphs for the faces of buttons, and coloured emblems for tabs and counters."""

from sketch.dice import die
from sketch.emblems import suit
from sketch.lettering import text
from sketch.light import glow
from sketch.palette import (
    AMBER, BLUE, BRASS, CREAM, GOLD_EDGE, GREEN, HOLLOW, IVORY, NIGHT, PLUM, PURPLE, RED, RED_EDGE, SKY,
    WHITE, WOOD, WOOD_EDGE,
)
from sketch.shapes import around, circle, clipped, document, ellipse, line, outlined, path, place, rect, star
from sketch.valuables import coin

SIZE = 96
PIECE = (
    "M-28-20H-10C-20-42 16-42 6-20H24V-2C46-12 46 24 24 14V32H6C14 12-18 12-10 32H-28V14" "C-8 22-8-10-28-2Z"
)


def _glyphs(ink):
    """Each glyph in one colour, about the origin and some 72 across."""
    loudspeaker = path("M-32-11H-19L-1-27V27L-19 11H-32Z", ink, **outlined(ink, 4))
    card = rect(-18, -26, 36, 52, "none", 6, **outlined(ink, 6))
    teeth = around(8, rect(-7, -35, 14, 16, ink, 3))
    return {
        "menu": line("M-26-20H26M-26 0H26M-26 20H26", ink, 10),
        "close": line("M-20-20L20 20M20-20L-20 20", ink, 13),
        "plus": line("M-24 0H24M0-24V24", ink, 15),
        "mail": rect(-32, -23, 64, 46, "none", 7, **outlined(ink, 7)) + line("M-29-18L0 5L29-18", ink, 7),
        "settings": teeth + circle(0, 0, 18.5, "none", **outlined(ink, 14)),
        "rules": path(
            "M-4-20Q-18-30-35-25V23Q-18 19-4 28ZM4-20Q18-30 35-25V23Q18 19 4 28Z", ink, **outlined(ink, 2)
        ),
        "exit": line("M2-29H-28V29H2M-8 0H32M18-15L33 0L18 15", ink, 8),
        "music": line("M-10 20V-22L27-30V12M-10-11L27-19", ink, 7)
        + ellipse(-20, 21, 13, 11, ink)
        + ellipse(17, 13, 13, 11, ink),
        "sound": loudspeaker + line("M12-12Q21 0 12 12M23-24Q41 0 23 24", ink, 7),
        "vibrate": place(0, 0, card, scale=(0.9, 1.1))
        + line("M-28-16L-35-6L-28 5L-35 16M28-16L35-6L28 5L35 16", ink, 5),
        "hit": place(
            0, 0,
            rect(-24, -33, 48, 66, "none", 8, **outlined(ink, 6)),
            line("M-12 0H12M0-12V12", ink, 8),
            turn=8,
        ),
        "stand": line("M-13-26V4M0-32V4M13-28V4M25-17V10M-31 2L-16 23", ink, 10.5)
        + path("M-18-2H30V12Q30 36 5 36Q-12 36-20 22Z", ink),
        "double": circle(0, 0, 34, "none", **outlined(ink, 6))
        + text("×2", -1, 14, 38, ink, letter_spacing=-5),
        "split": "".join(
            place(side * 22, 0, card, suit("Diamonds", 0, 0, 22, ink), scale=0.92, turn=side * 14)
            for side in (-1, 1)
        ),
    }


def _card(x, turn, pip, colour):
    face = rect(-23, -33, 46, 66, IVORY, 6, **outlined("#6b4a1e", 2))
    return place(x, 0, face, suit(pip, 0, 2, 30, colour), suit(pip, -15, -24, 9, colour), turn=turn)


def _home():
    return (
        rect(16, -34, 11, 24, "#a82334", 2)
        + path("M-28-4L0-28L28-4V36H-28Z", IVORY, **outlined("#6b4a1e", 2))
        + path("M-42 0L0-39L42 0L34 8L0-23L-34 8Z", RED, **outlined(RED_EDGE, 2))
        + path("M-10 36V16A10 10 0 0 1 10 16V36Z", WOOD)
        + circle(0, -6, 5.5, BLUE)
    )


def _collection():
    return (
        rect(-40, -34, 80, 68, BRASS, 7, **outlined(GOLD_EDGE, 2))
        + rect(-31, -25, 62, 50, SKY, 2, **outlined(GOLD_EDGE, 2))
        + circle(16, -11, 7, AMBER)
        + path("M-30 24V12L-12-12L12 24Z", PURPLE)
        + path("M-12 24Q10-4 30 10V24Z", GREEN)
        + place(28, 24, path(PIECE, RED, **outlined(CREAM, 5)), scale=0.44, turn=12)
    )


def _shop():
    stripes = [
        path(f"M{-32 + 12.8 * index}-34h12.8L{-25.2 + 16.8 * index}-10a8.4 9 0 0 1-16.8 0Z", colour)
        for index, colour in enumerate((RED, IVORY, RED, IVORY, RED))
    ]
    return (
        rect(-34, -12, 68, 48, WOOD, 3, **outlined(WOOD_EDGE, 2))
        + rect(-27, -8, 54, 30, WOOD_EDGE, 2)
        + coin(0, 12, 0.42)
        + rect(-39, 22, 78, 7, BRASS, 3, **outlined(GOLD_EDGE, 1.5))
        + "".join(stripes)
    )


def _avatar():
    """The player: a gambler in a top hat."""
    figure = (
        circle(0, 0, 41, BLUE)
        + ellipse(0, 44, 32, 22, PLUM)
        + path("M-11 22L0 42L11 22Z", CREAM)
        + path("M-10 25V35L10 25V35Z", "#e5484d")
        + ellipse(0, 4, 19, 20, "#ffd2a6")
        + "".join(
            circle(x, 3, 2.4, NIGHT) + circle(x * 1.7, 10, 3.5, "#ff9d8a", opacity=0.6) for x in (-7, 7)
        )
        + line("M-6 13Q0 18 6 13", "#8a3b20", 2.2)
        + path("M-16-10L-18-34Q0-38 18-34L16-10Z", PLUM)
        + rect(-16.5, -18, 33, 7, "#e5484d")
        + rect(-27, -12, 54, 7, PLUM, 3.5)
    )
    return clipped(circle(0, 0, 41, NIGHT), figure) + circle(0, 0, 43, "none", **outlined(BRASS, 6))


def _emblems():
    shield = "M0-40Q16-29 34-29Q38 22 0 42Q-38 22-34-29Q-16-29 0-40Z"
    return {
        "start": _card(-14, -14, "Hearts", "#e5484d") + _card(14, 12, "Spades", PLUM),
        "home": _home(),
        "collection": _collection(),
        "shop": _shop(),
        "avatar": _avatar(),
        "cash_s": coin(-1, -2, 1.3),
        "dice_s": die(0, 0, "white", 1.06, 0, (5, 1, 3)),
        "piece": place(-4, 2, path(PIECE, BRASS, **outlined(GOLD_EDGE, 2.5)), scale=1.15),
        "piece_slot": place(-4, 2, path(PIECE, "#43307a"), scale=1.15),
        "shield": path(shield, BLUE, **outlined(BRASS, 6)) + line("M-14 0L-3 12L16-12", CREAM, 8),
        "star": place(
            0, 3,
            star(5, 42, 21, BRASS, **outlined("#b87412", 5)),
            star(5, 28, 14, "#fff6d0", opacity=0.45),
        ),
    }


def _mailbox():
    """An open mailbox with nothing in it, for the mail window."""
    return document(
        320, 280,
        glow(168, 262, 120, 16, NIGHT, 1),
        rect(152, 160, 28, 102, WOOD, 4, **outlined(WOOD_EDGE, 2)),
        path(
            "M108 264Q112 240 122 236L128 256L140 226L150 254L186 258L196 230L204 254L216 240L224 264Z", GREEN
        ),
        path("M104 40H222A48 52 0 0 1 270 92V168H104Z", RED, **outlined(RED_EDGE, 3)),
        line("M140 54H218Q238 55 248 70", WHITE, 6, opacity=0.35),
        path("M56 168V92A48 52 0 0 1 152 92V168Z", HOLLOW, **outlined(BRASS, 7)),
        path("M60 164L100 142H148V164Z", "#43307a"),
        path("M56 170H152L124 204Q84 228 40 214Q22 204 56 170Z", RED, **outlined(BRASS, 5)),
        line("M186 116H284", "#ffd257", 7),
        path("M256 116H288V150L272 141L256 150Z", AMBER, **outlined(GOLD_EDGE, 2)),
        circle(186, 116, 9, BRASS, **outlined(GOLD_EDGE, 2)),
    )


def sprites():
    """Yields the name and the source of each icon."""
    middle = SIZE / 2
    shadows = _glyphs(NIGHT)
    for name, glyph in _glyphs(CREAM).items():
        below = place(middle, middle + 3.5, shadows[name], opacity=0.4)
        yield f"glyph_{name}", document(SIZE, SIZE, below, place(middle, middle, glyph))
    for name, emblem in _emblems().items():
        yield f"icon_{name}", document(SIZE, SIZE, place(middle, middle, emblem))
    yield "empty_mailbox", _mailbox()
