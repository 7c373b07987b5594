"""The hall: a casino's lobby in the evening, drawn round the middle of the screen.

The window's opening is exactly the square in which the hall shows a chosen picture.
"""

from sketch.emblems import CHIP_COLOURS, SUIT_COLOURS, suit
from sketch.light import glow, sparkle
from sketch.paint import linear, lit, pattern, radial
from sketch.palette import BLACK, BRONZE, CREAM, DEEP_GOLD, GOLD, NIGHT, PALE_GOLD, WHITE
from sketch.shapes import (
    around, circle, clipped, document, ellipse, group, line, mirrored, outlined, path, place, polar, polygon,
    rect, slab,
)

from . import view
from .dealer import chip_stack
from .logo import bulb

WIDTH, HEIGHT = 1000, 1750
WINDOW_Y = 53
OPENING = view.SIZE / 2
FLOOR_Y = 372
# The floor's lines meet at this height.
EYE_Y = 60
WARM = "#ffb85c"
# Brass, shaded as an upright cylinder.
TUBE = linear("#a86a14", (0.3, "#fff0b0"), (0.6, "#e9b23c"), "#8a520e", towards=(1, 0))


def wallpaper(width, height):
    """The plum wall with its pattern of fans, centred on the origin."""
    fan = "M0 32A32 32 0 0 1 64 32M32 32V8M32 32L16 14M32 32L48 14"
    fans = pattern(64, 64, (place(x, y, line(fan, PALE_GOLD, 1.2)) for x, y in ((0, 0), (-32, 32), (32, 32))))
    return [
        slab(width, height, radial("#743a7c", (0.5, "#45236a"), "#1f1140", centre=(0.5, 0.42), reach=0.65)),
        slab(width, height, fans, opacity=0.11),
    ]


def _fanlight():
    """The arch of coloured glass over the window, which sets off the logo."""
    radius = OPENING + 12
    panes = (
        polygon(((0, 0), polar(400, angle), polar(400, angle + 12)), ("#3a1f6e", "#27154f")[index % 2],
                **outlined(DEEP_GOLD, 2))
        for index, angle in enumerate(range(-90, 90, 12))
    )
    arch = f"M{-radius} 0V-50A{radius} {radius} 0 0 1 {radius}-50V0Z"
    bulbs = (polar(radius, angle) for angle in range(-90, 91, 9))
    return place(
        0, WINDOW_Y - OPENING - 20, line(arch, NIGHT, 48, opacity=0.4),
        clipped(path(arch, WHITE), panes, glow(0, 0, 300, 300, "#ff8a72", 0.7)),
        line(arch, BRONZE, 32), line(arch, GOLD, 26), line(arch, "#7c1537", 14),
        (bulb(x, y - 50, 4.5) for x, y in bulbs),
    )


def _window():
    def moulding(inset, width, paint):
        side = 2 * (OPENING + inset) + width
        return slab(side, side, "none", stroke_linejoin="miter", **outlined(paint, width))

    beads = [circle(x, -OPENING - 16, 3, PALE_GOLD) for x in range(-240, 241, 16)]
    corners = zip(SUIT_COLOURS, ((-1, -1), (1, -1), (-1, 1), (1, 1)))
    rosette = [around(8, circle(0, -22, 8, GOLD, **outlined(BRONZE, 1.5))), circle(0, 0, 21, GOLD)]
    rosette.append(circle(0, 0, 16.5, CREAM, **outlined(BRONZE, 1.5)))
    reach = OPENING + 22
    return place(
        0, WINDOW_Y,
        clipped(slab(view.SIZE, view.SIZE, WHITE), place(-OPENING, -OPENING, view.landscape())),
        moulding(0, 42, BLACK + "40"), moulding(0, 34, BRONZE), moulding(1.5, 30.5, GOLD),
        moulding(9, 14, "#7c1537"), around(4, beads),
        (place(x * reach, y * reach, rosette, suit(name, 0, 0, 20)) for name, (x, y) in corners),
    )


def _floor():
    def corner(column, row):
        depth = 1.16**row
        return column * 84 * depth, EYE_Y + (FLOOR_Y - EYE_Y) * depth

    tiles = (
        polygon([corner(column + x, row + y) for x, y in ((0, 0), (1, 0), (1, 1), (0, 1))], "#e9c79a")
        for row in range(7) for column in range(-7, 7) if (row + column) % 2
    )
    depth = HEIGHT / 2 - FLOOR_Y

    def runner(half_width, fill, **style):
        spread = (HEIGHT / 2 + 20 - EYE_Y) / (FLOOR_Y - EYE_Y)
        right = ((half_width, FLOOR_Y), (half_width * spread, HEIGHT / 2 + 20))
        return polygon([*right, *((-x, y) for x, y in reversed(right))], fill, **style)

    return [
        rect(-WIDTH / 2, FLOOR_Y, WIDTH, depth, "#5a2c5e"), group(tiles, opacity=0.8),
        runner(150, linear("#e03a48", "#8a1634")), runner(136, "none", **outlined(PALE_GOLD, 4)),
        rect(-WIDTH / 2, FLOOR_Y, WIDTH, depth, linear(NIGHT + "70", (0.12, NIGHT + "18"), NIGHT + "b0")),
        glow(0, FLOOR_Y + 60, 380, 100, WARM, 0.5),
    ]


def _wainscot():
    panels = (rect(x, 226, 70, 112, "#00000028", 3, **outlined(DEEP_GOLD, 1.5)) for x in range(-485, 480, 90))
    return [
        rect(-WIDTH / 2, 204, WIDTH, FLOOR_Y - 204, linear("#7a3c28", "#451e18")), panels,
        (rect(-WIDTH / 2, y, WIDTH, 10, GOLD) for y in (200, FLOOR_Y - 10)),
    ]


def _column():
    marble = linear("#8a5a6a", (0.3, "#ffe9c8"), (0.6, "#e5b898"), "#6a3c58", towards=(1, 0))
    lamp = [
        glow(0, -30, 130, 160, WARM, 0.75),
        path("M-15 0H15L5 26L0 50L-5 26Z", TUBE, **outlined(BRONZE, 1.5)),
        path("M-13 0L-30-44Q-20-56-11-52Q0-68 11-52Q20-56 30-44L13 0Z", linear(WHITE, "#ffd36a"),
             **outlined(DEEP_GOLD, 2)),
        line("M-4 0L-11-52M4 0L11-52", DEEP_GOLD, 1.5),
    ]
    return [
        rect(-42, -800, 84, 1190, BLACK, opacity=0.22), rect(-30, -800, 60, 1190, marble),
        (line(f"M{x}-800V340", "#7a4a5a", 2, opacity=0.3) for x in (-18, -6, 6, 18)),
        rect(-35, -280, 70, 16, TUBE, 4), rect(-35, 338, 70, 14, TUBE, 4), rect(-41, 352, 82, 42, TUBE, 4),
        place(0, -70, lamp),
    ]


def _curtain():
    folds = linear(*(("#7c1230", "#d1334a") * 5), "#6a0e2a", towards=(1, 0))
    cloth = "M250-880C260-620 330-380 440-200C420-60 414 200 404 400Q460 414 520 400V-880Z"
    creases = "M330-860C340-600 390-380 456-204M410-860C416-600 440-380 472-204M460-190C450 0 446 200 446 404"
    return [
        place(-10, 8, path(cloth, BLACK, opacity=0.3)), path(cloth, folds, **outlined(DEEP_GOLD, 4)),
        line(creases, "#56091f", 5, opacity=0.4), line("M436-204Q470-176 512-196", BRONZE, 15),
        line("M436-204Q470-176 512-196", PALE_GOLD, 10), line("M446-196V-140", PALE_GOLD, 3),
        path("M446-146L458-100H434Z", TUBE), circle(446, -142, 8, GOLD),
    ]


def _valance():
    swag = "M-125-900V-690Q0-590 125-690V-900Z"
    one = [
        place(0, 12, path(swag, BLACK, opacity=0.3)), path(swag, linear("#56091f", "#c92e46")),
        (line(f"M-125 {y}q125 100 250 0", "#56091f", 7, opacity=0.4) for y in (-730, -780, -840)),
        line("M-125-690Q0-590 125-690", PALE_GOLD, 7),
        line("M-125-682Q0-582 125-682", DEEP_GOLD, 12, stroke_dasharray="3 4", stroke_linecap="butt"),
    ]
    tassel = line("M0-900V-660", PALE_GOLD, 5) + path("M0-668L11-624H-11Z", TUBE) + circle(0, -664, 8, GOLD)
    return [place(x, 0, one) for x in range(-500, 501, 250)] + [
        place(x, 0, tassel) for x in range(-375, 376, 250)
    ]


def _potted_palm():
    def frond(colour):
        reaches = {y: 34 - abs(y - 90) // 4 for y in range(40, 150, 15)}
        leaflets = (path(f"M0 {-y}q20-6 {x}-30q-20 6 {-x} 22z", colour) for y, x in reaches.items())
        return mirrored(leaflets) + line("M0 0V-160", colour, 3)

    fronds = ((-52, "#15603c"), (52, "#15603c"), (-4, "#1c7a48"), (-27, "#2f9d58"), (26, "#38ab60"))
    return [
        glow(0, 2, 70, 16, BLACK, 0.6),
        (place(0, -66, frond(colour), turn=turn * 0.7, scale=1 - abs(turn) / 200) for turn, colour in fronds),
        path("M-38-68C-42-30-26-20-12-14L-24 0H24L12-14C26-20 42-30 38-68Z", TUBE, **outlined(BRONZE, 1.5)),
        rect(-43, -76, 86, 12, TUBE, 5, **outlined(BRONZE, 1.5)),
    ]


def _side_table():
    """The end of a card table, which wide screens see at their edge."""
    return [
        glow(0, 130, 170, 34, BLACK, 0.6), rect(-20, 20, 40, 104, "#451e18"), ellipse(0, 124, 64, 12, TUBE),
        ellipse(0, 14, 140, 46, "#3a1a12"), ellipse(0, 0, 140, 46, lit("#8a4b28")),
        ellipse(0, -2, 120, 35, radial("#22a066", "#0f5c3a"), **outlined(PALE_GOLD, 2)),
        chip_stack(-62, -4, CHIP_COLOURS[500], 5), chip_stack(-20, -12, CHIP_COLOURS[1000], 7),
        chip_stack(-30, 14, CHIP_COLOURS[5], 3),
    ]


def picture():
    """The hall's backdrop."""
    motes = ((-322, -330, 9), (330, -400, 7), (-250, -560, 6), (236, -572, 9), (-332, 90, 6), (334, 130, 8))
    return document(
        WIDTH, HEIGHT, wallpaper(WIDTH, HEIGHT), _wainscot(), _floor(), glow(0, -120, 520, 620, WARM, 0.4),
        _fanlight(), mirrored(place(356, 0, _column()), _curtain()), _window(), _valance(),
        mirrored(place(372, 486, _potted_palm(), scale=0.82), place(500, 560, _side_table())),
        (sparkle(*mote, PALE_GOLD) for mote in motes),
        centred=True, format="jpg",
    )
