"""The dealer who gives the tutorial, and the gloved hand that points at things."""

from sketch.emblems import CHIP_COLOURS, suit
from sketch.light import glow, shadow, sparkle
from sketch.paint import darker, linear, lit
from sketch.palette import BLACK, BRONZE, CREAM, CRIMSON, DEEP_GOLD, GOLD, INK, PALE_GOLD, WHITE
from sketch.shapes import (
    circle, clipped, document, ellipse, group, line, mirrored, outlined, path, place, rect,
)
from table.cards import face

SKIN, SKIN_SHADE, SKIN_LINE = "#fdd5b1", "#efb08a", "#b9704e"
HAIR, HAIR_SHADE, HAIR_LIGHT, HAIR_LINE = "#9c4424", "#682a1b", "#d0733c", "#451a14"
SHIRT = linear(WHITE, "#dfdaf0")
SHIRT_LINE = outlined("#7d739f", 2)
WAISTCOAT = "#7544d6"


def _hair_behind():
    mass = (
        "M0-92C52-96 82-58 80-8C79 20 96 34 92 60C90 76 78 82 80 96C62 102 50 96 40 88H-40"
        "C-52 98-68 100-84 90C-76 82-92 70-92 52C-92 30-78 18-79-10C-80-56-52-92 0-92Z"
    )
    return [
        path(mass, linear(HAIR, HAIR_SHADE), **outlined(HAIR_LINE, 2.5)),
        glow(0, 56, 80, 44, HAIR_LINE, 1),
        mirrored(line("M70 22C76 40 84 50 76 72M62 50C66 64 60 74 64 86", HAIR_LIGHT, 2.5, opacity=0.6)),
    ]


def _eye():
    white = path("M-14 3C-13-14 11-17 15 1C11 12-9 13-14 3Z", WHITE)
    return [
        clipped(
            white, white, circle(-0.5, 0, 10.8, linear("#0f4d3a", "#3fc48a")), circle(-0.5, -0.5, 5.8, INK),
            line("M-14 1C-13-13 11-16 15-1", BLACK, 5, opacity=0.15),
        ),
        path("M-15 3C-14-17 10-18 16-5L22-8Q20-1 15 2C10-14-11-12-15 3Z", "#33161a"),
        line("M-13-21Q1-29 16-20", HAIR_SHADE, 3.4),
    ]


def _head():
    outline = "M-58-20C-58-76 58-76 58-20C60 12 54 36 34 53C22 63 10 68 0 68S-22 63-34 53C-54 36-60 12-58-20Z"
    fringe = (
        "M22-58C8-32-26-18-54-14C-56-4-56 6-58 14C-80-20-72-86-4-90C60-96 80-34 58 14C57-18 44-42 22-58Z"
    )
    smile = path("M-19 36Q0 42 19 36C16 58-16 58-19 36Z", "#8f1f33")
    skin = path(outline, SKIN)
    return [
        mirrored(
            ellipse(58, 12, 8, 12, SKIN_SHADE, **outlined(SKIN_LINE, 1.5)),
            suit("Diamonds", 60, 34, 20, PALE_GOLD),
        ),
        clipped(skin, skin, place(0, 7, path(fringe, SKIN_SHADE, opacity=0.8))),
        line(outline, SKIN_LINE, 2),
        mirrored(glow(37, 29, 19, 13, "#ff7a7a", 0.65), place(26, 6, _eye())),
        (circle(x + 3, 1.5, 3.4, WHITE) + circle(x - 4.5, 10, 1.6, WHITE) for x in (-26, 26)),
        line("M-4 26Q0 29.5 5 25.5", SKIN_LINE, 2),
        clipped(smile, smile, ellipse(0, 54, 11, 7, "#f2707c"), path("M-19 34H19V40Q0 47-19 40Z", WHITE)),
        line("M-19 36Q0 42 19 36C16 58-16 58-19 36Z", "#d63a50", 2.4),
        path(fringe, linear("#b9552b", HAIR), **outlined(HAIR_LINE, 2.5)),
        line("M22-58Q24-74 18-88M8-66C-6-46-30-36-52-30M36-66Q56-48 61-22", HAIR_SHADE, 2),
        line("M-50-50Q-36-74-8-78M-38-48Q-26-62-10-68", HAIR_LIGHT, 4, opacity=0.85),
        place(48, -56, suit("Hearts", 0, 0, 27, BRONZE), suit("Hearts", 0, 0, 22, PALE_GOLD), turn=22),
    ]


def _torso():
    panel = "M0 92L22 8L50 17C48 44 58 56 55 78C52 100 44 116 50 156H0Z"
    return [
        path("M-15-26V4L0 22L15 4V-26Z", SKIN, **outlined(SKIN_LINE, 2)),
        path("M-14-26V-10Q0 2 14-12V-26Z", SKIN_SHADE),
        path("M-18 4L-60 20L-44 150H44L60 20L18 4L0 14Z", SHIRT, **SHIRT_LINE),
        mirrored(
            path(panel, lit(WAISTCOAT), **outlined(darker(WAISTCOAT, 0.7), 2)),
            path("M0 92L22 8L34 12L38 42L29 45L32 55Z", darker(WAISTCOAT, 0.4), **outlined(PALE_GOLD, 1.6)),
            path("M0 15L16-4L24 8L13 28Z", WHITE, **SHIRT_LINE),
            path("M2 19L21 9Q26 20 21 31L2 23Z", lit(CRIMSON), **outlined("#7d1020", 1.8)),
        ),
        rect(-5.5, 15, 11, 12, CRIMSON, 4, **outlined("#7d1020", 1.8)),
        (circle(0, y, 2.2, "#7d739f") for y in (42, 58)),
        (circle(0, y, 4, GOLD, **outlined(BRONZE, 1)) for y in (102, 120)),
        suit("Spades", 42, 68, 14, PALE_GOLD),
    ]


def _cuff(x, y, turn):
    return place(x, y, rect(-16, -7, 32, 14, WHITE, 4, **SHIRT_LINE), circle(7, 0, 2.6, DEEP_GOLD), turn=turn)


def _arm_with_cards():
    fan = (("K", "Hearts", -20), ("A", "Spades", 8))
    fingers = "M-12 22C-20 8-20-8-12-14H12C18-2 16 12 10 22Z"
    thumb = "M-12 22C-17 14-19 4-15-1C-9-3-6 1-3 0L2-13C6-20 15-16 13-8C13 2 17 10 10 22Z"
    return [
        path("M-50 17C-72 18-78 44-84 72L-92 104C-88 128-64 126-58 108L-50 70Z", SHIRT, **SHIRT_LINE),
        path("M-117 62L-93 54L-64 97C-52 122-88 134-100 110Z", SHIRT, **SHIRT_LINE),
        place(
            -104, 34, path(fingers, SKIN, **outlined(SKIN_LINE, 2)),
            (place(2, 4, place(0, -42, face(rank, name), scale=0.4), turn=turn) for rank, name, turn in fan),
            path(thumb, SKIN, **outlined(SKIN_LINE, 2)), _cuff(-1, 25, -14),
        ),
    ]


def _resting_arm():
    sleeve = "M50 17C72 18 78 42 86 70L98 100C102 114 92 126 72 142L54 124L70 102L53 68Z"
    hand = "M0-10C-14-12-24-6-36-2C-42 2-38 7-33 6C-42 12-36 17-29 15C-30 21-22 21-16 18C-8 17 0 13 4 9Z"
    return [
        path(sleeve, SHIRT, **SHIRT_LINE), line("M70 102L80 98", "#7d739f", 1.6),
        place(
            62, 136, path(hand, SKIN, **outlined(SKIN_LINE, 2)),
            line("M-33 6L-22 3M-29 15L-18 10", SKIN_LINE, 1.4), _cuff(2, -2, 56),
        ),
    ]


def chip_stack(x, y, colour, count):
    """A pile of chips seen from the side, 40 wide, standing on (x, y)."""
    edge = outlined(darker(colour, 0.55), 1.2)
    one = [
        path("M-20-6V0A20 7 0 0 0 20 0V-6Z", darker(colour, 0.15), **edge),
        path("M-14 0v4l5 1.4v-4zM9 1.4v4l5-1.4v-4z", CREAM), ellipse(0, -6, 20, 7, colour, **edge),
        ellipse(0, -6, 11, 3.6, CREAM),
    ]
    return [place(x, y - 6.5 * level, one) for level in range(count)]


def _table():
    top = "M-132 0H132Q142 0 140 8C126 52-126 52-140 8Q-142 0-132 0Z"
    return [
        place(0, 8, path(top, "#5c2f1a", **outlined("#2d1408", 3))),
        path(top, linear("#0f5c3a", "#1f9a60"), **outlined(GOLD, 4)),
        chip_stack(-92, 15, CHIP_COLOURS[5], 3), chip_stack(-56, 24, CHIP_COLOURS[1000], 2),
        chip_stack(106, 13, CHIP_COLOURS[500], 4),
    ]


def picture():
    """The dealer behind her table, 300 by 400."""
    def on_shoulders(shapes):
        return place(4, 112, shapes, turn=4)

    figure = [
        on_shoulders(_hair_behind()), place(0, 196, _torso(), _arm_with_cards()), on_shoulders(_head()),
        place(0, 344, _table()), place(0, 196, _resting_arm()),
    ]
    return document(300, 400, place(156, 0, figure), sparkle(40, 120, 11, PALE_GOLD), sparkle(20, 142, 6))


def pointing_hand():
    """A white glove, 120 by 140, whose finger points at the middle of the top edge."""
    glove = (
        "M49 72V17C49 3 71 3 71 17V50C74 42 87 44 87 54C92 48 102 52 102 61C108 58 114 63 113 72"
        "C113 92 108 102 100 114H54C44 104 34 92 24 78C18 68 30 60 38 66L49 78Z"
    )
    return document(
        120, 140, shadow(path(glove, BLACK), drop=5, softness=2.4),
        group(
            path(glove, linear(WHITE, (0.55, WHITE), "#d3cdea")), rect(48, 111, 58, 20, GOLD, 8),
            line("M71 50V66M87 54V69M102 61V73", INK, 2.6), **outlined(INK, 3.6),
        ),
        line("M66 86L68 101M78 85V101M90 86L88 101", "#aaa1cc", 2.6), suit("Diamonds", 77, 121, 12),
    )
