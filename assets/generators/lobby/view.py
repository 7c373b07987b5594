"""The view from the hall's window: the road, winding through the evening to a far city. It is 540 square."""

from board import props, token
from sketch.light import glow, sparkle
from sketch.paint import darker, linear
from sketch.palette import CREAM, PALE_GOLD, WHITE
from sketch.shapes import circle, ellipse, line, outlined, path, place, rect

SIZE = 540
# The road's stones as (x, y, scale, colour), from far to near.
STONES = (
    (300, 338, 0.2, "#ffc42e"), (262, 354, 0.27, "#a35cf5"), (290, 376, 0.36, "#e5484d"),
    (340, 398, 0.46, "#ffc42e"), (322, 430, 0.6, "#a35cf5"), (246, 456, 0.76, "#ffc42e"),
    (290, 508, 1.05, CREAM),
)


def _standing(*things):
    return [place(x, y, draw(), scale=scale) for x, y, draw, scale in things]


def _sky():
    stars = ((40, 34, 6), (130, 66, 4), (214, 26, 7), (318, 54, 4), (400, 22, 5), (500, 58, 7), (70, 104, 3))
    return [
        rect(0, 0, SIZE, 330, linear("#35277f", (0.35, "#a4459f"), (0.65, "#ff8a72"), "#ffe09a")),
        (sparkle(*star) for star in stars), glow(230, 270, 260, 210, "#fff0b0", 0.9),
        circle(226, 244, 66, linear("#fffbe0", "#ffd070")),
        (
            place(x, y, props.cloud("#ffc9b8"), scale=(size * 1.3, size * 0.8))
            for x, y, size in ((70, 160, 1), (250, 128, 0.6), (480, 196, 0.9), (330, 206, 0.55))
        ),
        _standing((432, 160, props.balloon, 1.1), (160, 120, props.balloon, 0.5)),
        line("M282 170q7-7 12 0q5-7 12 0M312 152q5-5 9 0q4-5 9 0", "#5a2a6e", 2),
    ]


def _distance():
    headland = "M0 306C80 300 150 322 230 318S420 312 466 328C420 340 400 360 440 400H0Z"
    glints = "M450 334h60M470 346h56M440 358h36M492 368h40"
    return [
        _standing((24, 326, props.mountain, 0.75), (130, 326, props.mountain, 0.9)),
        rect(0, 312, SIZE, 110, linear("#f7a68f", (0.3, "#6f8fd8"), "#3a6fc0")), line(glints, PALE_GOLD, 2),
        _standing(
            (262, 322, props.tower, 0.44), (236, 324, props.hotel, 0.44), (400, 324, props.hotel, 0.46),
            (376, 322, props.tower, 0.52), (428, 324, props.tower, 0.34),
        ),
        path(headland, linear("#7c86a8", "#4f9a6a")),
        _standing((322, 324, props.casino, 0.52), (516, 352, props.sailboat, 0.36)),
    ]


def _road():
    surface = (
        "M314 324C290 334 232 344 240 358C250 378 318 384 308 404C296 426 176 424 168 464"
        "C164 492 186 516 170 540H430C420 500 330 486 334 468C340 450 400 432 388 400"
        "C376 372 290 364 286 352C284 342 322 334 330 324Z"
    )
    return [
        path(surface, linear("#ffe6b0", "#e5b078"), **outlined("#b9814f", 2)),
        (
            place(
                x, y, ellipse(0, 7, 58, 19, darker(colour, 0.35)), ellipse(0, 0, 58, 19, colour),
                ellipse(0, 0, 46, 13.5, "none", **outlined(WHITE, 2)), scale=scale,
            )
            for x, y, scale, colour in STONES
        ),
    ]


def _flowers():
    for index in range(26):
        x, y = index * 83 % SIZE, 478 + index * 37 % 56
        if not 150 < x < 440:
            yield circle(x, y, 4.5, (WHITE, "#ff9fc0", PALE_GOLD)[index % 3]) + circle(x, y, 1.7, "#f08a1e")


def landscape():
    """The view, with its top left corner at the origin."""
    return [
        _sky(), _distance(),
        path("M0 352C70 330 170 350 260 372S460 392 540 384V540H0Z", linear("#8fc25c", "#2f8450")),
        _standing(
            (84, 366, props.windmill, 0.7), (160, 382, props.cottage, 0.5), (204, 386, props.tree, 0.38),
            (478, 404, props.lighthouse, 0.6),
        ),
        path("M0 430C90 400 200 440 300 450S470 410 540 424V540H0Z", linear("#5fae52", "#1d6242")),
        _road(),
        _standing((36, 478, props.tree, 1.3), (116, 462, props.blossom, 0.8), (512, 530, props.blossom, 1.1)),
        _flowers(), glow(250, 330, 340, 130, "#ffb070", 0.3), place(238, 388, token.figure()),
    ]
