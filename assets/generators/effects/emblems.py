"""The landings' pictures: a lucky star, a crystal ball and a thundercloud, each with its ribbon."""

from sketch.emblems import ribbon
from sketch.lettering import CAPITAL_HEIGHT, raised, text
from sketch.light import glow, shadow, sparkle
from sketch.paint import darker, linear, lit, radial
from sketch.palette import (
    BLACK, BRONZE, CRIMSON, DEEP_GOLD, GOLD, GOLD_LETTERS, GOLD_LETTER_SIDE, NIGHT, WHITE,
)
from sketch.shapes import (
    around, circle, clipped, document, ellipse, group, line, mirrored, outlined, path, place, rect, star,
)

PALE_LETTERS = (WHITE, WHITE, "#cfe6ff")
BALL_RADIUS = 150


def sprites():
    yield "ribbon_amazing", _ribbon("AMAZING!", "#e0327a", GOLD_LETTERS, GOLD_LETTER_SIDE)
    yield "ribbon_mystery", _ribbon("MYSTERY", "#6a2fc0", PALE_LETTERS, "#3b9eff")
    yield "ribbon_punish", _ribbon("UH-OH!", CRIMSON, PALE_LETTERS, "#7d6f9e")
    yield "lucky_star", document(420, 420, _lucky_star(), centred=True, format="png8")
    yield "small_star", document(72, 72, _plump_star(), centred=True)
    yield "crystal_ball", document(360, 440, _crystal_ball(), centred=True)
    yield "ball_mist", document(2 * BALL_RADIUS, 2 * BALL_RADIUS, _mist(), centred=True, max_scale=1)
    question = raised(text("?", 0, 0, 210), 110, GOLD_LETTERS, GOLD_LETTER_SIDE, "#2a1160")
    yield "question", document(170, 230, place(0, 68, question), centred=True)
    yield "thundercloud", document(520, 330, _thundercloud(), centred=True, format="png8")
    yield "bolt", document(170, 280, _bolt(), centred=True)
    yield "raindrop", document(16, 44, path("M0-20Q6 6 6 14A6 6 0 0 1-6 14Q-6 6 0-20Z", "#8fd0ff"),
                               centred=True)


def _ribbon(word, colour, face, side):
    size = 80
    letters = raised(text(word, 0, 0, size, letter_spacing=4), size, face, side, darker(colour, 0.78))
    return document(700, 220, place(0, -1, ribbon(colour), scale=(2.2, 1.94)),
                    place(0, size * CAPITAL_HEIGHT / 2 - 7, letters), centred=True, format="png8")


def _plump_star():
    """A star about 66 across, whose thick outline rounds its points."""
    face = linear("#fff6c8", "#ffd23e", "#f5a318", between=(-32, 28))
    return [
        place(0, 2, star(5, 28, 15.5, BRONZE, **outlined(BRONZE, 9.6))),
        star(5, 28, 15.5, BRONZE, **outlined(BRONZE, 9.6)),
        place(0, 2, star(5, 28, 15.5, "#d9820f", **outlined("#d9820f", 8))),
        star(5, 28, 15.5, face, **outlined(face, 8)),
    ]


def _lucky_star():
    ink = "#5a2a0c"
    mouth = "M-34 26Q0 34 34 26Q30 72 0 72Q-30 72-34 26Z"
    return place(
        0, 10,
        place(0, 0, _plump_star(), scale=6),
        glow(0, -14, 120, 120, "#fff6c8", 0.7),
        line("M-8-166L-34-118M-160-52L-112-62", WHITE, 11, opacity=0.8),
        mirrored(ellipse(72, 26, 22, 14, "#ff7a59", opacity=0.55), ellipse(42, -14, 15, 23, ink),
                 line("M28-54Q44-66 60-52", ink, 6)),
        (circle(x - 4, -23, 6.5, WHITE) + circle(x + 5, -5, 3, WHITE) for x in (-42, 42)),
        path(mouth, ink, **outlined(ink, 5)),
        clipped(path(mouth, BLACK), ellipse(0, 70, 24, 19, "#ff6f7d")),
    )


def _crystal_ball():
    """The ball's centre is 45 above the picture's."""
    edge = outlined(BRONZE, 4)
    glass = radial("#a35cff", (0.55, "#5523b8"), (0.88, "#2a1273"), "#5a4ae0", centre=(0.5, 0.54), reach=0.54)
    return place(
        0, -45,
        path("M-84 130H84Q86 186 128 212H-128Q-86 186-84 130Z", lit("#4a2a94"), **outlined(NIGHT, 4)),
        rect(-144, 206, 288, 30, GOLD, 15, **edge),
        circle(0, 0, BALL_RADIUS, glass, **outlined("#c9b4ff", 4)),
        line("M-124-40A130 130 0 0 1-62-115", WHITE, 13, opacity=0.75),
        circle(-36, -125, 6.5, WHITE, opacity=0.75),
        line("M132 24A134 134 0 0 1 100 90", "#7fe3ff", 7, opacity=0.6),
        path("M-122 92Q-92 104-78 124Q-56 112-42 108Q-34 130-24 134Q-10 122 0 108Q10 122 24 134Q34 130 42 108"
             "Q56 112 78 124Q92 104 122 92Q112 166 0 170Q-112 166-122 92Z", GOLD, **edge),
        circle(0, 148, 10, lit("#3be0d0"), **outlined(BRONZE, 2.5)),
        sparkle(92, -96, 22),
    )


def _mist():
    fade = radial("#e9d8ff", (0.5, "#7fe3ff88"), "#7fe3ff00", centre=(0.15, 0.9), reach=1)
    arm = path("M0 0C-4-60 50-104 124-62C64-80 30-44 0 0Z", fade)
    return [glow(0, 0, 110, 110, "#d9a8ff", 0.6), around(5, arm, circle(84, -18, 2.5, WHITE))]


def _thundercloud():
    puffs = ((-172, 48, 72), (-104, -26, 86), (10, -56, 100), (118, -12, 82), (178, 52, 66), (84, 72, 72),
             (-4, 76, 74), (-92, 74, 70))
    ink = "#1b1236"

    def cloud(fill, grow=0):
        return group(circle(x, y, radius + grow, fill) for x, y, radius in puffs)

    eye = path("M26-4L92-22Q102 34 60 34Q26 34 26-4Z", WHITE, **outlined(ink, 4))
    return [
        cloud(ink, 5),
        cloud("#3d3566"),
        place(0, -8, cloud(linear("#a9a3cf", "#6f679f", "#514880", between=(-150, 130)), -8)),
        line("M-58-96A80 80 0 0 1 2-136M-168-44A66 66 0 0 1-124-92", "#e2defa", 9, opacity=0.7),
        mirrored(eye, circle(56, 10, 14, ink), line("M18-8L102-34", ink, 14)),
        (circle(x - 4, 5, 4.5, WHITE) for x in (-56, 56)),
        path("M-44 92Q-40 56 0 56Q40 56 44 92Q0 80-44 92Z", WHITE, **outlined(ink, 6)),
        line("M-20 60V85M0 57V84M20 60V85", ink, 3),
    ]


def _bolt():
    outline = "M-22-124H50L14-44H58L-40 126L-12 6H-56Z"
    return [
        shadow(path(outline, "#ffb020", **outlined("#ffb020", 10)), drop=0, softness=6, strength=0.9),
        path(outline, linear("#fffbe0", "#ffe14d", DEEP_GOLD), **outlined(BRONZE, 4)),
        line("M-13-110L-41-5", WHITE, 5, opacity=0.85),
    ]
