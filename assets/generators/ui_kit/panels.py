"""The panel family: plum frames with a gold rim, and the wells, bars and trimmings that go with them."""

from .drawing import (
    CREAM, GOLD_EDGE, INK, circle, edge, ellipse, line, path, place, rect, shadow, sparkle, sprite, suit,
)


def dialog():
    """The frame of a window, with a stud in each corner."""
    studs = [suit("diamond", x, y, 15, "gold") for x in (47, 193) for y in (43, 189)]
    return sprite(
        240,
        240,
        shadow(14, 18, 212, 208, 40, spread=14),
        rect(12, 8, 216, 216, 42, "gold", **edge(GOLD_EDGE, 2)),
        rect(19, 15, 202, 202, 35, "#2f1d58", **edge(GOLD_EDGE, 1.5)),
        rect(29, 25, 182, 182, 26, "none", **edge("#ffe28a", 1.5), stroke_opacity=0.3),
        *studs,
        border="64 64 64 64",
    )


def plate(fill, rim):
    """A small frame with a thin rim."""
    return sprite(
        104,
        104,
        shadow(8, 10, 88, 87, 22, spread=7),
        rect(5, 4, 94, 92, 24, fill, **edge(rim, 3)),
        rect(9, 8, 86, 84, 20, "none", **edge("#ffffff", 1.5), stroke_opacity=0.14),
        border="34 34 34 34",
    )


def bar():
    """The bar along the top of the screen. Turned over, it is the one along the bottom."""
    fade = [rect(0, 80, 32, depth, 0, INK, opacity=0.05) for depth in range(2, 17, 2)]
    return sprite(
        32,
        96,
        *fade,
        rect(0, 0, 32, 80, 0, "#2b1b4d"),
        rect(0, 66, 32, 8, 0, "#20133d"),
        rect(0, 73, 32, 7, 0, "gold"),
        rect(0, 79, 32, 1.5, 0, GOLD_EDGE),
        border="8 8 8 36",
    )


def ribbon():
    """The banner that carries a window's title."""
    tail = path("M-176 34H-256L-234 70L-256 106H-150Z", "#a82334", **edge("#6d1220", 2))
    fold = path("M-196 88L-150 106V84Z", "#5c0e1b")
    band = "M-196 18Q0-6 196 18V92Q0 76-196 92Z"
    return sprite(
        520,
        116,
        place(260, 2, tail, fold),
        place(260, 2, tail, fold, scale="-1 1"),
        place(260, 8, path("M-196 14Q0-8 196 14V94Q0 80-196 94Z", INK, opacity=0.25)),
        place(
            260,
            2,
            path(band, "red", **edge("#6d1220", 2)),
            line("M-194 25Q0 1 194 25M-194 85Q0 69 194 85", "#ffd976", 2.5),
        ),
    )


def picture_frame():
    """A gilt moulding, 30 wide inside a margin of 10, open in the middle."""
    mouldings = [(25, GOLD_EDGE, 32), (25, "#e2a92f", 28), (17, "#ffe9a6", 5), (28, "#b87412", 5), (36, "#ffe28a", 4)]
    rings = [
        rect(inset, inset, 160 - 2 * inset, 160 - 2 * inset, 2, "none", **edge(colour, width))
        for inset, colour, width in mouldings
    ]
    bosses = [
        circle(x, y, 20, "gold", **edge(GOLD_EDGE, 2)) + circle(x, y, 9, "red", **edge(GOLD_EDGE, 2))
        for x in (24, 136)
        for y in (24, 136)
    ]
    return sprite(160, 160, *rings, *bosses, border="52 52 52 52")


def spotlight_rim():
    """The glowing rim of the tutorial's hole, whose edge lies 24 inside the sprite's."""
    halo = [
        rect(24 - width / 2, 24 - width / 2, 48 + width, 48 + width, 8 + width / 2, "none",
             **edge("#ffd257", width), stroke_opacity=0.09)
        for width in range(6, 24, 2)
    ]
    return sprite(96, 96, *halo, rect(22, 22, 52, 52, 10, "none", **edge("#ffe9a6", 5)), border="40 40 40 40")


def awning():
    """The shop's striped awning."""
    stripes = []
    for index in range(15):
        x = index * 70
        outline = f"M{x} 0h70v44a35 30 0 0 1-70 0Z"
        stripes.append(place(0, 8, path(outline, INK, opacity=0.3)))
        stripes.append(path(outline, "cream" if index % 2 else "red"))
    return sprite(1050, 84, *stripes, rect(0, 0, 1050, 14, 0, INK, opacity=0.25))


def shelf():
    """A length of the collection's shelf. Lengths join without a seam."""
    return sprite(
        32,
        32,
        *[rect(0, 18, 32, depth, 0, INK, opacity=0.09) for depth in range(2, 15, 3)],
        rect(0, 0, 32, 18, 0, "wood"),
        rect(0, 0, 32, 4, 0, "#e9b23a"),
    )


def rays():
    """A still burst of light to stand a prize on."""
    beams = [place(0, 0, path("M0 0L-17-128H17Z", "#ffffff"), turn=angle) for angle in range(0, 360, 30)]
    mask = f'<mask id="beams">{place(128, 128, *beams)}</mask>'
    lit = circle(128, 128, 128, "glow", mask="url(#beams)", opacity=0.7)
    return sprite(256, 256, mask, circle(128, 128, 128, "glow", opacity=0.55), lit)


def sprites():
    yield "panel_dialog", dialog()
    yield "panel_plate", plate("plum", "gold")
    yield "panel_card", plate("violet", "gold")
    yield "panel_bubble", plate(CREAM, "deepGold")
    yield "panel_rim", sprite(64, 64, rect(3, 3, 58, 58, 12, "none", **edge("gold", 6)), border="20 20 20 20")
    yield "panel_well", sprite(64, 64, rect(1, 1, 62, 62, 22, "#170d30", **edge("#5a4296", 2)), border="26 26 26 26")
    yield "panel_bar", bar()
    yield "panel_ribbon", ribbon()
    yield "panel_picture_frame", picture_frame()
    yield "panel_spotlight", spotlight_rim()
    yield "panel_awning", awning()
    yield "panel_shelf", shelf()
    yield "bubble_tail", sprite(56, 44, path("M4 44L6 3L50 44Z", CREAM), line("M4.5 36L6 3L42 36", "#e0a632", 3))
    yield "meter_track", sprite(148, 20, rect(0, 0, 148, 20, 10, INK, opacity=0.85))
    yield "meter_fill", sprite(142, 14, rect(0, 0, 142, 14, 7, "gold"))
    yield "strike_line", sprite(96, 16, line("M3 12L93 4", "#ff5a5f", 3))
    yield "soft_glow", sprite(128, 128, ellipse(64, 64, 64, 64, "glow"), max_scale=1)
    yield "soft_rays", rays()
    yield "soft_sparkle", sprite(48, 48, circle(24, 24, 18, "glow"), sparkle(24, 24, 22))
