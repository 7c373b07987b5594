"""The panel family: plum frames with a gold rim, and the wells, bars and trimmings that go with them."""

from sketch.emblems import SUIT_COLOURS, suit
from sketch.light import beams, glow
from sketch.paint import darker, linear, radial
from sketch.palette import (
    BRASS, CREAM, GOLD_EDGE, LAMPLIGHT, NIGHT, OLD_BRASS, PALE_GOLD, PLUM, RED, RED_EDGE, VELVET, VIOLET,
    WHITE, WOOD,
)
from sketch.shapes import circle, document, line, outlined, path, place, rect


def soft_edge(x, y, width, height, corner, spread):
    """The shadow round a rounded rectangle, as stacked outlines, which stay even when they are sliced."""
    return [
        rect(
            x - grow,
            y - grow,
            width + 2 * grow,
            height + 2 * grow,
            NIGHT,
            corner + grow,
            opacity=0.4 / spread,
        )
        for grow in range(spread)
    ]


def dialog():
    """The frame of a window, with a stud in each corner."""
    studs = [suit("Diamonds", x, y, 15, BRASS) for x in (47, 193) for y in (43, 189)]
    return document(
        240, 240,
        soft_edge(14, 18, 212, 208, 40, spread=14),
        rect(12, 8, 216, 216, BRASS, 42, **outlined(GOLD_EDGE, 2)),
        rect(19, 15, 202, 202, "#2f1d58", 35, **outlined(GOLD_EDGE, 1.5)),
        rect(29, 25, 182, 182, "none", 26, **outlined(PALE_GOLD, 1.5), stroke_opacity=0.3),
        *studs,
        border="64 64 64 64",
    )


def plate(fill, rim):
    """A small frame with a thin rim."""
    return document(
        104, 104,
        soft_edge(8, 10, 88, 87, 22, spread=7),
        rect(5, 4, 94, 92, fill, 24, **outlined(rim, 3)),
        rect(9, 8, 86, 84, "none", 20, **outlined(WHITE, 1.5), stroke_opacity=0.14),
        border="34 34 34 34",
    )


def bubble_tail():
    """What makes a cream plate a speech bubble. Its foot covers the plate's rim, whose middle is 80 down."""
    sides = "M48 80Q44 36 6 6Q84 18 112 80"
    return document(120, 88, path(sides + "V88H48Z", CREAM), line(sides, "#e9b23a", 3))


def bar():
    """The bar along the top of the screen. Turned over, it is the one along the bottom."""
    fade = [rect(0, 80, 32, depth, NIGHT, opacity=0.05) for depth in range(2, 17, 2)]
    return document(
        32, 96, *fade,
        rect(0, 0, 32, 80, PLUM),
        rect(0, 66, 32, 8, "#20133d"),
        rect(0, 73, 32, 7, BRASS),
        rect(0, 79, 32, 1.5, GOLD_EDGE),
        border="8 8 8 36",
    )


def frieze():
    """A row of suits for the top of the bar, which shows only where a tall screen makes the bar deeper."""
    suits = [
        suit(name, 31 + index * 62.5, 30, 26, "#54409a") for index, name in enumerate([*SUIT_COLOURS] * 4)
    ]
    return document(1000, 64, suits, line("M0 61H1000", "#54409a", 2))


def title_band():
    """The banner that carries a window's title."""
    tail = path("M-176 34H-256L-234 70L-256 106H-150Z", "#a82334", **outlined(RED_EDGE, 2))
    fold = path("M-196 88L-150 106V84Z", "#5c0e1b")
    band = "M-196 18Q0-6 196 18V92Q0 76-196 92Z"
    return document(
        520, 116,
        place(260, 2, tail, fold),
        place(260, 2, tail, fold, scale=(-1, 1)),
        place(260, 8, path("M-196 14Q0-8 196 14V94Q0 80-196 94Z", NIGHT, opacity=0.25)),
        place(
            260, 2,
            path(band, RED, **outlined(RED_EDGE, 2)),
            line("M-194 25Q0 1 194 25M-194 85Q0 69 194 85", "#ffd976", 2.5),
        ),
    )


def picture_frame():
    """A gilt moulding, 30 wide inside a margin of 10, open in the middle."""
    mouldings = [
        (25, GOLD_EDGE, 32),
        (25, "#e2a92f", 28),
        (17, "#ffe9a6", 5),
        (28, "#b87412", 5),
        (36, PALE_GOLD, 4),
    ]
    rings = [
        rect(inset, inset, 160 - 2 * inset, 160 - 2 * inset, "none", 2, **outlined(colour, width))
        for inset, colour, width in mouldings
    ]
    bosses = [
        circle(x, y, 20, BRASS, **outlined(GOLD_EDGE, 2)) + circle(x, y, 9, RED, **outlined(GOLD_EDGE, 2))
        for x in (24, 136)
        for y in (24, 136)
    ]
    return document(160, 160, *rings, *bosses, border="52 52 52 52")


def spotlight_rim():
    """The glowing rim of the tutorial's hole, whose edge lies 24 inside the sprite's."""
    halo = [
        rect(
            24 - width / 2,
            24 - width / 2,
            48 + width,
            48 + width,
            "none",
            8 + width / 2,
            **outlined("#ffd257", width),
            stroke_opacity=0.09,
        )
        for width in range(6, 24, 2)
    ]
    return document(
        96, 96, *halo, rect(22, 22, 52, 52, "none", 10, **outlined("#ffe9a6", 5)), border="40 40 40 40"
    )


def awning():
    """The shop's striped awning. The taller the screen, the more of it comes out from under the bar."""
    stripes = []
    for index in range(15):
        outline = f"M{index * 70} 0h70v184a35 30 0 0 1-70 0Z"
        colour = CREAM if index % 2 else "#f0585a"
        stripes.append(place(0, 8, path(outline, NIGHT, opacity=0.3)))
        stripes.append(path(outline, linear(darker(colour, 0.3), (0.75, colour), darker(colour, 0.12))))
    return document(1050, 224, stripes)


def shelf():
    """A length of the collection's shelf. Lengths join without a seam."""
    return document(
        32, 32,
        *[rect(0, 18, 32, depth, NIGHT, opacity=0.09) for depth in range(2, 15, 3)],
        rect(0, 0, 32, 18, WOOD),
        rect(0, 0, 32, 4, "#e9b23a"),
    )


def rays():
    """A still burst of light to stand a prize on."""
    fade = [LAMPLIGHT + opacity for opacity in ("a0", "80", "48", "1c", "06", "00")]
    return document(256, 256, circle(0, 0, 128, radial(*fade)), beams(12, 17, 128, *fade[::-1]), centred=True)


def sprites():
    """Yields the name and the source of each panel."""
    yield "panel_dialog", dialog()
    yield "panel_plate", plate(VELVET, BRASS)
    yield "panel_card", plate(VIOLET, BRASS)
    yield "panel_bubble", plate(CREAM, OLD_BRASS)
    yield "panel_bubble_tail", bubble_tail()
    yield "panel_rim", document(
        64, 64, rect(3, 3, 58, 58, "none", 12, **outlined(BRASS, 6)), border="20 20 20 20"
    )
    yield "panel_well", document(
        64, 64, rect(1, 1, 62, 62, "#170d30", 22, **outlined("#5a4296", 2)), border="26 26 26 26"
    )
    yield "panel_bar", bar()
    yield "panel_frieze", frieze()
    yield "panel_ribbon", title_band()
    yield "panel_picture_frame", picture_frame()
    yield "panel_spotlight", spotlight_rim()
    yield "panel_awning", awning()
    yield "panel_shelf", shelf()
    yield "meter_track", document(110, 20, rect(0, 0, 110, 20, NIGHT, 10, opacity=0.85))
    yield "meter_fill", document(104, 14, rect(0, 0, 104, 14, BRASS, 7))
    yield "strike_line", document(96, 16, line("M3 12L93 4", "#ff5a5f", 3))
    yield "soft_glow", document(128, 128, glow(64, 64, 64, 64, LAMPLIGHT, 1), max_scale=1)
    yield "soft_rays", rays()
